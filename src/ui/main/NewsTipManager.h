#pragma once
// Stand-in until the main screen lands: the news tip beside the medal icon. It keeps the last
// number it was asked to show and how often, and shows nothing. The real NewsTipManager
// replaces this file.
#include "core/app/Singleton.h"

namespace Nq::Game::UI {

class NewsTipManager : public Singleton<NewsTipManager> {
    friend class Singleton<NewsTipManager>;

public:
    // "+addNum" beside the medal icon for 2 s.
    void ShowNewsTip(int addNum) {
        lastAddNum = addNum;
        ++shownCount;
    }

    int lastAddNum = 0;
    int shownCount = 0;

private:
    NewsTipManager() = default;
};

}  // namespace Nq::Game::UI
