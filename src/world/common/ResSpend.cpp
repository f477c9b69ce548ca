/*
 * Reads and changes the player's currency record in place; a spend checks the balance, writes the
 * new amount, stamps the store and only then posts, so listeners find the new balance.
 */
#include "world/common/ResSpend.h"

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/Message.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserResData.h"

using NQ::Core::Num::IdleNum;
using Nq::Game::Data::UserDataRoot;
using Nq::Game::Data::UserResData;

Nq::Game::Data::UserResInfo& ResSpend::Res() { return *UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1); }

IdleNum ResSpend::Gold() {
    // A record that has no gold object yet counts as zero.
    const auto& gold = Res().Gold;
    return gold ? *gold : IdleNum::zero;
}

void ResSpend::StampRes() {
    auto& store = UserDataRoot::Instance().GetData<UserResData>();
    store.UpdateInfo(store.GetInfo(-1), -1);
}

void ResSpend::Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

bool ResSpend::SpendGold(const IdleNum& price) {
    auto& res = Res();
    const IdleNum have = Gold();
    if (have < price) return false;
    // A new number object replaces the old one, so a holder of the earlier pointer keeps its
    // value.
    res.Gold = std::make_shared<IdleNum>(have - price);
    StampRes();
    Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
    return true;
}

bool ResSpend::SpendDiamond(int diamonds) {
    auto& res = Res();
    // A negative price is refused, since subtracting it would add diamonds: 10 - (-5) is 15.
    if (diamonds < 0 || res.Diamond < diamonds) return false;
    res.Diamond -= diamonds;
    StampRes();
    Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Diamond, false));
    return true;
}

void ResSpend::AddGold(const IdleNum& gold) {
    Res().Gold = std::make_shared<IdleNum>(Gold() + gold);
    StampRes();
}
