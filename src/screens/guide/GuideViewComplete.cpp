/*
 * Climbs two parents from its own object to reach the GuideView; if a parent or the view is
 * absent, nothing happens.
 */
#include "screens/guide/GuideViewComplete.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "screens/guide/GuideView.h"

void GuideViewComplete::OnGuideViewComplete() {
    TesselEngine::Transform* p = transform()->parent();
    p = p ? p->parent() : nullptr;
    if (GuideView* view = p ? p->gameObject()->GetComponent<GuideView>() : nullptr) view->OnShowComplete();
}
