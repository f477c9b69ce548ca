#pragma once
// What the program sets up for the UI before the start scene loads: the component types the
// UI's templates name, and the application object's plug-ins for the language texts and the
// scene loader (both on objects of their own that survive the change of scene).
class UIStartup {
public:
    static void RegisterComponents();
    // Fills the language-manager, scene-loader and scene-loaded-event entries of
    // GameMain::Wire(); the other entries are left as they are.
    // waitForLogin false: no login process runs (offline), so loading never waits for one.
    static void WireGameMain(bool waitForLogin = true);
};
