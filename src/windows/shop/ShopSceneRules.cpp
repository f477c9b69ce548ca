/*
 * Works out the daily claims, the worth of a gold pack and text filling on records passed in,
 * keeping no state. DailyState refills before it judges, while PressKind reads the record as it
 * stands, so a drawn entry comes before a press. Claim tests nothing itself and relies on
 * PressKind having allowed it.
 */
#include "windows/shop/ShopSceneRules.h"

#include "core/time/DateTimeTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/tables/ShopData.h"

using Nq::Game::Data::UserInfo;
using Nq::Tools::DateTimeTool;

bool ShopSceneRules::Refill(UserInfo& user) {
    if (!user.ResetDialyDimond()) return false;
    user.nextDialyDiomond = 0;
    return true;
}

ShopSceneRules::Daily ShopSceneRules::DailyState(UserInfo& user) {
    Refill(user);
    Daily d;
    d.curDialyDiomond = user.curDialyDiomond;
    d.diamond = user.ReceiveDailyDimond;
    // With 3 claims a day: 3 left is free, 2 or 1 left is an ad or a wait, 0 left is used up.
    if (user.curDialyDiomond == user.dialyDiomond) {
        d.status = kDailyFree;
    } else if (user.curDialyDiomond >= 1) {
        if (DateTimeTool::GetNowTimeStamp() < user.nextDialyDiomond) {
            d.status = kDailyWait;
            d.second = DateTimeTool::GetNowDiffTime(user.nextDialyDiomond);
        } else {
            d.status = kDailyAd;
        }
    } else {
        d.status = kDailyUsedUp;
    }
    return d;
}

ShopSceneRules::Press ShopSceneRules::PressKind(const UserInfo& user, bool showingAd) {
    if (user.curDialyDiomond < 1) return Press::Nothing;
    if (DateTimeTool::GetNowTimeStamp() < user.nextDialyDiomond) return Press::Nothing;
    if (user.curDialyDiomond >= user.dialyDiomond) return Press::Free;
    if (showingAd) return Press::Nothing;
    return Press::Ad;
}

void ShopSceneRules::Claim(UserInfo& user, Nq::Game::Data::UserResInfo& res) {
    user.SetNextDailyDimond();
    res.Diamond += user.ReceiveDailyDimond;
}

NQ::Core::Num::IdleNum ShopSceneRules::GoldValue(const Nq::Game::Data::GoldBaseInfo& row, const IdleNum& rent) {
    using Nq::Game::Data::PropNumType;
    auto& shop = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>();
    IdleNum value = IdleNum::zero;
    // Pairs past the shorter list are ignored. At rent 100, a RentRate prop with 2 and an IdleNum
    // prop with 500 give 200 + 500 = 700.
    for (size_t i = 0; i < row.PropIds.size() && i < row.PropNums.size(); ++i) {
        const int n = row.PropNums[i];
        if (n <= 0) continue;
        const auto* prop = shop.GetPropBaseInfo(row.PropIds[i]);
        if (!prop) continue;
        if (prop->PropNumType == PropNumType::RentRate) value = value + rent * n;
        if (prop->PropNumType == PropNumType::IdleNum) value = value + IdleNum(n);
    }
    return value;
}

std::string ShopSceneRules::Fill(std::string text, const std::string& value) {
    static const std::string key = "{0}";
    // The search goes on behind the inserted value, so a value that itself holds {0} cannot loop.
    // With "15", "{0} + {0}" becomes "15 + {0}", then "15 + 15".
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}
