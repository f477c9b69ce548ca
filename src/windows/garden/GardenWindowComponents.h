#pragma once
// The garden windows' component types, by the names their templates use.
class GardenWindowComponents {
public:
    // Repeating is harmless.
    static void RegisterAll();
};
