#pragma once
// The customers' windows' component types, by the names their templates use.
class CustomerWindowComponents {
public:
    // Repeating is harmless.
    static void RegisterAll();
};
