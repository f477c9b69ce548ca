#pragma once
// Registers the component types the customer templates and the wealthy banner name, and the
// customer machine's triggers.
namespace Nq::Game {

class CustomerComponents {
public:
    static void RegisterAll();
};

}  // namespace Nq::Game
