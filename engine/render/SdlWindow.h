#pragma once
// The program's window: SDL video, one resizable window and its SDL renderer, and the
// translation of window events into the engine's facts and events:
// - close -> AppEvents::RequestQuit(); minimise -> NotifyPause(true), restore -> NotifyPause(false);
//   focus lost/gained -> NotifyFocus(false/true);
// - size changes -> Screen::SetResolution(drawable width, height): the game's screen is the
//   window's drawable area in real pixels (the canvas scaler fits the 1080 x 1920 reference
//   layout into it; the default 540 x 960 window shows it at half scale);
// - mouse buttons, motion and wheel, and fingers -> Input injection, y flipped to Input's
//   bottom-left origin and scaled from window points to drawable pixels. Mouse events that
//   SDL synthesises from touches are dropped, so a finger never counts twice.
// Headless runs never make one of these.
#include <cstdint>
#include <map>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace TesselEngine {

class SdlWindow {
public:
    struct Options {
        std::string title = "Tunnelwork";
        int width = 540;
        int height = 960;
        bool hidden = false;     // for tests and benchmarks
        bool vsync = true;
        bool software = false;   // the software renderer, also the fallback when no other works
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when an X11 or Wayland display is named in the environment.
    static bool DisplayNamed();

    // False, with the reason in lastError() and the log, when no window can be made.
    bool Open(const Options& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& lastError() const { return error_; }

    // Handles every pending event; call once per frame before Input::BeginFrame.
    void PumpEvents();
    // Handles one event (public so tests can feed synthetic events).
    void HandleEvent(const SDL_Event& e);

    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void UpdateSize();
    int FingerSlot(std::int64_t touchFinger, bool allocate);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
    int drawW_ = 0, drawH_ = 0;
    std::string error_;
    std::map<std::int64_t, int> fingers_;
};

} // namespace TesselEngine
