/*
 * Turns a shortage of one currency into two ways out, dismissing the window or going to the shop.
 * Enabling reads the currency from the shared board into curGameResType, and both click handlers
 * rely on that field afterwards for the event they record and the shop section they ask for.
 */
#include "windows/shop/NoEnougyResControl.h"

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/tables/MainMenuViewTipType.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using Nq::Game::Data::GameResType;

void NoEnougyResControl::onViewControlAwake() {
    GetInterface()->SetCloseButtonAction([this] { OnBtnCloseClickAction(); });
    GetInterface()->SetOkButtonAction([this] { OnBtnOkClickAction(); });
}

void NoEnougyResControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // If the board has no entry, curGameResType keeps its last value, which is Gold on a first
    // opening.
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::NO_ENOUGY_RES_VIEW_INFO))
        if (auto t = PlayerprefsMg::Entry<GameResType>(*info, "GameResType")) curGameResType = *t;
    GetInterface()->SetUIInfo(curGameResType);
}

ShopSceneType NoEnougyResControl::SectionOf(GameResType resType) {
    switch (resType) {
        case GameResType::Diamond:
            return ShopSceneType::Diamond;
        case GameResType::Gold:
            return ShopSceneType::Gold;
        default:
            // A currency without its own section maps to Null, so the shop is still opened by OK.
            return ShopSceneType::Null;
    }
}

void NoEnougyResControl::OnBtnCloseClickAction() {
    // A press arriving once the window is no longer open is dropped, so one closing is not
    // recorded twice.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
    if (curGameResType == GameResType::Diamond) CommonTool::NormalGameRecord("nodiamonds_NOTHX_click");
    if (curGameResType == GameResType::Gold) CommonTool::NormalGameRecord("nomoney_NOTHX_click");
}

void NoEnougyResControl::OnBtnOkClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
    if (curGameResType == GameResType::Diamond) CommonTool::NormalGameRecord("nodiamonds_ok_click");
    if (curGameResType == GameResType::Gold) CommonTool::NormalGameRecord("nomoney_ok_click");
    // The section is stored before the message is posted, so a handler switching to the shop can
    // already read it; Diamond stores ShopSceneType::Diamond.
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", SectionOf(curGameResType)}});
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg,
                                                 std::any(MainMenuViewTipType::Shop)));
}
