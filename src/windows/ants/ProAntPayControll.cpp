/*
 * Runs the sale of one ant whose level, prop and map are handed over on the player prefs board.
 * Opening reads those three values once into fields, and Fill turns them into table rows for the
 * view; a language change runs Fill again from the same fields. Buying passes the prop and map to
 * MergeAntRules and acts on the result, closing the window only when the purchase is done. The
 * resource bar's layer is changed at opening and reset at disabling, so the two messages must stay
 * paired.
 */
#include "windows/ants/ProAntPayControll.h"

#include <fmt/format.h>

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/AntBaseInfos.h"
#include "data/tables/AntData.h"
#include "data/tables/ShopBaseInfos.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/view/UILayerType.h"
#include "windows/ants/MergeAntRules.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

void ProAntPayControll::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("Buy", [this] { BuyClickAction(); });
}

void ProAntPayControll::onViewControlEnable() {
    // 1.
    m_read = false;
    ViewBaseControl::onViewControlEnable();
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Change_Game_Res_View_Layer_Msg,
                                                 std::any(UILayerType::UILT_TipView)));
    // 2.
    antLevel = 0;
    propID = 0;
    mapID = 1;
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::PRO_ANT_VIEW_INFO)) {
        antLevel = PlayerprefsMg::Entry<int>(*info, "proAntLv").value_or(0);
        propID = PlayerprefsMg::Entry<int>(*info, "propID").value_or(0);
        mapID = PlayerprefsMg::Entry<int>(*info, "mapID").value_or(1);
    }
    m_read = true;
    // 3, 4.
    Fill();
}

void ProAntPayControll::LanguageChange(TesselEngine::SystemLanguage) {
    if (m_read) Fill();
}

void ProAntPayControll::Fill() {
    // The ant kinds of map 1 describe the ants sold, whatever map is shown.
    auto& model = ModelDataRoot::Instance();
    anta = model.GetData<AntData>().GetInfo(1);
    const AntEntity* antEntity = anta ? anta->GetAntEntity(AntType::Normal, antLevel) : nullptr;
    const PropBaseInfo* ant = model.GetData<ShopData>().GetPropBaseInfo(propID);
    // Without a prop row the view is left untouched. A missing ant row is passed on as null
    // instead, and the view then falls back to the prop's own name.
    if (!ant) {
        TesselEngine::Debug::LogError(fmt::format("空道具信息->{0}", propID));
        return;
    }
    GetInterface()->SetContentInfo(*ant, antEntity);
}

void ProAntPayControll::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Reset_Game_Res_View_Layer_Msg));
}

void ProAntPayControll::BuyClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    const PropBaseInfo* row = ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(propID);
    // Each result but Done returns early, which keeps the window open for another try or for Exit.
    switch (MergeAntRules::BuyShopAnt(propID, mapID)) {
        case MergeAntRules::Purchase::NoRow:
            TesselEngine::Debug::LogError(fmt::format("空道具信息->{0}", propID));
            return;
        case MergeAntRules::Purchase::Full:
            WindowTools::Toast(LanguageDefine::NoAntHire);
            return;
        case MergeAntRules::Purchase::Short:
            WindowTools::Toast(LanguageDefine::MainNoDiamond);
            return;
        case MergeAntRules::Purchase::Refused:
            TesselEngine::Debug::LogWarning(fmt::format("ProAntPayControll: prop {0} was not given", propID));
            return;
        case MergeAntRules::Purchase::Done:
            break;
    }
    // 7 - 9.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Show_High_Ant_Msg, antLevel));
    // The record takes the price and the level: a price of 300 for a level 5 ant gives
    // "DiaC_300_Ant_5".
    CommonTool::NormalGameRecord("DiaC_{0}_Ant_{1}", row ? row->Price : 0, antLevel);
    WindowTools::CloseView(GetInterface()->GetView());
}

void ProAntPayControll::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}
