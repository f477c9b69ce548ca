#pragma once
// Sends the analytics events recorded through CommonTool::NormalGameRecord: dropped at once
// before login (or after a 10001 until the next login); otherwise sent as 19804 with the
// player's status to the branch server, fire-and-forget. Never reports failure to the caller.
#include <memory>
#include <string>

#include "services/EventSub.h"
#include "services/IEventStatusSource.h"

class GameRecordSender {
public:
    // Makes CommonTool::NormalGameRecord send through this class (idempotent).
    static void Install();
    static void Record(const std::string& eventId);

    // The status record for an event, as it would be sent now.
    static EventSub BuildStatus(const std::string& eventId);

    // The save stores behind the status; without one every status member keeps its default.
    static void SetStatusSource(std::shared_ptr<IEventStatusSource> source);
};
