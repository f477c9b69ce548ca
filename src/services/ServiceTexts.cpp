/*
 * Looks up a text by id, from the plugged-in source if there is one, otherwise from the language
 * table. Get decides on every call, so SetSource takes effect with the next lookup.
 */
#include "services/ServiceTexts.h"

#include <string>

#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/stores/UserData.h"
#include "data/tables/LanguageTextData.h"
#include "engine/base/Debug.h"

namespace {

ServiceTexts::Source& source() {
    static ServiceTexts::Source s;
    return s;
}

bool chinese(TesselEngine::SystemLanguage l) {
    using L = TesselEngine::SystemLanguage;
    return l == L::Chinese || l == L::ChineseSimplified || l == L::ChineseTraditional;
}

std::string fromTable(int textId) {
    using namespace Nq::Game::Data;
    const LanguageTextBaseInfo* row = ModelDataRoot::Instance().GetData<LanguageTextData>().GetLanguageTextBaseInfo(textId);
    if (!row) {
        TesselEngine::Debug::LogWarning("no text of id " + std::to_string(textId));
        return std::to_string(textId);
    }
    // The language is read from the save each time, so a change shows at the next call. Without a
    // user record the English text is used.
    auto user = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    return user && chinese(user->Language) ? row->CNText : row->ENText;
}

}  // namespace

std::string ServiceTexts::Get(int textId) {
    if (const Source& s = source()) return s(textId);
    return fromTable(textId);
}

void ServiceTexts::SetSource(Source s) { source() = std::move(s); }
