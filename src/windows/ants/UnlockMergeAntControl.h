#pragma once
// The ant place unlock window's rules: it names the room whose building opens the tapped place,
// shows the place's diamond price and, for the first locked place only, sells it. A place the
// price table has no entry for is shown without a price and cannot be bought.
#include <memory>

#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IUnlockMergeAntView.h"

namespace Nq::Game::Data {
class UserAntInfos;
class UserInfo;
class UserResInfo;
}  // namespace Nq::Game::Data

class UnlockMergeAntControl : public ViewBaseControl<IUnlockMergeAntView> {
public:
    static constexpr int kNoPrice = -1;

    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void UnlockClickAction();
    void ExitClickAction();

    int id = 0;
    int houseId = 0;
    bool canUnlock = false;
    int diamoid = kNoPrice;
    int mapId = 1, branchId = 1;
    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;
    std::shared_ptr<Nq::Game::Data::UserAntInfos> userAntInfos;

private:
    bool m_read = false;
};
