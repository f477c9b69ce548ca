/*
 * Supplies what the prop handlers share: cached table rows, the texts built from them, the count
 * rule and the grant to the player. A grant takes one of two paths, chosen by the row: straight
 * into the kind's own UseProp, or into the backpack record, where an existing entry grows or a new
 * one is appended. The static helpers give derived kinds the current map and branch, clamped
 * arithmetic and client messages.
 */
#include "world/prop/PropTypeBase.h"

#include <climits>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBackPackInfo.h"
#include "data/stores/UserBackPackData.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "uikit/lang/LanguageManager.h"

using Nq::Game::Data::PropBaseInfo;

const PropBaseInfo* PropTypeBase::GetPropInfo(int propId) {
    if (auto it = m_PropInfo_Dic.find(propId); it != m_PropInfo_Dic.end()) return &it->second;
    const PropBaseInfo* row =
        Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>().GetPropBaseInfo(propId);
    if (!row) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "获取道具信息错误 ： {0}", propId);
        return nullptr;
    }
    // The cache holds a copy of the row. Elements of a std::map do not move, so the returned
    // pointer survives later insertions.
    return &m_PropInfo_Dic.emplace(propId, *row).first->second;
}

std::string PropTypeBase::Text(int textId) {
    if (textId == 0) return {};
    LanguageManager* lang = LanguageManager::Instance();
    // Without a language manager the id itself becomes the text, so 205 is shown as its digits.
    return lang ? lang->GetTextInfo(textId) : std::to_string(textId);
}

std::string PropTypeBase::Fill(std::string text, const std::string& value) {
    static const std::string key = "{0}";
    // The search resumes behind the inserted value, so a value that contains the mark itself is
    // not expanded again and the loop ends.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

int PropTypeBase::MapId() {
    return GameGlobal::MapId;
}

int PropTypeBase::BranchId() {
    return GameGlobal::BranchId;
}

int PropTypeBase::Scaled(int propNum, long long unit) {
    // Multiplied as long long: 700000 x 3600 is 2520000000, which is above the int range and comes
    // back as INT_MAX.
    const long long v = static_cast<long long>(propNum) * unit;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

void PropTypeBase::Post(int what, bool bvalue) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(MessageFactory::CreateMessage(what, bvalue));
}

std::string PropTypeBase::PropName(int propId) {
    const PropBaseInfo* row = GetPropInfo(propId);
    return row ? Text(row->PropNameId) : std::string();
}

std::string PropTypeBase::PropDesc(int propId) {
    const PropBaseInfo* row = GetPropInfo(propId);
    return row ? Text(row->PropDescId) : std::string();
}

std::string PropTypeBase::PropUseDesc(int propId) {
    const PropBaseInfo* row = GetPropInfo(propId);
    return row ? Text(row->PropUseDescId) : std::string();
}

std::string PropTypeBase::PropNum(int propId, int propNum) {
    (void)propId;
    return "x " + std::to_string(propNum);
}

bool PropTypeBase::IsCanUseProp(int propId, int propNum) {
    (void)propId;
    return propNum > 0;
}

// An immediate use passes its own result on, so a refused use is a refused grant and nothing goes
// into the backpack instead.
bool PropTypeBase::AddPropToUser(int propId, int propNum) {
    const PropBaseInfo* row = GetPropInfo(propId);
    if (!row || propNum <= 0) return false;
    // 1.
    if (row->IsUseImmediate) return UseProp(propId, propNum);
    // 2.
    auto& store = Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserBackPackData>();
    const auto pack = store.GetInfo(-1);
    Nq::Game::Data::UserPropInfo* entry = nullptr;
    // Null entries are skipped, and the first entry with this id takes the whole amount.
    for (const auto& p : pack->UserPropInfos)
        if (p && p->PropId == propId) {
            entry = p.get();
            break;
        }
    if (entry) {
        // propNum is at least 1 here, so the subtraction cannot overflow and the total stops at
        // INT_MAX.
        entry->PropNum = entry->PropNum > INT_MAX - propNum ? INT_MAX : entry->PropNum + propNum;
        entry->IsNewGet = true;
    } else {
        pack->UserPropInfos.push_back(std::make_shared<Nq::Game::Data::UserPropInfo>(*row, propNum, nullptr));
    }
    // 3.
    store.UpdateInfo(pack, -1);
    return true;
}
