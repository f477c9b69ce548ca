/*
 * Stands in for the phone activity on the desktop with a table of named methods, each with a kind
 * and a matching handler. The three call forms go through Find, which looks up the name, records
 * the call and checks the kind of answer wanted.
 */
#include "services/bridge/DesktopActivity.h"

#include "engine/base/Debug.h"
#include "services/ServicesConfig.h"
#include "services/bridge/PlatformMessages.h"

using TesselEngine::Debug;

DesktopActivity::DesktopActivity() {
    using K = Method::Kind;
    _methods["isEU"] = Method{K::String, {}, {}, [](const Arg&) { return std::string(ServicesConfig::IsEU ? "1" : "0"); }};
    // These three entries let the ad calls be found without an error in the log: no rewarded ad is
    // ever ready, and loading and showing do nothing.
    _methods["IsReadyGDTRewardVideo"] = Method{K::Bool, {}, [](const Arg&) { return false; }, {}};
    _methods["LoadGDTAds"] = Method{K::Void, [](const Arg&) {}, {}, {}};
    _methods["ShowGDTAds"] = Method{K::Void, [](const Arg&) {}, {}, {}};
}

// A null wanted accepts any kind; "bool" and "text" demand the matching one. An unknown name is
// not recorded, but a known one of the wrong kind is, since the check comes after recording.
const DesktopActivity::Method* DesktopActivity::Find(const std::string& method, const char* wanted) {
    auto it = _methods.find(method);
    if (it == _methods.end()) {
        Debug::LogError("the activity has no method " + PlatformMessages::ForLog(method));
        return nullptr;
    }
    // The oldest call makes room for the new one, so the list stays within kMaxCallsKept.
    if (_calls.size() == kMaxCallsKept) _calls.erase(_calls.begin());
    _calls.push_back(method);
    if (wanted) {
        const bool fits = (std::string(wanted) == "bool" && it->second.kind == Method::Kind::Bool) ||
                          (std::string(wanted) == "text" && it->second.kind == Method::Kind::String);
        if (!fits) {
            Debug::LogError("the activity method " + method + " gives no " + wanted);
            return nullptr;
        }
    }
    return &it->second;
}

// Any kind may be called this way and its answer is dropped: "isEU" runs its handler and gives
// true.
bool DesktopActivity::Call(const std::string& method, const Arg& arg) {
    const Method* m = Find(method, nullptr);
    if (!m) return false;
    switch (m->kind) {
        case Method::Kind::Void:
            if (m->onVoid) m->onVoid(arg);
            break;
        case Method::Kind::Bool:
            if (m->onBool) m->onBool(arg);
            break;
        case Method::Kind::String:
            if (m->onString) m->onString(arg);
            break;
    }
    return true;
}

bool DesktopActivity::CallBool(const std::string& method, const Arg& arg, bool& result) {
    // Cleared before the lookup, so a failed call leaves false and no old value.
    result = false;
    const Method* m = Find(method, "bool");
    if (!m || !m->onBool) return false;
    result = m->onBool(arg);
    return true;
}

bool DesktopActivity::CallString(const std::string& method, const Arg& arg, std::string& result) {
    result.clear();
    const Method* m = Find(method, "text");
    if (!m || !m->onString) return false;
    result = m->onString(arg);
    return true;
}
