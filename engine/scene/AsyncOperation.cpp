/*
 * Holds a load's completion state and tells listeners once it is done.
 */
#include "engine/scene/AsyncOperation.h"

namespace TesselEngine {

AsyncOperation::AsyncOperation(std::string sceneName, LoadSceneMode mode)
    : sceneName_(std::move(sceneName)), mode_(mode) {}

void AsyncOperation::AddCompletedListener(std::function<void(AsyncOperation&)> listener) {
    if (!listener) return;
    if (done_) {
        listener(*this);
        return;
    }
    completed_.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
    progress_ = 1.0f;
    done_ = true;
    // Moved out after done_ is set, so a listener added by a listener runs at once and leaves this
    // loop's vector alone.
    auto listeners = std::move(completed_);
    completed_.clear();
    for (auto& l : listeners) l(*this);
}

}  // namespace TesselEngine
