#include "windows/props/UsePropRules.h"

#include <algorithm>

#include "data/records/UserBackPackInfo.h"
#include "data/records/UserPropInfo.h"

int UsePropRules::Clamp(int count, int owned) {
    return std::clamp(count, 1, std::max(1, owned));
}

bool UsePropRules::TakeUsed(Nq::Game::Data::UserBackPackInfo& pack, Nq::Game::Data::UserPropInfo& prop, int used) {
    prop.PropNum -= used;
    if (prop.PropNum > 0) return false;
    std::erase_if(pack.UserPropInfos, [&](const auto& p) { return p.get() == &prop; });
    return true;
}
