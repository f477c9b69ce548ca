#pragma once
// The component types of the game that templates and scenes name ({"type": "MapInfo"}), and
// the names of the world's layers. Both are set once at start-up, before any template is read.
class GameComponentTypes {
public:
    // Every component type of the game: the UI framework's, the ants', and the world's own.
    static void RegisterAll();
    // The layers the game looks things up by: dig-model chunks, the garden entrance,
    // customers, and what the tutorial lifts over its mask.
    static constexpr int kCompObjLayer = 8;
    static constexpr int kGardenLayer = 9;
    static constexpr int kAnimalLayer = 10;
    static constexpr int kGuideLayer = 17;
    static void NameLayers();
};
