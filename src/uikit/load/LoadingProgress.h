#pragma once
// The loading bar's rule, apart from any view: it never runs ahead of the real loading
// progress, then waits at most 9 s for the login to the server, then fills the rest at one
// unit per second. Full means the new scene may activate.
class LoadingProgress {
public:
    static constexpr float kHeldProgress = 0.9f;
    static constexpr float kLoginWaitSeconds = 9.0f;

    // A fresh bar (time and fill zero).
    void Reset();
    // One frame of dt seconds. hasOperation: a load is running; progress: its progress (0.9
    // while activation is held); loginSucceeded: the login's result so far.
    void Step(float dt, bool hasOperation, float progress, bool loginSucceeded);

    float Value() const { return value_; }
    float Time() const { return time_; }
    bool IsFull() const { return full_; }

private:
    void Set(float v);

    float time_ = 0.0f;
    float value_ = 0.0f;
    bool full_ = false;
};
