// Feeds arbitrary bytes to the reader of "notifications.bin": a damaged file must read as
// damaged, never past its end; what reads must write back to the same bytes' meaning.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/base/Debug.h"
#include "services/notify/NotificationsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        TesselEngine::Debug::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const auto list = NotificationsFile::Decode(std::span<const std::uint8_t>(data, size));
    if (!list) return 0;
    // A list that reads writes back and reads again to the same entries.
    const auto again = NotificationsFile::Decode(NotificationsFile::Encode(*list));
    if (!again || again->size() != list->size()) std::abort();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& a = (*list)[i];
        const auto& b = (*again)[i];
        if (a.Id != b.Id || a.Title != b.Title || a.Body != b.Body || a.Subtitle != b.Subtitle || a.Group != b.Group ||
            a.BadgeNumber != b.BadgeNumber || a.DeliveryTime != b.DeliveryTime)
            std::abort();
    }
    return 0;
}
