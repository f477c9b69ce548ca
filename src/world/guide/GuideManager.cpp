/*
 * Runs the tutorial one step at a time. StartGuide checks a request against the player's record,
 * then keeps it for later or starts a coroutine that waits for a free screen; OpenGuide shows the
 * view, hooks the press on the target and lifts the highlighted objects. The press, tap or timer
 * ends in GuideComplete, which unhooks, posts the closing message, moves the record on and starts
 * the next step. isGuiding covers the waits and the open step, while curGuideBaseInfo is set only
 * for the open one. LateUpdate retries kept requests and drops a step whose target has gone.
 */
#include "world/guide/GuideManager.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <exception>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/DataEnums.h"
#include "data/tables/GuideData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "data/tables/ParamsData.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/MeshRenderer.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "world/guide/GuideClick.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/view/TagLayerDefine.h"
#include "uikit/view/UIContainerType.h"
#include "uikit/view/UILayerType.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewClass.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"
#include "world/common/IPublicityMask.h"

using namespace Nq::Game::Data;
using TesselEngine::Debug;
using TesselEngine::GameObject;

namespace {

// Off until SetTutorialOn(true). It must be on before the manager is enabled, because OnEnable
// otherwise returns without binding or resuming, and a later switch alone does neither.
bool g_tutorialOn = false;

constexpr const char* kGuideViewPath = "Prefab/UI/CommonView";
constexpr const char* kGuideViewName = "GuideView";
constexpr const char* kLetterbox = "GameManager/MapManager/Maps/Map_1_1(Clone)/MapModel/Letterbox";
// The step that pays the ant team, and the team it brings to branch 1.
constexpr int kAntTeamStep = 22;
constexpr int kAntTeamTime = 80;

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

bool IsUiClick(GameGuideType t) {
    return t == GameGuideType::GGT_UIClick || t == GameGuideType::GGT_UIClickAndObjectHighLight;
}

// Every object of the subtree, the root first.
void Collect(GameObject* go, std::vector<GameObject*>& out) {
    if (!go) return;
    out.push_back(go);
    TesselEngine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i)->gameObject(), out);
}

// A window, dialog or tip of the centre container is up (any shown view above the function layer).
bool CentreWindowShown() {
    UIManager* ui = UIManager::Instance();
    TesselEngine::Transform* centre = ui ? ui->GetContainerTf(UIContainerType::UICT_Center) : nullptr;
    if (!centre) return false;
    // Asked every frame while a step waits: the walk stops at the first such view.
    auto shown = [](auto& self, const GameObject* g) -> bool {
        // A hidden object hides its whole subtree, so the walk need not go below it.
        if (!g->activeInHierarchy()) return false;
        for (size_t i = 0; i < g->componentCount(); ++i) {
            const TesselEngine::Component* c = g->GetComponentAt(i);
            if (c->destroying()) continue;
            if (const auto* v = dynamic_cast<const ViewClass*>(c);
                v && v->isActiveAndEnabled() && static_cast<int>(v->m_UILayer) > static_cast<int>(UILayerType::UILT_Function))
                return true;
        }
        const TesselEngine::Transform* t = g->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (self(self, t->GetChild(i)->gameObject())) return true;
        return false;
    };
    // A lambda cannot name itself, so it is handed to itself as the first argument for the
    // recursion.
    return shown(shown, centre->gameObject());
}

bool PopQueueBusy() {
    WindowManager* wm = TesselEngine::Object::FindObjectOfType<WindowManager>();
    // A missing window manager counts as idle, so a waiting step goes on.
    return wm && !wm->IsShowActOver();
}

bool PublicityMaskShown() {
    GameObject* go = GameObject::Find("MainView(Clone)");
    IPublicityMask* main = go ? go->GetComponent<IPublicityMask>() : nullptr;
    return main && main->GetMaskActive();
}

}  // namespace

// --- the switch ---

void GuideManager::SetTutorialOn(bool on) { g_tutorialOn = on; }
bool GuideManager::IsTutorialOn() { return g_tutorialOn; }

// --- the bus ---

const MessageHandlerTable& GuideManager::BindProcesser::GetMessageHandlers() const {
    static const MessageHandlerTable table = [] {
        MessageHandlerTable t("GuideManager+BindProcesser");
        t.On(GameMessageDefine::Guide_Message_Show_Over_Msg, "ReceiveMessageGuideMessageShoeOverMsg",
             &BindProcesser::ReceiveMessageGuideMessageShoeOverMsg);
        return t;
    }();
    return table;
}

void GuideManager::BindProcesser::ReceiveMessageGuideMessageShoeOverMsg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    // GuideComplete posts this message, so its highlights come back through here; DropOpenStep
    // posts none and calls RestoreHighlights itself.
    if (m_owner) m_owner->RestoreHighlights();
}

void GuideManager::Post(int what, int arg1, std::any obj) {
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(what, arg1, std::move(obj)));
}

// --- life cycle ---

GuideManager::GuideManager() = default;

GuideManager::~GuideManager() {
    // The receiver is shared and can outlive the manager; without an owner it only logs.
    if (m_BindProcesser) m_BindProcesser->m_owner = nullptr;
}

void GuideManager::Awake() {
    isGuiding = false;
    if (GameObject* cam = gameObject()->FindChild("Camera")) {
        camera_Guide = cam->GetComponent<TesselEngine::Camera>();
        cam->SetActive(false);
    }
    if (GameObject* finger = gameObject()->FindChild("Finger")) {
        go_Finger = finger;
        finger->SetActive(false);
    }
}

void GuideManager::OnEnable() {
    if (!IsTutorialOn()) return;
    if (m_BindProcesser) m_BindProcesser->m_owner = nullptr;
    // Bound before Resume, so that the receiver already listens when the first step completes and
    // its highlights must be restored.
    m_BindProcesser = std::make_shared<BindProcesser>(this);
    if (GameMain* main = GameMain::Instance()) m_BindID = main->bindToMessage(m_BindProcesser);
    Resume();
}

void GuideManager::OnDisable() {
    if (m_BindID != 0)
        if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>()) main->unbindToMessage(m_BindID);
    m_BindID = 0;
    if (m_BindProcesser) m_BindProcesser->m_owner = nullptr;
    m_BindProcesser.reset();
    // Ends the waits, the step timers and the once-a-second loop, which the next OnEnable would
    // otherwise start a second time.
    StopAllCoroutines();
}

void GuideManager::AskKeptGuide() {
    if (isGuiding || m_keptGuides.empty() || !IsTutorialOn()) return;
    auto info = FetchUserInfo();
    if (!info) return;
    auto& table = ModelDataRoot::Instance().GetData<GuideData>();
    for (size_t i = 0; i < m_keptGuides.size(); ++i) {
        const int id = m_keptGuides[i];
        const GuideBaseInfo* row = table.GetGuideBaseInfo(id);
        // Still ahead, so it stays kept. A kept step of chapter 31 waits while the player is at
        // 21, is started at 31, and is forgotten without a start at 41.
        if (row && !info->isEndGuide && !Holds(info->GuideList, id) && row->GuideValue > info->GuideValue) continue;
        // Its chapter has come (or passed, or the step is done): asked once more, then forgotten.
        m_keptGuides.erase(m_keptGuides.begin() + static_cast<std::ptrdiff_t>(i));
        if (row && row->GuideValue == info->GuideValue) {
            StartGuide(id, nullptr);
            return;
        }
        // The erase moved the next entry to this index. At i = 0 the unsigned value wraps to its
        // maximum and the loop's ++i brings it back to 0, which is well defined.
        --i;
    }
}

void GuideManager::LateUpdate() {
    AskKeptGuide();
    // An open step whose target has gone (a stone dug away, a window closed under it) can never be
    // pressed: it is dropped as one whose target was not found, so the tutorial does not hang on it.
    if (curGuideBaseInfo && m_targetHooked && !m_target.get()) DropOpenStep();
    // The guide camera stands where the main camera stands, so lifted objects are drawn in place.
    TesselEngine::Camera* guide = camera_Guide.get();
    if (!guide || !guide->gameObject()->activeInHierarchy()) return;
    TesselEngine::Camera* main = TesselEngine::Camera::main();
    if (!main || main == guide) return;
    guide->transform()->SetPositionAndRotation(main->transform()->position(), main->transform()->rotation());
    guide->SetOrthographic(main->orthographic());
    guide->SetFieldOfView(main->fieldOfView());
    guide->SetOrthographicSize(main->orthographicSize());
}

// --- records ---

void GuideManager::Remember(std::vector<int>& list, int id) {
    // A bounded history: past kRequestRecord entries the oldest, at the front, goes.
    list.push_back(id);
    if (list.size() > kRequestRecord) list.erase(list.begin());
}

std::shared_ptr<UserInfo> GuideManager::FetchUserInfo() {
    // The member is replaced on each fetch, and SaveUserInfo writes whatever was fetched last;
    // after a null result a save does nothing.
    userInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    return userInfo;
}

void GuideManager::SaveUserInfo() {
    if (userInfo) UserDataRoot::Instance().GetData<UserData>().UpdateInfo(userInfo, -1);
}

// --- requests ---

void GuideManager::StartGuide(int guideId, std::function<void()> forwardAction) {
    if (guideId < 0) {
        StartDiscreteGuide(guideId, std::move(forwardAction));
        return;
    }
    // Recorded even when the tutorial is off or the request is refused below.
    Remember(startedGuides, guideId);
    if (!IsTutorialOn()) return;
    auto info = FetchUserInfo();
    const GuideBaseInfo* row = ModelDataRoot::Instance().GetData<GuideData>().GetGuideBaseInfo(guideId);
    if (!row) {
        Debug::LogError("空引导信息");
        return;
    }
    if (!info || info->isEndGuide || Holds(info->GuideList, row->GuideId)) return;
    if (isGuiding || row->GuideValue > info->GuideValue) {
        // A hook that fires while another step runs, or before its chapter is reached, may never
        // fire again (room 1 finishes building once): it is kept and asked again once the tutorial
        // is free and its chapter has come.
        if (!Holds(m_keptGuides, guideId) && row->GuideValue >= info->GuideValue) m_keptGuides.push_back(guideId);
        // Only the id is kept: the forwardAction is dropped, and a later start from the list
        // passes none.
        return;
    }
    if (row->GuideValue != info->GuideValue) return;
    Debug::Log("开始引导" + std::to_string(guideId));
    // Set before the waits begin, so a second request in the meantime is not started beside this
    // one.
    isGuiding = true;
    StartCoroutine(StartGuideDelay_IE(*row, std::move(forwardAction)));
}

bool GuideManager::StartDiscreteGuide(int guideId, std::function<void()> forwardAction) {
    Remember(startedGuides, guideId);
    if (!IsTutorialOn()) return false;
    auto info = FetchUserInfo();
    const GuideBaseInfo* row = ModelDataRoot::Instance().GetData<GuideData>().GetGuideBaseInfo(guideId);
    if (!row) {
        Debug::LogError("空引导信息");
        return false;
    }
    // Neither the chapter nor isEndGuide is tested here, so such a step can run at any point of
    // the tutorial. A refused request is not kept; the false result is the only sign of it.
    if (!info || isGuiding || Holds(info->GuideList, guideId)) return false;
    Debug::Log("开始离散引导" + std::to_string(guideId));
    isGuiding = true;
    StartCoroutine(StartGuideDelay_IE(*row, std::move(forwardAction)));
    return true;
}

void GuideManager::SkipGuide(int guideId) {
    Remember(skippedGuides, guideId);
    // A step that is still waiting to open has no curGuideBaseInfo and is not skipped. An open one
    // completes as if pressed, with its chapter change and its follow-up step.
    if (isGuiding && curGuideBaseInfo && curGuideBaseInfo->GuideId == guideId) GuideComplete();
}

// The waits before a step opens; each is a frame-by-frame loop.
TesselEngine::Routine GuideManager::StartGuideDelay_IE(GuideBaseInfo row, std::function<void()> forwardAction) {
    // The row and the action are taken by value, so they live in the coroutine's frame across the
    // waits. A Delay of zero or less skips this loop.
    for (float left = std::max(0.0f, row.Delay); left > 0.0f; left -= TesselEngine::Time::deltaTime())
        co_await TesselEngine::NextFrame{};
    if (row.GuideId == GuideDefine::Publicity)
        Post(GameMessageDefine::MainViewButtonShowMsg, 0, std::any(std::string("Publicity")));
    // Runs before the checks below, so a window that the action opens is waited for as well.
    if (forwardAction) forwardAction();
    co_await TesselEngine::EndOfFrame{};
    if (!Holds(ingoreViewList, row.GuideId))
        while (CentreWindowShown()) co_await TesselEngine::NextFrame{};
    if (!Holds(ingorePopList, row.GuideId))
        while (PopQueueBusy()) co_await TesselEngine::NextFrame{};
    if (row.GuideValue != GuideDefine::Publicity)
        while (PublicityMaskShown()) co_await TesselEngine::NextFrame{};
    if (row.TipType == static_cast<int>(MainMenuViewTipType::Main) && GameGlobal::IntoUISceneType != UISceneType::Main) {
        // Ask for the Main tab, then give its switch (the highlight's move, then the tab's views)
        // a bounded time to bring the step's target up.
        Post(GameMessageDefine::Main_Menu_Change_Msg, 0, std::any(MainMenuViewTipType::Main));
        co_await TesselEngine::NextFrame{};
        for (float waited = 0.0f; waited < kMainTabWait; waited += TesselEngine::Time::deltaTime()) {
            const bool onMain = GameGlobal::IntoUISceneType == UISceneType::Main;
            const bool targetShown = row.ClickPath.empty() || row.GameGuideType == GameGuideType::GGT_Null ||
                                     row.GameGuideType == GameGuideType::GGT_Delay || GameObject::Find(row.ClickPath);
            // When the time runs out the step is opened anyway, and OpenGuide drops it if its
            // target is still missing.
            if (onMain && targetShown) break;
            co_await TesselEngine::NextFrame{};
        }
    }
    OpenGuide(row);
}

// --- opening a step ---

void GuideManager::DropOpenStep() {
    // Read first, since FailOpen clears the step. A dropped step is not entered in GuideList, so
    // it can be asked for again.
    const int guideId = curGuideBaseInfo ? curGuideBaseInfo->GuideId : 0;
    if (GuideClick* click = guideClick.get()) TesselEngine::Object::DestroyImmediate(click);
    guideClick.reset();
    m_trigger.reset();
    m_triggerEntry = -1;
    RestoreHighlights();
    GameObject* view = nullptr;
    if (UIManager* ui = UIManager::Instance()) ui->GetView(kGuideViewPath, kGuideViewName, view, true);
    FailOpen(view, "空引导点击物中断", guideId);
}

void GuideManager::FailOpen(GameObject* view, const std::string& warning, int guideId) {
    // While this flag is set no other step can start, so a failed step has to release it.
    isGuiding = false;
    m_targetHooked = false;
    curGuideBaseInfo.reset();
    m_target.reset();
    if (view)
        if (UIManager* ui = UIManager::Instance()) ui->CloseView(view);
    Debug::LogWarning(warning + std::to_string(guideId));
}

void GuideManager::OpenGuide(const GuideBaseInfo& row) {
    try {
        // A private copy, because PointClick counts ClickNum down on it and the table's row must
        // keep its number for the next run.
        curGuideBaseInfo = std::make_shared<GuideBaseInfo>(CommonTool::CloneBySerializable(row));
    } catch (const std::exception&) {
        curGuideBaseInfo = std::make_shared<GuideBaseInfo>(row);  // a plain copy is as deep
    }
    isGuiding = true;
    PlayerprefsMg::Set(PlayerprefsStr::GUIDE_INFO,
                       PlayerprefsDic{{"GuideBaseInfo", std::make_shared<GuideBaseInfo>(row)}});
    UIManager* ui = UIManager::Instance();
    GameObject* view = nullptr;
    if (!ui || ui->GetView(kGuideViewPath, kGuideViewName, view, true) < 0 || !view) {
        FailOpen(nullptr, "空引导UI面板中断", row.GuideId);
        return;
    }
    ui->ShowView(view);
    const GameGuideType kind = row.GameGuideType;
    GameObject* target = nullptr;
    if (kind != GameGuideType::GGT_Null && kind != GameGuideType::GGT_Delay) {
        target = row.ClickPath.empty() ? nullptr : GameObject::Find(row.ClickPath);
        if (!target) {
            FailOpen(view, "空引导点击物中断", row.GuideId);
            return;
        }
    }
    // With 2 ants or more the step is entered as done and closed at once, and that entry also ends
    // DiscreteGuide1_IE; with 1 ant it goes on as usual.
    if (row.GuideId == GuideDefine::Hire) {
        auto ants = UserDataRoot::Instance().GetData<UserAllAntData>().GetInfo(1);
        if (ants && ants->CurTotalAntNum() >= 2) {
            auto info = FetchUserInfo();
            if (info && !Holds(info->GuideList, GuideDefine::Hire)) {
                info->GuideList.push_back(GuideDefine::Hire);
                SaveUserInfo();
            }
            FailOpen(view, "特殊离散引导中断", row.GuideId);
            return;
        }
    }
    m_target = target;
    // Tells a step that never had a target from one whose target was destroyed: m_target reads
    // null for both, but LateUpdate may drop only the second.
    m_targetHooked = target != nullptr;
    HookTarget(target);
    if (row.IsHighLight) LiftHighlights();
    // UI targets carry a RectTransform and get no finger here; for a world object it is placed 8
    // units from the target towards negative z.
    if (target && !target->GetComponent<TesselEngine::RectTransform>()) {
        if (GameObject* finger = go_Finger.get()) {
            finger->transform()->SetPosition(target->transform()->position() + TesselEngine::Vector3(0.0f, 0.0f, -8.0f));
            if (auto* anim = finger->GetComponentInChildren<TesselEngine::Animator>(true)) anim->SetSpeed(row.AnimationSpeed);
            finger->SetActive(true);
        }
    }
    if (kind == GameGuideType::GGT_ObjectHighLight && target)
        if (auto* cam = TesselEngine::Object::FindObjectOfType<Nq::Game::MapCameraControl>())
            cam->MovePositionAndDistance(
                Nq::Game::CameraFraming::UndergroundView(*cam, target->transform()->position() + TesselEngine::Vector3(0.0f, 5.0f, 0.0f), 13.0f),
                13.0f, 0.5f, 0.5f, nullptr);
    // Posted after the hook and the highlights are in place, so receivers meet a step that is
    // fully set up.
    Post(GameMessageDefine::Open_Game_Guide_Msg, 0, std::any(row));
    CommonTool::NormalGameRecord("GuideStep_{0}", row.GuideId);
}

void GuideManager::HookTarget(GameObject* target) {
    m_trigger.reset();
    m_triggerEntry = -1;
    isEventTrigger = false;
    const GameGuideType kind = curGuideBaseInfo->GameGuideType;
    if (IsUiClick(kind) && target) {
        auto* trigger = target->GetComponent<TesselEngine::EventTrigger>();
        // Remembers who owns the component: GuideComplete takes only the added entry off a trigger
        // that the target had before, and destroys one that was added here.
        isEventTrigger = trigger != nullptr;
        if (!trigger) trigger = target->AddComponent<TesselEngine::EventTrigger>();
        if (!trigger) return;
        TesselEngine::EventTrigger::Entry& entry = trigger->Add(TesselEngine::EventTriggerType::PointerClick);
        // The listener lives on the target and may outlast the manager, so it holds a reference
        // that then reads null instead of a raw pointer.
        TesselEngine::ObjectRef<GuideManager> self(this);
        entry.callback.AddListener([self](TesselEngine::PointerEventData& e) {
            if (GuideManager* g = self.get()) g->PointClick(e);
        });
        m_trigger = trigger;
        // The appended entry is the last one: a target with two entries of its own gives index 2.
        // GuideComplete erases by this index, so the order of the entries must hold while the step
        // is open.
        m_triggerEntry = static_cast<int>(trigger->triggers.size()) - 1;
    } else if (kind == GameGuideType::GGT_ObjectHighLight && target) {
        // GuideClick finds its object by a ray, which needs a collider; a rendered mesh without
        // one gets a mesh collider first.
        if (!target->GetComponent<TesselEngine::Collider>() && target->GetComponent<TesselEngine::MeshRenderer>())
            target->AddComponent<TesselEngine::MeshCollider>();
        GuideClick* click = target->AddComponent<GuideClick>();
        TesselEngine::ObjectRef<GuideManager> self(this);
        if (click)
            click->ClickEvent.AddListener([self] {
                if (GuideManager* g = self.get()) g->GuideComplete();
            });
        guideClick = click;
    } else if (kind == GameGuideType::GGT_Delay) {
        // For this kind ShowTip holds the seconds: "2.5" waits 2.5 s, and text that is no number
        // gives 0, for which the timer loop does not wait.
        StartCoroutine(DelayGuide_IE(static_cast<float>(std::atof(curGuideBaseInfo->ShowTip.c_str()))));
    }
}

void GuideManager::LiftHighlights() {
    for (const std::string& path : curGuideBaseInfo->HighLightPathList) {
        GameObject* go = path.empty() ? nullptr : GameObject::Find(path);
        if (!go) {
            Debug::LogWarning("空物体引用->" + path);
            continue;
        }
        if (go->GetComponent<TesselEngine::RectTransform>()) {
            UiLift lift;
            lift.go = go;
            auto* canvas = go->GetComponent<TesselEngine::Canvas>();
            if (canvas) {
                // Read before the override below, or the lift's own values would be saved as the
                // old ones.
                lift.overrideSorting = canvas->overrideSorting();
                lift.sortingOrder = canvas->sortingOrder();
            } else {
                canvas = go->AddComponent<TesselEngine::Canvas>();
                lift.addedCanvas = true;
            }
            if (canvas) {
                canvas->SetOverrideSorting(true);
                canvas->SetSortingOrder(kLiftOrder);
            }
            if (!go->GetComponent<TesselEngine::GraphicRaycaster>()) {
                go->AddComponent<TesselEngine::GraphicRaycaster>();
                lift.addedRaycaster = true;
            }
            m_uiLifts.push_back(lift);
        } else {
            std::vector<GameObject*> all;
            Collect(go, all);
            for (GameObject* g : all) {
                // Saved object by object, because parts of one subtree may lie on different
                // layers.
                tempLayerDic.emplace_back(g, g->layer());
                g->SetLayer(TagLayerDefine::Layer::Guide);
            }
            // Only lifted world objects need the guide camera; a step that lifts UI alone leaves
            // it off.
            if (TesselEngine::Camera* cam = camera_Guide.get()) cam->gameObject()->SetActive(true);
        }
        highLightList.emplace_back(go);
    }
}

// --- completing a step ---

void GuideManager::PointClick(TesselEngine::PointerEventData& /*data*/) {
    if (!curGuideBaseInfo) return;
    // A ClickNum of 3 completes on the third press, one of 0 or 1 on the first.
    curGuideBaseInfo->ClickNum -= 1;
    if (curGuideBaseInfo->ClickNum <= 0) GuideComplete();
}

TesselEngine::Routine GuideManager::DelayGuide_IE(float seconds) {
    if (!curGuideBaseInfo) co_return;
    // Kept for the comparison at the end: this step may be skipped and another opened while the
    // timer runs, and the old timer must not complete the new step.
    const int step = curGuideBaseInfo->GuideId;
    for (float left = seconds; left > 0.0f; left -= TesselEngine::Time::deltaTime()) co_await TesselEngine::NextFrame{};
    if (curGuideBaseInfo && curGuideBaseInfo->GuideId == step) GuideComplete();
}

void GuideManager::GuideComplete() {
    if (!curGuideBaseInfo) return;
    // Keeps the step alive after curGuideBaseInfo is cleared below. That clearing comes before the
    // posts, so a nested call from a receiver finds no open step and returns.
    std::shared_ptr<GuideBaseInfo> step = curGuideBaseInfo;
    // 1. The press hook off its target: the appended entry, or the component the step added.
    if (IsUiClick(step->GameGuideType)) {
        if (TesselEngine::EventTrigger* trigger = m_trigger.get()) {
            if (isEventTrigger) {
                auto& list = trigger->triggers;
                if (m_triggerEntry >= 0 && m_triggerEntry < static_cast<int>(list.size()))
                    list.erase(list.begin() + m_triggerEntry);
            } else {
                TesselEngine::Object::DestroyImmediate(trigger);
            }
        }
    }
    m_trigger.reset();
    m_triggerEntry = -1;
    // 2. The tap catcher.
    if (GuideClick* click = guideClick.get()) TesselEngine::Object::DestroyImmediate(click);
    guideClick.reset();
    // 3. The view closes and the lifted objects come back (the receivers run now).
    curGuideBaseInfo.reset();
    m_target.reset();
    m_targetHooked = false;
    Post(GameMessageDefine::Guide_Message_Show_Over_Msg, 0, std::any(*step));
    // 4. Step 22 brings the ant team to branch 1.
    if (step->GuideId == kAntTeamStep) {
        PlayerprefsDic team{{"ANT_TYPE", AntType::AntTeam},
                            {"ANT_NUM", ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam("super_ants1_num")},
                            {"DIG_ONCE_NUM", 1},
                            {"EFFECT_TIME", kAntTeamTime},
                            {"SOURCE_TYPE", 0}};
        Post(GameMessageDefine::Appera_Special_Type_Ant_N, 1, std::any(std::move(team)));
    }
    CommonTool::NormalGameRecord("GuideStep_{0}_Exit", step->GuideId);
    // Still true during the posts above, so a step requested by a receiver is not started in
    // between; released here, before the follow-up step is asked for.
    isGuiding = false;
    auto info = FetchUserInfo();
    if (!info) return;
    // The chapter moves first, because StartGuide starts only steps of the current one: with
    // EndGuideId 41 a next step of chapter 41 starts, while with the record still at 31 it would
    // only be kept.
    if (step->EndGuideId != 0) info->GuideValue = step->EndGuideId;
    if (step->NextGuideId != 0) StartGuide(step->NextGuideId, nullptr);
    info = FetchUserInfo();
    if (!info) return;
    // A step completed a second time is not entered twice.
    if (!Holds(info->GuideList, step->GuideId)) info->GuideList.push_back(step->GuideId);
    // A chapter value of 1000 or more ends the tutorial: from then on StartGuide refuses chapter
    // steps and Resume returns early, while StartDiscreteGuide does not look at the flag.
    if (info->GuideValue >= 1000) info->isEndGuide = true;
    SaveUserInfo();
}

void GuideManager::RestoreHighlights() {
    // Lifted UI elements lose what the lift gave them; a canvas of their own gets its sorting back.
    for (const UiLift& lift : m_uiLifts) {
        GameObject* go = lift.go.get();
        if (!go) continue;
        if (auto* r = go->GetComponent<TesselEngine::GraphicRaycaster>(); r && lift.addedRaycaster)
            TesselEngine::Object::DestroyImmediate(r);
        if (auto* c = go->GetComponent<TesselEngine::Canvas>()) {
            if (lift.addedCanvas) {
                TesselEngine::Object::DestroyImmediate(c);
            } else {
                c->SetOverrideSorting(lift.overrideSorting);
                c->SetSortingOrder(lift.sortingOrder);
            }
        }
    }
    // Emptied so that a second call has nothing left to restore and merely hides the camera and
    // the finger.
    m_uiLifts.clear();
    for (auto& [ref, layer] : tempLayerDic)
        if (GameObject* go = ref.get()) go->SetLayer(layer);
    if (TesselEngine::Camera* cam = camera_Guide.get()) cam->gameObject()->SetActive(false);
    tempLayerDic.clear();
    highLightList.clear();
    if (GameObject* finger = go_Finger.get()) finger->SetActive(false);
}

// --- resuming ---

bool GuideManager::RoomReadyForEngage() const {
    auto houses = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(1);
    if (!houses) return false;
    // One room in any status other than these three is enough; null entries are skipped. Without a
    // house record the answer is false, and Resume then starts no step for chapter 31.
    for (const auto& h : houses->GetHouseInfos(1))
        if (h && h->HouseStatus != UserHouseStatus::UHS_UnLock && h->HouseStatus != UserHouseStatus::UHS_DigComp &&
            h->HouseStatus != UserHouseStatus::UHS_Building)
            return true;
    return false;
}

void GuideManager::Resume() {
    auto info = FetchUserInfo();
    if (!info || info->isEndGuide) return;
    auto& list = info->GuideList;
    // Steps numbered from the current chapter up are forgotten, so an interrupted chapter can be
    // played again: at 31, a list of 21, 22, 31, 32 becomes 21, 22. Walking backwards keeps the
    // indexes still to be visited valid across the erase.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (list[i] >= info->GuideValue) list.erase(list.begin() + i);
    const int value = info->GuideValue;
    int step = 0;
    switch (value) {
    case 51: step = info->isPubblicityActive ? 52 : 51; break;
    case 31: step = RoomReadyForEngage() ? 31 : 0; break;
    case 41: step = 43; break;
    case 21: step = 21; break;
    case 71: {
        GameObject* box = GameObject::Find(kLetterbox);
        step = box && box->activeInHierarchy() ? 73 : 0;
        break;
    }
    case 91: {
        const auto& tabs = info->UnlockTipTypeList;
        step = std::find(tabs.begin(), tabs.end(), MainMenuViewTipType::Map) != tabs.end() ? 91 : 0;
        break;
    }
    case 81: step = 82; break;
    // Other chapters ending in 1 start at the step of the same number: 61 gives 61 unless
    // specialGuideList holds it, and 62 gives 0, which starts nothing.
    default: step = value % 10 == 1 && !Holds(specialGuideList, value) ? value : 0; break;
    }
    if (step != 0) StartGuide(step, nullptr);
    // Started for an unfinished tutorial even when no chapter step was chosen above.
    StartCoroutine(DiscreteGuide1_IE());
}

TesselEngine::Routine GuideManager::DiscreteGuide1_IE() {
    while (true) {
        for (float left = 1.0f; left > 0.0f; left -= TesselEngine::Time::deltaTime()) co_await TesselEngine::NextFrame{};
        auto res = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
        // Asked again each second while the gold is at least 10, so a request that could not start
        // because another step was running gets a new chance.
        if (res && res->Gold && *res->Gold >= NQ::Core::Num::IdleNum(10)) StartGuide(GuideDefine::Hire, nullptr);
        auto ants = UserDataRoot::Instance().GetData<UserAllAntData>().GetInfo(1);
        auto info = FetchUserInfo();
        // The loop ends once a second ant exists or the hiring step is recorded as done.
        if ((ants && ants->CurTotalAntNum() > 1) || (info && Holds(info->GuideList, GuideDefine::Hire))) co_return;
    }
}
