#pragma once
// One card of the garden catalogue: a garden item drawn in one of its states (waiting for an
// earlier purchase, waiting for its branch, on sale with its price, sold out). The whole card is
// its button; a press goes to the action of the state shown.
#include <functional>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Color.h"
#include "windows/garden/ItemShowState.h"

namespace TesselEngine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace TesselEngine
namespace Nq::Game::Data {
class UserGardenItemInfo;
struct GardenItemBaseInfo;
}  // namespace Nq::Game::Data

class GardenItemView : public TesselEngine::Behaviour {
public:
    using ItemShowState = ::ItemShowState;
    static constexpr const char* kIconPath = "Textures/UI/GardenIcon";
    // The price text on sale and greyed out.
    static inline const TesselEngine::Color Color_Font_Normal{0.9960785f, 0.9254903f, 0.6588235f, 1.0f};
    static inline const TesselEngine::Color Color_Font_Lock{0.3764706f, 0.3568628f, 0.3803922f, 1.0f};

    // Binds the live record and draws it.
    void SetUIShow(std::shared_ptr<Nq::Game::Data::UserGardenItemInfo> itemInfo);
    // Draws the bound record again.
    void UpdUIShow();
    void SetShowbyState(ItemShowState showState);

    int GardenItemId() const;
    ItemShowState CurState() const { return curItemShowState; }
    const Nq::Game::Data::UserGardenItemInfo* Record() const { return m_GardenItemInfo.get(); }

    std::function<void(int)> OnActionBuyItem;
    std::function<void()> OnActionUnCanUnlock;
    std::function<void(int)> OnActionUnCanBuy;

protected:
    void Awake() override { Init(); }

private:
    struct Panel {
        TesselEngine::ObjectRef<TesselEngine::GameObject> root;
        TesselEngine::ObjectRef<TesselEngine::Text> name, num;
        TesselEngine::ObjectRef<TesselEngine::Image> icon;
    };
    // Finds the widgets once (a card may be drawn before it first wakes).
    void Init();
    void Fill(Panel& panel);
    void OnClick();

    bool m_Init = false;
    TesselEngine::ObjectRef<TesselEngine::Button> Btn_GardenItem;
    Panel m_TF_UnCanUnlock, m_TF_UnCanBuy, m_TF_CanBuy, m_TF_SellOut;
    TesselEngine::ObjectRef<TesselEngine::Text> Txt_UnCanUnlock_Price, Txt_UnCanBuy_Tip, Txt_CanBuy_Price;
    TesselEngine::ObjectRef<TesselEngine::Image> Img_UnCanUnlock_GoldIcon, Img_UnCanUnlock_DiamondIcon;
    TesselEngine::ObjectRef<TesselEngine::Button> Select_CanBuy_DownBtn, Select_CanBuy_GoldIcon,
        Select_CanBuy_DiamondIcon;

    std::shared_ptr<Nq::Game::Data::UserGardenItemInfo> m_GardenItemInfo;
    const Nq::Game::Data::GardenItemBaseInfo* m_GardenItemBaseInfo = nullptr;
    ItemShowState curItemShowState = ItemShowState::None;
};
