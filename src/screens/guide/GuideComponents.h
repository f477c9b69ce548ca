#pragma once
// Registers the tutorial view's component types by the names its templates use.
class GuideComponents {
public:
    static void RegisterAll();
};
