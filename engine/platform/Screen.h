#pragma once
// The size of the game's screen in pixels. The window backend reports its drawable size
// here; headless runs keep the portrait default the UI is laid out for.
namespace TesselEngine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Both sides must be at least one pixel (callers divide by them); otherwise the size is
    // kept, a warning logged, and false returned.
    static bool SetResolution(int width, int height);
    static void Reset();
};

} // namespace TesselEngine
