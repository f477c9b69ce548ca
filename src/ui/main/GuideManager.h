#pragma once
// Stand-in until the tutorial lands: StartGuide and SkipGuide record the chapter or step asked
// for and start or end nothing. The real GuideManager replaces this file.
#include <functional>
#include <string>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "engine/base/Debug.h"

class GuideManager : public SingletonOfMono<GuideManager> {
public:
    void StartGuide(int guideId, std::function<void()> forwardAction) {
        (void)forwardAction;
        TesselEngine::Debug::Log("GuideManager.StartGuide " + std::to_string(guideId));
        startedGuides.push_back(guideId);
    }

    // Ends the step when it is the one running; the stand-in records the id.
    void SkipGuide(int guideId) {
        TesselEngine::Debug::Log("GuideManager.SkipGuide " + std::to_string(guideId));
        skippedGuides.push_back(guideId);
    }

    // A tutorial step is running (the stand-in never runs one).
    bool isGuiding = false;
    std::vector<int> startedGuides;
    std::vector<int> skippedGuides;
};
