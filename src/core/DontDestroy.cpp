/*
 * Start passes the component's own game object to the engine's DontDestroyOnLoad.
 */
#include "core/DontDestroy.h"

#include "engine/GameObject.h"

void DontDestroy::Start() { TesselEngine::Object::DontDestroyOnLoad(gameObject()); }
