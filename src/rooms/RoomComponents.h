#pragma once
// Registers the component types the rooms' and snack stands' templates name: the rent coin, the
// snack stand and the snack-stand unlocked window.
class RoomComponents {
public:
    static void RegisterAll();
};
