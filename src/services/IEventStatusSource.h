#pragma once
// Where the analytics status comes from: the player's save stores. Fills every member of the
// record but GameRecord and Lang.
#include "services/EventSub.h"

class IEventStatusSource {
public:
    virtual ~IEventStatusSource() = default;
    virtual void Fill(EventSub& status) = 0;
};
