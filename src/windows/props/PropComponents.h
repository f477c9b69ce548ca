#pragma once
// The prop windows' component types, by the names their templates use.
class PropComponents {
public:
    // Repeating is harmless.
    static void RegisterAll();
};
