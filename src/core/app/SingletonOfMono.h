#pragma once
// The one component of type T in the loaded scenes, found on first use, or created on a new
// object named "(singleton)" + T's full name ("(singleton)Nq.Game.AntManager"). Found again
// whenever the cached one has been destroyed (for example by a change of scene). Main thread.
#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/object/Behaviour.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"

template <typename T>
class SingletonOfMono : public TesselEngine::Behaviour {
public:
    // None when the component could not be found or made (logged).
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        std::lock_guard lock(SyncObject());  // recursive: T's Awake may read Instance
        if (T* live = _instance.get()) return live;
        T* found = TesselEngine::Object::FindObjectOfType<T>();
        if (!found) {
            if (TesselEngine::GameObject* go = TesselEngine::GameObject::Create("(singleton)" + FullTypeName()))
                found = go->AddComponent<T>();
            if (!found)
                TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "SingletonOfMono<{0}> 添加错误！",
                                               FullTypeName());
        }
        _instance = found;
        return found;
    }

    // T's name with its namespaces joined by '.', as the object made for it is named.
    static std::string FullTypeName() {
        int status = 0;
        char* out = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && out ? out : typeid(T).name();
        std::free(out);
        std::string dotted;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name.compare(i, 2, "::") == 0) {
                dotted += '.';
                ++i;
            } else {
                dotted += name[i];
            }
        }
        return dotted;
    }

protected:
    SingletonOfMono() = default;

private:
    static std::recursive_mutex& SyncObject() {
        static std::recursive_mutex m;
        return m;
    }
    static inline TesselEngine::ObjectRef<T> _instance;
};
