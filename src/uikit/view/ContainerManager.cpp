/*
 * Finds the screen containers by child path and places views in them. Resolve looks a container up
 * on first use and caches it; ChooseContainer and the enum overload of AddViewToContainer go
 * through it. The static overload does the actual parenting and clears what an earlier animation
 * or parent left in the placement.
 */
#include "uikit/view/ContainerManager.h"

#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "uikit/view/ViewClass.h"

using TesselEngine::GameObject;
using TesselEngine::Transform;

GameObject* ContainerManager::Resolve(int index) const {
    if (index < 0 || index >= 5) return nullptr;
    // An empty entry is looked up again at each call, so a container that appears later is still
    // found.
    if (!m_Containers[index] && gameObject()) m_Containers[index] = gameObject()->FindChild(m_Paths[index]);
    return m_Containers[index].get();
}

Transform* ContainerManager::ChooseContainer(UIContainerType container) const {
    GameObject* g = Resolve(static_cast<int>(container));
    return g ? g->transform() : nullptr;
}

void ContainerManager::SetContainer(UIContainerType container, GameObject* go) {
    const int i = static_cast<int>(container);
    // Setting null makes the next Resolve fall back to the path lookup.
    if (i >= 0 && i < 5) m_Containers[i] = go;
}

void ContainerManager::AddViewToContainer(GameObject* view, UIContainerType container) const {
    AddViewToContainer(view, ChooseContainer(container));
}

namespace {

void ResetPlacement(Transform& t) {
    if (auto* rt = TesselEngine::RectTransform::From(&t)) {
        // A rectangle keeps its anchors: it sits on its anchor point (filling its container when
        // stretched) rather than at the container's centre.
        rt->SetSizeDelta({0.0f, 0.0f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
        // Read after the anchored position is set: x and y are what the anchors gave and must
        // stay, and only the depth is cleared.
        const TesselEngine::Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, p.y, 0.0f});
    } else {
        t.SetLocalPosition(TesselEngine::Vector3(0.0f));
    }
    t.SetLocalScale(TesselEngine::Vector3(1.0f));
    t.SetLocalRotation(TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

void ContainerManager::AddViewToContainer(GameObject* view, Transform* containerTf) {
    if (!view) return;
    // Without a container the view keeps its parent (a UI root without containers).
    if (containerTf && view->transform()->parent() != containerTf) view->transform()->SetParent(containerTf, false);
    ResetPlacement(*view->transform());
    if (auto* vc = view->GetComponent<ViewClass>()) {
        // When the part is the view itself it is skipped, since a zero local position would
        // overwrite the anchored placement just made.
        if (GameObject* part = vc->UIAnimGo(); part && part != view) {
            part->transform()->SetLocalPosition(TesselEngine::Vector3(0.0f));
            part->transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
            part->transform()->SetLocalRotation(TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
}

void ContainerManager::ReadProperties(const nlohmann::json& props) {
    const char* keys[5] = {"Top", "Left", "Center", "Right", "Botoom"};
    // The order of the keys must match the values of UIContainerType, which Resolve uses as
    // indices. The last key is read as "Botoom", though the default path of that slot is "Bottom".
    for (int i = 0; i < 5; ++i) TesselEngine::UiJson::Read(props, keys[i], m_Paths[i]);
}
