/*
 * Turns property values into label text; seven digits hide single-precision error: 0.15 times 100
 * is about 15.00000095 and prints as 15.
 */
#include "windows/ants/AntWindowTexts.h"

#include <fmt/format.h>

#include "world/common/WindowTools.h"

std::string AntWindowTexts::Plain(float value) {
    return fmt::format("{:.7g}", value);
}

std::string AntWindowTexts::Percent(float value) {
    const float scaled = value * 100.0f;
    return Plain(scaled);
}

std::string AntWindowTexts::Format(int id, const std::string& arg) {
    const std::string t = WindowTools::Text(id);
    try {
        // A placeholder that does not suit a string argument throws.
        return fmt::format(fmt::runtime(t), arg);
    } catch (const fmt::format_error&) {
        return t;
    }
}
