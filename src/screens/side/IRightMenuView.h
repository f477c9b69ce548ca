#pragma once
// What the right menu's rules ask of its view: the shop and gift-pack buttons, the free
// speed-up offer and the two special-ant offers with their fills and texts.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "data/tables/DataEnums.h"
#include "uikit/view/IViewBase.h"
#include "windows/shop/ShopGiftType.h"

class IRightMenuView : public IViewBase {
public:
    using Action = std::function<void()>;

    // "Shop" or "Gift"; another name is logged.
    virtual void ButtonAddAction(const std::string& name, Action action) = 0;
    virtual void SetShop(bool value) = 0;
    virtual bool GetSpeedAnt() = 0;
    virtual bool GetAntTeam() = 0;
    // The speed button with its tap (none: not tappable); slides in when it turns shown.
    virtual void SetSpeedAnt(bool value, Action action) = 0;
    virtual void SetSpeedImageValue(float value) = 0;
    virtual void SetSpeedImageTime(float value) = 0;
    // The special-ant buttons: AntTeam or SuperAnt shows or hides that one, Normal hides both.
    virtual void SetAntType(bool value, Nq::Game::Data::AntType antType, bool ad, Action action) = 0;
    virtual void SetSuperImageValue(float value) = 0;
    virtual void SetSuperImageTime(float value) = 0;
    virtual void SetSuperTimeText(std::any value) = 0;
    virtual void SetAntTeamImageValue(float value) = 0;
    virtual void SetAntTeamImageTime(float value) = 0;
    virtual void SetAntTeamTimeText(std::any value) = 0;
    // The gift-pack button counting `time` seconds down; hidden for a time of 0 or less.
    virtual void SetGiftTime(std::int64_t time, ShopGiftType giftType) = 0;
};
