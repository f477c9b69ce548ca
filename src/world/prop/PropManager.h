#pragma once
// The prop service: finds the handler of a prop id's kind (made by name on first use and kept)
// and forwards every request to it. Shop, reward and gift windows give props and gift packs
// through it; the use-prop window uses props from the backpack through it. An id without a row,
// or of a kind without a handler (garden items), is refused: no text, no grant, no use.
#include <map>
#include <memory>
#include <string>

#include "core/app/Singleton.h"
#include "data/tables/DataEnums.h"
#include "world/prop/PropTypeBase.h"

namespace Nq::Game::Prop {

class PropManager : public Singleton<PropManager> {
    friend class Singleton<PropManager>;

public:
    std::string PropName(int propId);
    std::string PropDesc(int propId);
    std::string PropUseDesc(int propId);
    std::string PropNum(int propId, int propNum);
    bool IsCanUseProp(int propId, int propNum);
    bool UseProp(int propId, int propNum);
    bool AddPropToUser(int propId, int propNum);
    // Grants the gift pack giftNum times, every item on its own: a refused item does not stop
    // the others. False when the pack has no row, giftNum is 0 or less, or any item was refused.
    bool AddGiftToUser(int giftId, int giftNum);
    // The handler of the prop's kind; null for an id without a row or a kind without one.
    PropTypeBase* GetPropTypeBase(int propId);

    // Forgets the handlers and their cached rows (a fresh run; tests that change the tables).
    void Reset() { m_AllPropType_Dic.clear(); }

private:
    PropManager() = default;
    std::map<Data::PropType, std::unique_ptr<PropTypeBase>> m_AllPropType_Dic;
};

}  // namespace Nq::Game::Prop
