#pragma once
// Registers the component types of the ant colony with the engine's component registry, so
// templates can name them ({"type": "CompObject"}). Call once at start-up, after the engine's
// own component types.
namespace Nq::Game {

class AntComponents {
public:
    static void RegisterAll();
};

}  // namespace Nq::Game
