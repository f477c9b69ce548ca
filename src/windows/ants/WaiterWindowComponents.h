#pragma once
// Registers the view types of the waiter windows (training, unlocked, diamond unlock) and of
// the skill unlocked pop-up, by the names their templates use.
class WaiterWindowComponents {
public:
    static void RegisterAll();
};
