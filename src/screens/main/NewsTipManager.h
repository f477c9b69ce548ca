#pragma once
// The news tip's owner: "+n" beside the medals for 2 s. The tip view is made on first use and made
// again after it went with its scene.
#include "core/app/Singleton.h"
#include "engine/object/ObjectRef.h"

namespace Nq::Game::UI {

class NewsTipView;

class NewsTipManager : public Singleton<NewsTipManager> {
    friend class Singleton<NewsTipManager>;

public:
    void ShowNewsTip(int addNum);

    TesselEngine::ObjectRef<NewsTipView> m_NewsTipView;
    // The last number asked for and how many tips were asked for (diagnostics and tests).
    int lastAddNum = 0;
    int shownCount = 0;

private:
    NewsTipManager() = default;
};

}  // namespace Nq::Game::UI
