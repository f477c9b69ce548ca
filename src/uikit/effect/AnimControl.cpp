#include "uikit/effect/AnimControl.h"

void AnimControl::Init(const AnimParams& /*parms*/, std::function<void()> palyOverAction) {
    m_PlayOverCallBack = std::move(palyOverAction);
}

void AnimControl::Play(float time) {
    StopCoroutine("PlayWait");
    StartCoroutine(PlayWait(time), "PlayWait");
}

TesselEngine::Routine AnimControl::PlayWait(float time) {
    co_await TesselEngine::WaitForSeconds{time};
    CallPlayOver();
}

void AnimControl::CallPlayOver() {
    // Taken first: the callback returns the object to the pool, which stops this object's
    // routines, and may start a new play on it.
    auto callback = std::move(m_PlayOverCallBack);
    m_PlayOverCallBack = nullptr;
    if (callback) callback();
}
