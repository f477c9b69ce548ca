/*
 * Keeps one process-wide map of values and lets `Set` and `Get` reach it only through the key
 * check in `IsKey`.
 */
#include "uikit/board/PlayerprefsMg.h"

#include <algorithm>
#include <vector>

#include "uikit/board/PlayerprefsStr.h"

namespace {

std::map<std::string, std::any>& Board() {
    // Built on first use, so it is ready for a caller that runs during static initialization.
    static std::map<std::string, std::any> board;
    return board;
}

}  // namespace

bool PlayerprefsMg::IsKey(const std::string& strKey) {
    const auto& keys = PlayerprefsStr::All();
    if (std::find(keys.begin(), keys.end(), strKey) != keys.end()) return true;
    TesselEngine::Debug::LogError("PlayerprefsStr 不存在对应的Key值" + strKey);
    return false;
}

void PlayerprefsMg::Set(const std::string& strKey, std::any objValue) {
    if (!IsKey(strKey)) return;
    Board()[strKey] = std::move(objValue);
}

std::any PlayerprefsMg::Get(const std::string& strKey, const std::any& /*defaultValue*/) {
    // An unlisted key and a listed key never set both give an empty `any`; only the first is
    // logged.
    if (!IsKey(strKey)) return {};
    auto it = Board().find(strKey);
    return it == Board().end() ? std::any{} : it->second;
}

void PlayerprefsMg::Clear() { Board().clear(); }
