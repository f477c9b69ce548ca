#pragma once
// The analytics status read from the player's save stores: currencies and medals, the money
// spent, then a walk over the map list. Ants and snack-stand earnings add up over every map;
// BranchRooms and Branch describe the last map of the list. A missing record adds nothing.
#include "services/IEventStatusSource.h"

class SaveStoreEventStatus : public IEventStatusSource {
public:
    void Fill(EventSub& status) override;
};
