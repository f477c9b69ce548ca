#pragma once
// The not-enough-resources window's rules: the currency read at every opening, a close that
// records the refusal, and an OK that opens the shop tab at the currency's section.
#include "data/tables/DataEnums.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/shop/INoEnougyResView.h"
#include "windows/shop/ShopSceneType.h"

class NoEnougyResControl : public ViewBaseControl<INoEnougyResView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void OnBtnCloseClickAction();
    void OnBtnOkClickAction();

    // The shop section for a currency.
    static ShopSceneType SectionOf(Nq::Game::Data::GameResType resType);

    Nq::Game::Data::GameResType curGameResType = Nq::Game::Data::GameResType::Gold;
};
