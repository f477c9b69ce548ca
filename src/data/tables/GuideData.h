/*
 * Gives access to the tutorial steps, one by id or the whole list, all from the single document
 * under key -1.
 */
#pragma once
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseData.h"
#include "data/tables/GuideBaseInfos.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

// Tutorial steps (document GuideBaseInfos, key -1).
class GuideData : public FixedBaseData<GuideBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "GuideData";

    // Matches GuideId, which may be negative, and not the list position. Null on a miss, with no
    // log line.
    const GuideBaseInfo* GetGuideBaseInfo(int guideId) {
        return FindFirst(GetInfo(-1)->GuideBaseInfoList, [&](const GuideBaseInfo& r) { return r.GuideId == guideId; });
    }
    const std::vector<GuideBaseInfo>& GetAllGuideBaseInfo() { return GetInfo(-1)->GuideBaseInfoList; }
};

} // namespace Nq::Game::Data
