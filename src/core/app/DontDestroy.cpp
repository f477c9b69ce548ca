/*
 * Start marks the whole game object, not just this component.
 */
#include "core/app/DontDestroy.h"

#include "engine/object/GameObject.h"

void DontDestroy::Start() { TesselEngine::Object::DontDestroyOnLoad(gameObject()); }
