/*
 * Reparents a parentless tool root under the UI root; a null, already parented or identical object
 * is left as it is.
 */
#include "screens/debug/DebugUi.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace DebugUi {

void AttachToUiRoot(TesselEngine::GameObject* root) {
    if (!root || root->transform()->parent()) return;
    TesselEngine::GameObject* ui = TesselEngine::GameObject::Find("UIRoot");
    if (!ui || ui == root) return;
    root->transform()->SetParent(ui->transform(), false);
}

}  // namespace DebugUi
