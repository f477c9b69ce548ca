#pragma once
// Application life-cycle events: pause/resume (sent to the background, minimised), focus,
// and quit (window closed, SIGINT/SIGTERM, or a request from the game).
//
// Listeners run in registration order on the main thread. A listener may remove itself or
// any other during a dispatch: a removed listener is not called again, even later in the
// same dispatch; one added during a dispatch waits for the next.
//
// Pause and focus are dispatched only when the state changes, so a backend reporting the
// same minimise twice does not save twice. Quit is dispatched once per run.
#include <functional>

namespace TesselEngine {

class AppEvents {
public:
    using StateListener = std::function<void(bool)>;
    using QuitListener = std::function<void()>;

    // Handles are unique across the three kinds; 0 is never a handle.
    static int AddPauseListener(StateListener listener);
    static int AddFocusListener(StateListener listener);
    static int AddQuitListener(QuitListener listener);
    static void RemoveListener(int handle);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static bool IsPaused();
    static bool HasFocus();

    // Dispatches the quit listeners (the first time only) and marks the run as ending; the
    // program's loop ends when QuitRequested() turns true.
    static void RequestQuit();
    static bool QuitRequested();

    // SIGINT and SIGTERM only set an atomic flag; PollSignals(), called by the main loop,
    // turns it into RequestQuit() on the main thread and returns true when it did. A second
    // signal of the same kind takes its default action, so a stuck program still stops.
    static void InstallSignalHandlers();
    // Puts back the handlers that were in place before InstallSignalHandlers().
    static void RestoreSignalHandlers();
    static bool PollSignals();

    // Forgets listeners and states (running, focused, no quit, no pending signal); for tests.
    static void Reset();
};

} // namespace TesselEngine
