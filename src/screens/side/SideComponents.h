#pragma once
// The component types of the main screen's side menus and of the debug panel, by the names
// their templates use.
class SideComponents {
public:
    static void RegisterAll();
};
