#pragma once
// Reward kinds an ad could carry; nothing reads them.
class AdRewardType {
public:
    static constexpr int None = 0;
    static constexpr int Cion_100 = 301;
    static constexpr int Crystal_50 = 302;
};
