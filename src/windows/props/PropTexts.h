#pragma once
// The text ids of the prop windows' own labels (the text table holds both languages).
class PropTexts {
public:
    static constexpr int BackpackTitle = 19720;
    static constexpr int BackpackShop = 19721;
    static constexpr int UsePropButton = 19722;
    static constexpr int UsePropFailed = 19723;
    static constexpr int GetPropTitle = 19724;
    static constexpr int GetPropOk = 19725;
};
