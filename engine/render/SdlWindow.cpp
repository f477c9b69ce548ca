/*
 * Opens and closes an SDL window with its renderer and turns SDL's events into calls on AppEvents,
 * Input and Screen. Open builds video, window and renderer in that order, and Close takes them
 * down in reverse; a failure after video has started goes through Close. UpdateSize keeps the
 * drawable size by which HandleEvent maps mouse and finger positions. A finger keeps one small
 * slot number from when it is first seen until it lifts.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/loop/AppEvents.h"
#include "engine/base/Debug.h"
#include "engine/loop/Input.h"
#include "engine/platform/Screen.h"

namespace TesselEngine {
namespace {

// The keys the game names; letters and digits by their layout's character.
KeyCode KeyFromSdl(SDL_Keycode sym) {
    // SDL's letter codes run in a row, so the distance from a is added to KeyCode::A: c gives A +
    // 2. KeyCode has to keep its letters, and likewise its digits, in a row too.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    switch (sym) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

}  // namespace

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::DisplayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// A call on an open window returns true at once and leaves the window as it is, whatever options
// it brings. The last error is emptied only when a new attempt starts.
bool SdlWindow::Open(const Options& o) {
    if (window_) return true;
    error_.clear();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display could be opened: ") + SDL_GetError();
        Debug::LogError(error_);
        return false;
    }
    // Set only once SDL has started video, so that Close gives back exactly the one start that was
    // taken.
    ownsVideo_ = true;
    // The software renderer draws into the window's own X11 framebuffer; without this SDL
    // would put a GL texture in between, loading the GL stack for nothing.
    if (o.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               o.width < 1 ? 540 : o.width, o.height < 1 ? 960 : o.height, flags);
    if (!window_) {
        error_ = std::string("the window could not be created: ") + SDL_GetError();
        Debug::LogError(error_);
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    Uint32 rflags =
        o.software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // The fallback asks for no vsync, even when the options want it.
    if (!renderer_ && !o.software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("no renderer for the window: ") + SDL_GetError();
        Debug::LogError(error_);
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL reads this hint when a texture is made, so it has to be set before the first texture is
    // created on this renderer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    UpdateSize();
    return true;
}

// The renderer goes before the window it draws to, and video goes last. Each handle is reset, so a
// second call, such as the destructor's after a failed Open, releases nothing twice. Held fingers
// are forgotten with their slots.
void SdlWindow::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
    fingers_.clear();
}

// A failed query or an empty size keeps the last good size for mapping positions.
void SdlWindow::UpdateSize() {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        drawW_ = w;
        drawH_ = h;
        Screen::SetResolution(w, h);
    }
}

void SdlWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

int SdlWindow::FingerSlot(std::int64_t touchFinger, bool allocate) {
    auto it = fingers_.find(touchFinger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest free slot, so finger ids stay small as the game expects.
    int slot = 0;
    // Tries 0, 1, 2 and so on until no held finger has the number. With slots 0 and 2 held, 0 is
    // taken, 1 is free and the loop breaks before the increment, so slot stays 1.
    for (bool taken = true; taken; ++slot) {
        taken = false;
        for (const auto& [k, v] : fingers_)
            if (v == slot) taken = true;
        if (!taken) break;
    }
    fingers_[touchFinger] = slot;
    return slot;
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
    int winW = 1, winH = 1;
    if (window_) SDL_GetWindowSize(window_, &winW, &winH);
    if (winW < 1) winW = 1;
    if (winH < 1) winH = 1;
    // A window 540 points wide with 1080 drawable pixels gives a factor of 2; before a size is
    // known the factor is 1.
    const float sx = drawW_ > 0 ? static_cast<float>(drawW_) / winW : 1.0f;
    const float sy = drawH_ > 0 ? static_cast<float>(drawH_) / winH : 1.0f;
    // With a drawable height of 1920 and a factor of 2, a point 100 from the top lands at 1920 -
    // 200 = 1720 from the bottom.
    auto toScreen = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * sx, static_cast<float>(drawH_) - static_cast<float>(y) * sy);
    };
    switch (e.type) {
        case SDL_QUIT:
            AppEvents::RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    AppEvents::RequestQuit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    AppEvents::NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    AppEvents::NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    AppEvents::NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    AppEvents::NotifyPause(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::InjectMouseMove(toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int button = -1;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    button = 0;
                    break;
                case SDL_BUTTON_RIGHT:
                    button = 1;
                    break;
                case SDL_BUTTON_MIDDLE:
                    button = 2;
                    break;
                case SDL_BUTTON_X1:
                    button = 3;
                    break;
                case SDL_BUTTON_X2:
                    button = 4;
                    break;
                default:
                    break;
            }
            if (button < 0) break;
            // The position goes in first, so that the press or release is injected with the
            // pointer already where it happened.
            Input::InjectMouseMove(toScreen(e.button.x, e.button.y));
            Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat == 0) {
                const KeyCode key = KeyFromSdl(e.key.keysym.sym);
                if (key != KeyCode::None) Input::InjectKey(key, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                Input::InjectScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions are fractions of the window, measured from the top left, so they are
            // scaled by the drawable size directly: (0.25, 0.25) on 1080 x 1920 becomes (270,
            // 1440).
            const glm::vec2 pos(e.tfinger.x * static_cast<float>(drawW_),
                                (1.0f - e.tfinger.y) * static_cast<float>(drawH_));
            // A lift never takes a new slot: one from a finger not held here, for instance after
            // Close emptied the list, is dropped.
            const int slot = FingerSlot(e.tfinger.fingerId, e.type != SDL_FINGERUP);
            if (slot < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                Input::InjectTouch(slot, TouchPhase::Began, pos);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::InjectTouch(slot, TouchPhase::Moved, pos);
            } else {
                Input::InjectTouch(slot, TouchPhase::Ended, pos);
                // Freed after the Ended touch has used it; the next new finger may get the same
                // number.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace TesselEngine
