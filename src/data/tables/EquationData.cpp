/*
 * Finds the coefficient row of a formula by its key in the one document stored under key -1.
 */
#include "data/tables/EquationData.h"

#include "data/persist/RowSearch.h"

#include "engine/base/Debug.h"

namespace Nq::Game::Data {

const EquationBaseInfo* EquationData::GetEquationBaseInfo(std::string_view equationKey) {
    const EquationBaseInfo* row = FindFirst(GetInfo(-1)->EquationBaseInfos_List,
                                            [&](const EquationBaseInfo& r) { return r.EquationKey == equationKey; });
    if (!row) TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "获取公式信息错误 ： {0}", equationKey);
    // Points into the document's list, or is null after the logged miss, so callers must check it.
    return row;
}

} // namespace Nq::Game::Data
