#pragma once
// Render-layer numbers the UI uses.
struct TagLayerDefine {
    struct Layer {
        // The tutorial moves the objects it highlights to this layer, which its camera draws.
        static constexpr int Guide = 17;
        // The engine's layer of UI objects.
        static constexpr int UI = 5;
    };
};
