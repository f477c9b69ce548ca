/*
 * Delivers a named call to a scene object in two steps: pick the object by name, then offer the
 * call to its receivers until one accepts. Both failure paths log through ForLog, which bounds the
 * names taken from outside.
 */
#include "services/bridge/PlatformMessages.h"

#include "engine/base/Debug.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Utf8.h"
#include "services/bridge/IPlatformMessageReceiver.h"

using TesselEngine::Debug;

std::string PlatformMessages::ForLog(std::string_view text) {
    if (text.size() <= kMaxLoggedBytes) return std::string(text);
    // Whole code points only: the cut never splits a character.
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t len = TesselEngine::Utf8::Next(text, pos, cp);
        // Stops before the character that would pass the limit. With 300 bytes of three-byte
        // characters, 85 fit, so 255 bytes are kept and "...(300 bytes)" is added on top of the
        // limit.
        if (pos + len > kMaxLoggedBytes) break;
        pos += len;
    }
    out.assign(text.substr(0, pos));
    out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

bool PlatformMessages::Send(std::string_view objectName, std::string_view method, std::string_view text) {
    using namespace TesselEngine;
    GameObject* target = nullptr;
    Object::VisitLoadedComponents(false, [&](Component& c) {
        if (!c.gameObject() || c.gameObject()->name() != objectName) return true;
        // An object of the right name but without a receiver is passed over, so it ends in the
        // "missing object" error too.
        if (!dynamic_cast<IPlatformMessageReceiver*>(&c)) return true;
        target = c.gameObject();
        return false;
    });
    if (!target) {
        Debug::LogError("platform message to a missing object " + ForLog(objectName) + "." + ForLog(method));
        return false;
    }
    const std::string m(method);
    const std::string t(text);
    // Only the first matching object is asked; another one of the same name is not tried when no
    // receiver here knows the method.
    for (Component* c : target->GetComponents<Component>()) {
        auto* r = dynamic_cast<IPlatformMessageReceiver*>(c);
        if (r && r->ReceivePlatformMessage(m, t)) return true;
    }
    Debug::LogError("platform message to a missing method " + ForLog(objectName) + "." + ForLog(method));
    return false;
}
