#pragma once
// The shop windows' component types, by the names their templates use.
class ShopComponents {
public:
    // Repeating is harmless.
    static void RegisterAll();
};
