/*
 * Keeps named values in a vector and finds them by a linear scan that ignores ASCII case, so the
 * order of storing survives and "Pid" and "PID" are one entry.
 */
#include "net/actions/ActionParam.h"

#include "net/wire/AsciiNoCase.h"


ActionParam::ActionParam() = default;

// Without a map Set does nothing, so _param stays empty and a lookup by name finds nothing.
ActionParam::ActionParam(std::any value) : _hasMap(false), _value(std::move(value)), _hasValue(true) {}

const std::any* ActionParam::Find(std::string_view name) const {
    for (const auto& [key, value] : _param) {
        if (EqualsAsciiNoCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

std::any ActionParam::operator[](std::string_view name) const {
    const std::any* v = Find(name);
    // An absent name and a stored none look the same here; Contains tells them apart.
    return v != nullptr ? *v : std::any();
}

void ActionParam::Set(std::string_view name, std::any value) {
    if (!_hasMap) {
        return;
    }
    for (auto& [key, stored] : _param) {
        if (EqualsAsciiNoCase(key, name)) {
            // The entry keeps its place and the spelling of its first key.
            stored = std::move(value);
            return;
        }
    }
    _param.emplace_back(std::string(name), std::move(value));
}

bool ActionParam::Contains(std::string_view name) const { return Find(name) != nullptr; }

std::vector<std::pair<std::string, std::any>> ActionParam::ToArray() const { return _param; }

void ActionParam::Foreach(const std::function<bool(const std::string&, const std::any&)>& func) const {
    for (const auto& [key, value] : _param) {
        if (!func(key, value)) {
            return;
        }
    }
}
