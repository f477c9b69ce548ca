#pragma once
// Progress of an asynchronous scene load. Loading advances over a few frames up to 0.9, where
// it holds while allowSceneActivation is false; once allowed, the scene is built and
// activated at the end of a frame, progress becomes 1 and isDone true.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/LoadSceneMode.h"

namespace TesselEngine {

class AsyncOperation {
public:
    AsyncOperation(std::string sceneName, LoadSceneMode mode);

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }
    LoadSceneMode mode() const { return mode_; }
    // Called once when done (at once if it already is).
    void AddCompletedListener(std::function<void(AsyncOperation&)> listener);

private:
    friend class SceneCollection;
    void Complete();

    std::string sceneName_;
    LoadSceneMode mode_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    int framesLoading_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace TesselEngine
