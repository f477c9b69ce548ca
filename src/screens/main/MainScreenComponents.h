#pragma once
// Registers the main screen's views and components by the names their templates use.
class MainScreenComponents {
public:
    static void RegisterAll();
};
