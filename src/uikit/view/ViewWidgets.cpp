/*
 * Keeps two name-keyed maps of widget references, and both operations go through the matching
 * lookup. A lookup gives null for an unlisted name and for a reference whose widget has gone, so
 * callers handle one failure case. On null an operation logs, returns false and leaves the UI as
 * it was.
 */
#include "uikit/view/ViewWidgets.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/base/Debug.h"

namespace {

// The format is chosen at run time, so it goes through vformat, which throws on a malformed text;
// the catch then logs a plain joined text so the error is not lost. "Hire" with kHandlerText ends
// as Hire->System.Action.
void LogFormatted(const char* format, const std::string& a, const std::string& b) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    args.push_back(a);
    args.push_back(b);
    std::string text;
    try {
        text = fmt::vformat(format ? format : ViewWidgets::kButtonError, args);
    } catch (const fmt::format_error&) {
        text = std::string(format ? format : "") + a + "->" + b;
    }
    TesselEngine::Debug::LogError(text);
}

}  // namespace

void ViewWidgets::AddButton(const std::string& name, TesselEngine::Button* button) {
    if (button) buttons_[name] = button;
}

void ViewWidgets::AddText(const std::string& name, TesselEngine::Text* text) {
    if (text) texts_[name] = text;
}

bool ViewWidgets::ButtonAddAction(const std::string& name, std::function<void()> handler, const char* errorFormat) {
    TesselEngine::Button* b = GetButton(name);
    if (!b || !handler) {
        LogFormatted(errorFormat, name, kHandlerText);
        return false;
    }
    b->onClick.AddListener(std::move(handler));
    return true;
}

bool ViewWidgets::SetText(const std::string& name, const std::string& value, const char* errorFormat) {
    TesselEngine::Text* t = GetText(name);
    if (!t) {
        LogFormatted(errorFormat, name, value);
        return false;
    }
    t->SetText(value);
    return true;
}

TesselEngine::Button* ViewWidgets::GetButton(const std::string& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second.get();
}

TesselEngine::Text* ViewWidgets::GetText(const std::string& name) const {
    auto it = texts_.find(name);
    return it == texts_.end() ? nullptr : it->second.get();
}
