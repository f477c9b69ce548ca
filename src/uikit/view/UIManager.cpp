/*
 * Takes a view from its template to the screen and off again: GetView finds or instantiates it,
 * ShowView places it by the settings on its ViewClass and starts its enter animation, and
 * CloseView hides it once the leave animation has ended. The public calls that need the helper
 * managers run Init first, so they work whether or not Awake has run. Update watches the screen
 * size and refits first the layout and then the camera when it changes. UIScale, UISize and
 * UIOrigin measure the UI area, with fallbacks for when its canvas or rectangle gives nothing
 * usable.
 */
#include "uikit/view/UIManager.h"

#include "core/res/ResManager.h"
#include "engine/base/Debug.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/platform/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "uikit/view/ContainerManager.h"
#include "uikit/view/LayerManager.h"
#include "uikit/view/UIAnimManager.h"
#include "uikit/view/ViewClass.h"

using TesselEngine::GameObject;
using TesselEngine::RectTransform;
using TesselEngine::Screen;
using TesselEngine::Vector2;
using TesselEngine::Vector3;

// Constructor and destructor are defined here because the header only forward-declares
// LayerManager and UIAnimManager, and unique_ptr needs the complete types to delete them.
UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Awake() {
    Init();
}

// Set up on waking rather than at Start: scene code may open views in the frame the scene
// loads, before any Start has run.
void UIManager::Init() {
    if (m_inited) return;
    // The flag is set before the work, so later calls from Awake or a public method return at once
    // and do not replace the layer manager and its lists.
    m_inited = true;
    rect = RectTransform::From(transform());
    m_ContainerManager = gameObject()->GetComponentInChildren<ContainerManager>(true);
    m_LayerManager = std::make_unique<LayerManager>();
    m_UIAnimManager = std::make_unique<UIAnimManager>(this);
    if (GameObject* parent = gameObject()->parentObject()) {
        m_UIRootCanvasScaler = parent->GetComponent<TesselEngine::CanvasScaler>();
        if (GameObject* cam = parent->FindChild("UICamera")) m_UICamera = cam->GetComponent<TesselEngine::Camera>();
    }
    m_viewCache.clear();
    AdapterScreen();
    FitCamera();
}

void UIManager::Update() {
    // AdapterScreen stores the size it worked with, so the refit runs once per change.
    if (Screen::width() != m_screenW || Screen::height() != m_screenH) {
        AdapterScreen();
        FitCamera();
    }
}

void UIManager::OnDestroy() {
    // The layer manager does the hiding, so this must come before it is reset.
    if (m_LayerManager) m_LayerManager->CloseAllView();
    m_LayerManager.reset();
    m_UIAnimManager.reset();
    m_viewCache.clear();
}

int UIManager::GetView(const std::string& viewPath, const std::string& viewName, GameObject*& view, bool isCache) {
    Init();
    view = nullptr;
    const std::string key = viewPath + "/" + viewName;
    if (auto it = m_viewCache.find(key); it != m_viewCache.end()) {
        // An entry can outlast its object. A view that is destroyed, or being destroyed, is
        // dropped and instantiated again below, and the call then returns 0 instead of 1.
        if (GameObject* live = it->second.get(); live && !live->destroying()) {
            view = live;
            return 1;
        }
        m_viewCache.erase(it);
    }
    auto asset = ResManager::Instance()->Load(viewPath, viewName, true);
    if (!asset || !asset->AsTemplate()) return -1;
    view = TesselEngine::Object::Instantiate(asset->AsTemplate());
    if (!view) return -1;
    if (isCache) m_viewCache[key] = view;
    return 0;
}

int UIManager::ShowView(GameObject* view) {
    Init();
    if (!view) return 0;
    auto* vc = view->GetComponent<ViewClass>();
    if (!vc) return 0;
    // Shown again while it was leaving: the leave (and the hide at its end) no longer applies.
    UIAnimManager::StopAnimations(vc);
    if (m_ContainerManager)
        m_ContainerManager->AddViewToContainer(view, vc->m_UIContainer);
    else
        ContainerManager::AddViewToContainer(view, nullptr);
    // A cached view shown again comes in front of the views of its layer opened since it was
    // last up; behind them it could be neither seen nor pressed, and the pop-up queue would wait
    // on it for ever.
    view->transform()->SetAsLastSibling();
    const int result = m_LayerManager->AddViewToLayer(view, vc->m_UILayer, vc->m_SingleShow, true);
    m_UIAnimManager->PlayAnimInScreen(vc, kShowAnimTime);
    // Activation comes last, so the hooks that run when the view becomes active find it already in
    // its container and layer.
    view->SetActive(true);
    return result;
}

bool UIManager::CloseView(GameObject* view) {
    Init();
    if (!view) return true;
    TesselEngine::ObjectRef<GameObject> ref(view);
    TesselEngine::ObjectRef<UIManager> self(this);
    // The callback can run half a second later, when the view or this manager may be gone. It
    // therefore holds checked references instead of raw pointers, does nothing for a destroyed
    // view, and just hides the view when no layer manager is left to unlist it.
    m_UIAnimManager->PlayAnimOutScreen(
        view,
        [ref, self] {
            UIManager* m = self.get();
            GameObject* v = ref.get();
            if (!v || v->destroying()) return;
            if (m && m->m_LayerManager)
                m->m_LayerManager->CloseViewFromLayer(v);
            else
                v->SetActive(false);
        },
        kCloseAnimTime);
    return true;
}

bool UIManager::CloseAllView(bool isClearCache) {
    Init();
    m_LayerManager->CloseAllView();
    if (isClearCache) m_viewCache.clear();
    return true;
}

bool UIManager::CloseOtherSceneView(UISceneType uISceneType) {
    Init();
    return m_LayerManager->CloseOtherViewFormSceneType(uISceneType);
}

TesselEngine::Transform* UIManager::GetContainerTf(UIContainerType container) const {
    return m_ContainerManager ? m_ContainerManager->ChooseContainer(container) : nullptr;
}

RectTransform* UIManager::Rect() const {
    return rect.get();
}

TesselEngine::Camera* UIManager::UICamera() const {
    return m_UICamera.get();
}

bool UIManager::IsLiuHaiDevice(int w, int h) {
    // The match is exact and portrait only: 2436 x 1125 does not count as notched.
    return (w == 1125 && h == 2436) || (w == 828 && h == 1792) || (w == 1242 && h == 2688);
}

bool UIManager::IsLiuHaiDevice() {
    return IsLiuHaiDevice(Screen::width(), Screen::height());
}

void UIManager::AdapterScreen() {
    m_screenW = Screen::width();
    m_screenH = Screen::height();
    GameObject* root = gameObject();
    if (!root) return;
    const float W = static_cast<float>(m_screenW), H = static_cast<float>(m_screenH);
    GameObject* leftMask = root->FindChild("AdapterMask/LeftMask");
    GameObject* rightMask = root->FindChild("AdapterMask/RightMask");
    GameObject* topMask = root->FindChild("AdapterMask/LiuhaiMask");
    RectTransform* container = nullptr;
    if (GameObject* c = root->FindChild("Container")) container = RectTransform::From(c->transform());

    // A window may change size at any time: each run starts from the unadapted layout, so a
    // mask that is no longer needed goes away again.
    Vector2 size{0.0f, 0.0f};
    Vector2 anchored{0.0f, 0.0f};
    const bool wide = W / 1080.0f > H / 1920.0f;
    if (wide) {
        // The width left over beyond 1080 once the height is scaled to 1920. A 1920 x 1080 window
        // gives 1920 / 0.5625 - 1080, about 2333, so each mask is about 1167 wide and the
        // container gives up the full 2333.
        const float a = W / (H / 1920.0f) - 1080.0f;
        for (GameObject* m : {leftMask, rightMask}) {
            if (!m) continue;
            m->SetActive(true);
            if (auto* rt = RectTransform::From(m->transform())) rt->SetSizeDelta({a * 0.5f, 0.0f});
        }
        size.x = -a;
    } else {
        for (GameObject* m : {leftMask, rightMask})
            if (m) m->SetActive(false);
    }
    if (IsLiuHaiDevice(m_screenW, m_screenH)) {
        if (topMask) {
            topMask->SetActive(true);
            if (auto* rt = RectTransform::From(topMask->transform())) rt->SetSizeDelta({0.0f, 88.0f});
        }
        size.y = -88.0f;
        // The shift is half the height taken off, so with a centred pivot the top edge drops by 88
        // and the bottom edge stays put. The three notched sizes are all narrower than 9:16, so
        // size.x is still 0 here.
        anchored = {0.0f, -44.0f};
    } else if (topMask) {
        topMask->SetActive(false);
    }
    if (container) {
        container->SetSizeDelta(size);
        container->SetAnchoredPosition(anchored);
    }
}

void UIManager::FitCamera() {
    TesselEngine::Camera* cam = m_UICamera.get();
    if (!cam) return;
    // Screen pixels are the UI's world units: the camera shows exactly the screen's rectangle.
    const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
    cam->SetOrthographic(true);
    // Orthographic size is half the visible height. A 1080 x 1920 screen gives 960 and a camera at
    // (540, 960), which puts the world origin in the bottom left corner; z is kept.
    cam->SetOrthographicSize(H * 0.5f);
    const Vector3 p = cam->transform()->position();
    cam->transform()->SetPosition({W * 0.5f, H * 0.5f, p.z});
}

float UIManager::UIScale() const {
    if (GameObject* parent = gameObject() ? gameObject()->parentObject() : nullptr)
        if (auto* canvas = parent->GetComponent<TesselEngine::Canvas>()) {
            const float s = canvas->scaleFactor();
            if (s > 0.0f) return s;
        }
    if (auto* scaler = m_UIRootCanvasScaler.get()) return scaler->CurrentScaleFactor();
    return 1.0f;
}

Vector2 UIManager::UISize() const {
    if (RectTransform* rt = rect.get()) {
        const auto r = rt->rect();
        // An empty rectangle falls through to the screen size in UI units: 2160 pixels at scale 2
        // are 1080 units.
        if (r.width > 0.0f && r.height > 0.0f) return {r.width, r.height};
    }
    const float s = UIScale();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vector3 UIManager::UIOrigin() const {
    if (RectTransform* rt = rect.get()) {
        const auto c = rt->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their average is the centre whatever the
        // pivot: (0, 0) and (1080, 1920) give (540, 960), the point FitCamera centres on.
        return (c[0] + c[2]) * 0.5f;
    }
    return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f};
}

namespace {

// The reference is passed by value, so it lives in the routine across the wait; a view destroyed
// meanwhile reads as null and gets no call.
TesselEngine::Routine CallShowCompleteNextFrame(TesselEngine::ObjectRef<ViewClass> ref) {
    co_await TesselEngine::NextFrame{};
    if (ViewClass* vc = ref.get()) vc->OnShowComplete();
}

}  // namespace

void UIManager::DelayOnShowComplete(ViewClass* viewclass) {
    if (!viewclass) return;
    // While the manager is inactive the OnShowComplete call is dropped, not postponed.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(CallShowCompleteNextFrame(TesselEngine::ObjectRef<ViewClass>(viewclass)));
}

// Counts live views only; entries of destroyed ones stay in the map until GetView asks for their
// key or the cache is cleared.
size_t UIManager::CacheCount() const {
    size_t n = 0;
    for (const auto& [k, v] : m_viewCache)
        if (v) ++n;
    return n;
}
