/*
 * Fills the view registry with GuideView and the component registry with four component types. The
 * strings are the lookup names, so a renamed class must keep its string for existing templates to
 * resolve.
 */
#include "screens/guide/GuideComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "screens/guide/GuideAnims.h"
#include "world/guide/GuideClick.h"
#include "screens/guide/GuideView.h"
#include "screens/guide/GuideViewComplete.h"
#include "uikit/view/ViewRegistry.h"

void GuideComponents::RegisterAll() {
    ViewRegistry::Register<GuideView>("GuideView");
    TesselEngine::ComponentRegistry::Register<GuideViewComplete>("GuideViewComplete");
    TesselEngine::ComponentRegistry::Register<GuideTipAnim>("GuideTipAnim");
    TesselEngine::ComponentRegistry::Register<GuideFingerAnim>("GuideFingerAnim");
    TesselEngine::ComponentRegistry::Register<GuideClick>("GuideClick");
}
