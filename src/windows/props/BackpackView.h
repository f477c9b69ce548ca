#pragma once
// The backpack window ("Prefab/UI/MainScene/BackpackView"): the owned props in a scrolled grid
// of cells ("Prefab/UI/ViewChild/BackpackItem", named by their index), a close button and a
// button to the shop. Cells are made when first needed and only hidden afterwards.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "windows/props/IBackpackView.h"

namespace TesselEngine {
class Button;
class GameObject;
class Template;
class Text;
}  // namespace TesselEngine

class BackpackItemView;

class BackpackView : public ViewBase<IBackpackView> {
public:
    static constexpr const char* kItemPath = "Prefab/UI/ViewChild";
    static constexpr const char* kItemName = "BackpackItem";

    void SetCloseViewClick(std::function<void()> closeAction) override;
    void SetOpenUsePropClick(UseAction openUsePropAction) override;
    void SetOpenShopClick(std::function<void()> openShopAction) override;
    void InitViewShow(const PropList& userProps) override;
    void UpdateViewShow(const PropList& userProps) override;

    void SetTexts() override;
    // The cells made so far, in creation order (tests).
    std::vector<BackpackItemView*> Cells() const;

protected:
    void onViewAwake() override;

private:
    void FillCell(BackpackItemView& cell, const PropList& props, size_t index);
    void SetShopState();

    TesselEngine::ObjectRef<TesselEngine::Button> Btn_Close, Btn_IntoShop;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_PorpList;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title, m_ShopText;
    std::shared_ptr<const TesselEngine::Template> m_ItemTemplate;
    std::vector<TesselEngine::ObjectRef<BackpackItemView>> m_Cells;
    UseAction m_UseAction;
};
