#pragma once
// A liveness flag shared between an owner and the things that act on it later
// (routines, tweens, delayed calls). The owner keeps the LifeToken and calls Kill()
// when it is destroyed; observers keep a LifeWatch and ask Alive() before touching it.
#include <memory>

namespace TesselEngine {

struct LifeState {
    bool alive = true;
};

class LifeWatch;

class LifeToken {
public:
    LifeToken() : state_(std::make_shared<LifeState>()) {}
    void Kill() { state_->alive = false; }
    bool Alive() const { return state_->alive; }
    LifeWatch Watch() const;

private:
    friend class LifeWatch;
    std::shared_ptr<LifeState> state_;
};

// Objects live and die on the engine's thread, where all watches are asked: a state not yet
// released can be read through the kept pointer, without taking a reference to it each time.
class LifeWatch {
public:
    LifeWatch() = default;
    bool Alive() const { return !state_.expired() && raw_->alive; }

private:
    friend class LifeToken;
    explicit LifeWatch(const std::shared_ptr<LifeState>& s) : state_(s), raw_(s.get()) {}
    std::weak_ptr<LifeState> state_;
    const LifeState* raw_ = nullptr;
};

inline LifeWatch LifeToken::Watch() const { return LifeWatch(state_); }

} // namespace TesselEngine
