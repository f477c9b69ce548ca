/*
 * Defines the row of one tutorial step and the document that keeps all steps in a flat list. The
 * document has no lookup of its own; GuideData searches the list by GuideId. Since the table can
 * change at run time, a pointer to a row must not be kept across a change that adds or removes
 * rows.
 */
#pragma once
// The tutorial steps. The one table that is changed (and written as a private copy) at run time.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

// The two view and guide type members share their enum's name, which is why those types carry the
// full path.
struct GuideBaseInfo {
    int MapId = 0;
    // Negative ids are steps of the stand-alone tutorials.
    int GuideId = 0;
    int GuideValue = 0;
    int EndGuideId = 0;
    int BeforeGuideId = 0;
    int NextGuideId = 0;
    float Delay = 0.0f;
    ::Nq::Game::Data::GuideDialogViewType GuideDialogViewType = ::Nq::Game::Data::GuideDialogViewType::Null;
    std::string ShowTip;
    ::Nq::Game::Data::GameGuideType GameGuideType = ::Nq::Game::Data::GameGuideType::GGT_Null;
    std::string ClickPath;
    std::vector<std::string> HighLightPathList;
    bool IsHighLight = false;
    // Starts at 1, and TipType at -1, unlike the other numbers here, which start at 0.
    int ClickNum = 1;
    float AnimationSpeed = 0.0f;
    std::string MaskColor;
    int TipType = -1;
};
TW_DATA_FIELDS(GuideBaseInfo, MapId, GuideId, GuideValue, EndGuideId, BeforeGuideId, NextGuideId, Delay,
               GuideDialogViewType, ShowTip, GameGuideType, ClickPath, HighLightPathList, IsHighLight, ClickNum,
               AnimationSpeed, MaskColor, TipType)

class GuideBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "GuideBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.GuideBaseInfos";

    std::vector<GuideBaseInfo> GuideBaseInfoList;
};
TW_DATA_FIELDS(GuideBaseInfos, GuideBaseInfoList)

} // namespace Nq::Game::Data
