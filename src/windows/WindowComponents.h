#pragma once
// The feature windows' component types (views and list cells, by the names their templates
// use) and the window openers that live as long as the application.
class WindowComponents {
public:
    // Repeating is harmless.
    static void RegisterAll();
    // Adds the build select opener to the application object's receivers (before it wakes).
    static void WireGameMain();
};
