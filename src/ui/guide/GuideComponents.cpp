/*
 * Ties the guide's classes to the names they are looked up by, sending the view itself through
 * ViewRegistry and its helper parts straight to the engine's ComponentRegistry.
 */
#include "ui/guide/GuideComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "ui/guide/GuideAnims.h"
#include "ui/guide/GuideClick.h"
#include "ui/guide/GuideView.h"
#include "ui/guide/GuideViewComplete.h"
#include "ui/view/ViewRegistry.h"

void GuideComponents::RegisterAll() {
    // The name is a separate string, so renaming the class does not change it.
    ViewRegistry::Register<GuideView>("GuideView");
    TesselEngine::ComponentRegistry::Register<GuideViewComplete>("GuideViewComplete");
    TesselEngine::ComponentRegistry::Register<GuideTipAnim>("GuideTipAnim");
    TesselEngine::ComponentRegistry::Register<GuideFingerAnim>("GuideFingerAnim");
    TesselEngine::ComponentRegistry::Register<GuideClick>("GuideClick");
}
