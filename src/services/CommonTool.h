#pragma once
// Game-wide helpers. This part holds the analytics recording; the other tools join it later.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "services/EventSub.h"
#include "services/IEventStatusSource.h"

class CommonTool {
public:
    // Records one analytics event: dropped at once before login (or after a 10001 until the
    // next login); otherwise sent as 19804 with the player's status to the branch server,
    // fire-and-forget. Never reports failure to the caller.
    static void NormalGameRecord(const std::string& eventId);

    // The format form: placeholders {0}, {1}, ... filled with the arguments' text.
    template <typename... Args>
    static void NormalGameRecord(std::string_view format, Args&&... args) {
        std::string id;
        try {
            id = fmt::vformat(format, fmt::make_format_args(args...));
        } catch (const fmt::format_error&) {
            TesselEngine::Debug::LogError("bad event format: " + std::string(format));
            id = std::string(format);
        }
        NormalGameRecord(id);
    }

    // The status record for an event, as it would be sent now.
    static EventSub BuildStatus(const std::string& eventId);

    // The save stores behind the status; without one every status member keeps its default.
    static void SetStatusSource(std::shared_ptr<IEventStatusSource> source);
};
