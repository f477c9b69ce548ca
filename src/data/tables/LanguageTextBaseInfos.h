#pragma once
// The texts of the game in Chinese and English.
#include <string>
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct LanguageTextBaseInfo {
    int TextId = 0;
    std::string CNText;
    std::string ENText;
};
TW_DATA_FIELDS(LanguageTextBaseInfo, TextId, CNText, ENText)

class LanguageTextBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "LanguageTextBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.LanguageTextBaseInfos";

    std::vector<LanguageTextBaseInfo> LanguageTextBaseInfoList;

    const LanguageTextBaseInfo* GetLanguageTextBaseInfo(int textId) const {
        return FindFirst(LanguageTextBaseInfoList, [&](const LanguageTextBaseInfo& r) { return r.TextId == textId; });
    }
};
TW_DATA_FIELDS(LanguageTextBaseInfos, LanguageTextBaseInfoList)

} // namespace Nq::Game::Data
