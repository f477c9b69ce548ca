/*
 * Shortcuts over the widget tree and the window services that put up with missing parts. A lookup
 * that finds no object, component or manager does nothing or gives back null, false or a plain
 * fallback, so callers can chain them without checks: SetText goes through TextAt, and the child
 * form of SetActive ends in the one that takes the object.
 */
#include "world/common/WindowTools.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/effect/AnimPlayManager.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/toast/ToastManager.h"
#include "engine/object/Object.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewClass.h"

std::string WindowTools::Text(int id) {
    LanguageManager* lang = LanguageManager::Instance();
    return lang ? lang->GetTextInfo(id) : std::to_string(id);
}

std::string WindowTools::Text(const std::string& id) {
    LanguageManager* lang = LanguageManager::Instance();
    return lang ? lang->GetTextInfo(id) : id;
}

void WindowTools::Toast(int textId) {
    if (ToastManager* toast = ToastManager::Instance()) toast->ShowToast(Text(textId));
}

void WindowTools::SetActive(TesselEngine::GameObject* go, bool active) {
    // Only a real change is passed on, so a call repeated each frame sets nothing again.
    if (go && go->activeSelf() != active) go->SetActive(active);
}

void WindowTools::SetActive(TesselEngine::GameObject* root, std::string_view child, bool active) {
    if (root) SetActive(root->FindChild(child), active);
}

TesselEngine::Text* WindowTools::TextAt(TesselEngine::GameObject* root, std::string_view child) {
    // An empty child name means the root itself.
    TesselEngine::GameObject* g = root ? (child.empty() ? root : root->FindChild(child)) : nullptr;
    return g ? g->GetComponent<TesselEngine::Text>() : nullptr;
}

TesselEngine::Button* WindowTools::ButtonAt(TesselEngine::GameObject* root, std::string_view child) {
    TesselEngine::GameObject* g = root ? (child.empty() ? root : root->FindChild(child)) : nullptr;
    return g ? g->GetComponent<TesselEngine::Button>() : nullptr;
}

void WindowTools::SetText(TesselEngine::GameObject* root, std::string_view child, const std::string& value) {
    if (TesselEngine::Text* t = TextAt(root, child)) t->SetText(value);
}

void WindowTools::PlayLihua() {
    if (AnimPlayManager* anim = AnimPlayManager::Instance())
        anim->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, "LihuaEffect", TesselEngine::Vector3(0, 0, 0), 3.0f, nullptr);
}

void WindowTools::CloseView(TesselEngine::GameObject* view) {
    if (!view) return;
    if (UIManager* ui = TesselEngine::Object::FindObjectOfType<UIManager>()) ui->CloseView(view);
}

bool WindowTools::IsOpen(TesselEngine::GameObject* view) {
    // An object being destroyed can still read as active, so that state is asked separately.
    if (!view || !view->activeInHierarchy() || view->destroying()) return false;
    const ViewClass* v = view->GetComponent<ViewClass>();
    // A view without a ViewClass has no leave state and counts as open.
    return !v || !v->IsLeaving();
}
