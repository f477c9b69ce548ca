/*
 * Routes each prop request to one handler per prop kind. GetPropTypeBase turns the id into its
 * table row, the row's kind into a class name and that name into a handler, which it then keeps.
 * The other prop calls fetch the handler first and answer with an empty string or false when there
 * is none. A gift pack is unpacked into separate AddPropToUser calls, so its items may reach
 * different handlers.
 */
#include "world/prop/PropManager.h"

#include <fmt/format.h>

#include "core/tools/EnumTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "world/prop/PropTypeRegistry.h"
#include "world/prop/PropTypeTable.h"

namespace Nq::Game::Prop {

using TesselEngine::Debug;
using TesselEngine::LogKind;

PropTypeBase* PropManager::GetPropTypeBase(int propId) {
    // 1.
    const Data::PropBaseInfo* row = Data::ModelDataRoot::Instance().GetData<Data::ShopData>().GetPropBaseInfo(propId);
    if (!row) {
        Debug::LogFormat(LogKind::Error, "获取道具信息错误 ： {0}", propId);
        return nullptr;
    }
    // 2.
    if (auto it = m_AllPropType_Dic.find(row->PropType); it != m_AllPropType_Dic.end()) return it->second.get();
    // 3.
    const std::string_view kind = Nq::Tools::EnumTools::GetEnumName(row->PropType);
    // Must match a registry key exactly: the kind AutoClean gives Nq.Game.Prop.AutoCleanPropType.
    // A kind that yields no handler is not cached, so each request for it searches and logs again.
    const std::string className = fmt::format("Nq.Game.Prop.{0}PropType", kind);
    std::unique_ptr<PropTypeBase> handler = PropTypeRegistry::Instance()->Create(className);
    if (!handler) {
        Debug::LogFormat(LogKind::Error, "道具类型没有处理类 ： {0} ({1})", className, propId);
        return nullptr;
    }
    // Taken before the move, which leaves handler empty. The map owns the object, so this pointer
    // is good only until Reset clears the map.
    PropTypeBase* raw = handler.get();
    m_AllPropType_Dic.emplace(row->PropType, std::move(handler));
    return raw;
}

std::string PropManager::PropName(int propId) {
    PropTypeBase* h = GetPropTypeBase(propId);
    return h ? h->PropName(propId) : std::string();
}

std::string PropManager::PropDesc(int propId) {
    PropTypeBase* h = GetPropTypeBase(propId);
    return h ? h->PropDesc(propId) : std::string();
}

std::string PropManager::PropUseDesc(int propId) {
    PropTypeBase* h = GetPropTypeBase(propId);
    return h ? h->PropUseDesc(propId) : std::string();
}

std::string PropManager::PropNum(int propId, int propNum) {
    PropTypeBase* h = GetPropTypeBase(propId);
    return h ? h->PropNum(propId, propNum) : std::string();
}

bool PropManager::IsCanUseProp(int propId, int propNum) {
    PropTypeBase* h = GetPropTypeBase(propId);
    return h && h->IsCanUseProp(propId, propNum);
}

bool PropManager::UseProp(int propId, int propNum) {
    PropTypeBase* h = GetPropTypeBase(propId);
    return h && propNum > 0 && h->UseProp(propId, propNum);
}

bool PropManager::AddPropToUser(int propId, int propNum) {
    PropTypeBase* h = GetPropTypeBase(propId);
    return h && propNum > 0 && h->AddPropToUser(propId, propNum);
}

bool PropManager::AddGiftToUser(int giftId, int giftNum) {
    const Data::GiftBagBaseInfo* gift =
        Data::ModelDataRoot::Instance().GetData<Data::ShopData>().GetGiftBagBaseInfo(giftId);
    if (!gift) {
        Debug::LogFormat(LogKind::Error, "获取礼包信息错误 ： {0}", giftId);
        return false;
    }
    if (giftNum <= 0) return false;
    // Every caller spends the offer whatever the answer, so one refused item must not cost the
    // player the others.
    bool all = true;
    // Each round grants the whole pack: items 5 and 7 with giftNum 2 are given in the order 5, 7,
    // 5, 7.
    for (int round = 0; round < giftNum; ++round) {
        for (std::size_t i = 0; i < gift->PropIds.size(); ++i) {
            // PropIds and PropNums are matched by position. An id beyond the end of PropNums has
            // no count, so it is logged and skipped, once per round.
            if (i >= gift->PropNums.size()) {
                Debug::LogFormat(LogKind::Error, "礼包[{0}]道具数量缺失 ： {1}", giftId, gift->PropIds[i]);
                all = false;
                continue;
            }
            if (!AddPropToUser(gift->PropIds[i], gift->PropNums[i])) all = false;
        }
    }
    return all;
}

}  // namespace Nq::Game::Prop
