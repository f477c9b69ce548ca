#pragma once
// Stand-in until scene loading with the loading view lands: loads the scene directly (at the
// end of the current frame when called inside one). The real SceneLoadManager replaces this file.
#include <string>

#include "core/app/SingletonOfMono.h"
#include "engine/scene/SceneManager.h"

class SceneLoadManager : public SingletonOfMono<SceneLoadManager> {
public:
    void AsyneLoadScene(const std::string& sceneName) { TesselEngine::SceneManager::LoadScene(sceneName); }
};
