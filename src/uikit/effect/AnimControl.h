#pragma once
// Base of every pooled effect controller. The effect manager calls Init with the play's
// parameters and the end callback, then Play; the end callback returns the effect to the pool
// and is called at most once.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

using AnimParams = std::map<std::string, std::any>;

class AnimControl : public TesselEngine::Behaviour {
public:
    // Stores the end callback; subclasses call it first and then read their keys.
    virtual void Init(const AnimParams& parms, std::function<void()> palyOverAction);
    // (Re)starts the timer "PlayWait": after `time` seconds of game time the end callback runs.
    virtual void Play(float time);

    bool HasPlayOverCallBack() const { return static_cast<bool>(m_PlayOverCallBack); }

protected:
    // Calls the end callback once (a later call does nothing) and clears it.
    void CallPlayOver();
    // A parameter of type T, or `fallback` when absent or of another type.
    template <typename T>
    static T Param(const AnimParams& parms, const std::string& key, T fallback = T{}) {
        auto it = parms.find(key);
        if (it == parms.end()) return fallback;
        if (const T* v = std::any_cast<T>(&it->second)) return *v;
        return fallback;
    }

    std::function<void()> m_PlayOverCallBack;

private:
    TesselEngine::Routine PlayWait(float time);
};
