#pragma once
// The view types of the ant windows: merge, ant place unlock, high-level and black ant purchase,
// distribution and ant kinds.
class AntWindowComponents {
public:
    // Repeating is harmless.
    static void RegisterAll();
};
