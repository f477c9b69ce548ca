#pragma once
#include <string_view>

#include "data/persist/FixedBaseData.h"
#include "data/tables/LanguageTextBaseInfos.h"

namespace Nq::Game::Data {

// Texts (document LanguageTextBaseInfos, key -1). A miss is the language service's to report.
class LanguageTextData : public FixedBaseData<LanguageTextBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "LanguageTextData";

    const LanguageTextBaseInfo* GetLanguageTextBaseInfo(int textId) {
        return GetInfo(-1)->GetLanguageTextBaseInfo(textId);
    }
};

} // namespace Nq::Game::Data
