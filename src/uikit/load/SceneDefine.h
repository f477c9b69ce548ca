#pragma once
// The scenes of the game.
struct SceneDefine {
    static constexpr const char* LoginScene = "00.LoginScene";
    static constexpr const char* GameScene_1 = "GameScene 1";
};
