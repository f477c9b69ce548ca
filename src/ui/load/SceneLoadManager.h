#pragma once
// Stand-in until scene loading with the loading view lands: loads the scene in the background
// and lets it activate as soon as it is ready, never inside the caller's call. The real
// SceneLoadManager replaces this file.
#include <string>

#include "core/app/SingletonOfMono.h"
#include "engine/scene/SceneManager.h"

class SceneLoadManager : public SingletonOfMono<SceneLoadManager> {
public:
    void AsyneLoadScene(const std::string& sceneName) { TesselEngine::SceneManager::LoadSceneAsync(sceneName); }
};
