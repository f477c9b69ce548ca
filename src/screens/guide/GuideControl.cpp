/*
 * Runs one tutorial step from show to close. Enabling binds a message handler and hands the step
 * row from the parameter board to the view; once the view has shown, the click target is raised
 * above the mask and given the finger; the show-over message closes the view. Sorting changes made
 * to the target are remembered in object references, and DropOwnCanvas undoes them both from Close
 * and on disabling.
 */
#include "screens/guide/GuideControl.h"

#include <any>
#include <exception>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/view/UIManager.h"

using Nq::Game::Data::GuideBaseInfo;

const MessageHandlerTable& GuideControl::BindProcesser::GetMessageHandlers() const {
    // Built once, on the first call, and shared by all handlers, so it holds a member pointer and
    // not an object.
    static const MessageHandlerTable table = [] {
        MessageHandlerTable t("GuideControl+BindProcesser");
        t.On(GameMessageDefine::Guide_Message_Show_Over_Msg, "ReceiveMessageGuideMessageShoeOverMsg",
             &BindProcesser::ReceiveMessageGuideMessageShoeOverMsg);
        return t;
    }();
    return table;
}

void GuideControl::BindProcesser::ReceiveMessageGuideMessageShoeOverMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    if (m_control) m_control->Close();
}

GuideControl::~GuideControl() {
    // The handler is shared and may outlive this controller; with m_control null, isBindValid
    // turns false and a late message no longer calls Close.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
}

void GuideControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    m_BindProcesser = std::make_shared<BindProcesser>(this);
    if (GameMain* main = GameMain::Instance()) m_BindID = main->bindToMessage(m_BindProcesser);
    // A row left from an earlier showing must not be applied when the board has none.
    guideBaseInfo.reset();
    const std::any board = PlayerprefsMg::Get(PlayerprefsStr::GUIDE_INFO);
    // The pointer form of any_cast yields null for an empty or differently typed value instead of
    // throwing, so both cases end in the warning below.
    const auto* dic = std::any_cast<PlayerprefsDic>(&board);
    if (dic)
        if (auto row = PlayerprefsMg::Entry<std::shared_ptr<GuideBaseInfo>>(*dic, "GuideBaseInfo"))
            guideBaseInfo = *row;
    if (!guideBaseInfo) {
        TesselEngine::Debug::LogWarning(std::string("获取引导格式失败") +
                                        (dic ? "no step row under GuideBaseInfo" : "no GUIDE_INFO on the board"));
        Close();
        return;
    }
    GetInterface()->SetGuideInfo(*guideBaseInfo);
}

void GuideControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    if (m_BindID != 0)
        if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>()) main->unbindToMessage(m_BindID);
    m_BindID = 0;
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    m_BindProcesser.reset();
    DropOwnCanvas();
}

void GuideControl::onViewShowComplete() {
    if (!guideBaseInfo) return;
    {
        // The tip stands clear of what the step shows above the mask.
        std::vector<TesselEngine::RectTransform*> lifted;
        // A copy, so that adding ClickPath leaves the shared row's own list unchanged.
        std::vector<std::string> paths = guideBaseInfo->HighLightPathList;
        paths.push_back(guideBaseInfo->ClickPath);
        for (const std::string& path : paths)
            if (TesselEngine::GameObject* go = path.empty() ? nullptr : TesselEngine::GameObject::Find(path))
                if (auto* r = go->GetComponent<TesselEngine::RectTransform>()) lifted.push_back(r);
        GetInterface()->KeepTipClearOf(lifted);
    }
    if (guideBaseInfo->ClickPath.empty()) return;
    TesselEngine::GameObject* target = TesselEngine::GameObject::Find(guideBaseInfo->ClickPath);
    if (!target) {
        TesselEngine::Debug::LogWarning("空物体引用->" + guideBaseInfo->ClickPath);
        return;
    }
    if (!target->GetComponent<TesselEngine::RectTransform>()) return;
    auto* canvas = target->GetComponent<TesselEngine::Canvas>();
    if (!canvas) {
        // A click target the step did not lift: it gets its own canvas all the same, or the mask
        // would cover it; the view takes it off again when the step ends.
        canvas = target->AddComponent<TesselEngine::Canvas>();
        m_addedCanvas = canvas;
        // Recorded only when added here, so DropOwnCanvas never destroys a raycaster the target
        // already had.
        if (!target->GetComponent<TesselEngine::GraphicRaycaster>())
            m_addedRaycaster = target->AddComponent<TesselEngine::GraphicRaycaster>();
    }
    if (canvas) {
        // Saves the sorting once. On a second call the canvas already stands at 1001, and saving
        // that would lose its earlier order, say 1000. A canvas added above is destroyed later, so
        // it has nothing to save.
        if (canvas != m_raisedCanvas.get() && canvas != m_addedCanvas.get()) {
            m_raisedCanvas = canvas;
            m_raisedOverride = canvas->overrideSorting();
            m_raisedOrder = canvas->sortingOrder();
        }
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kClickOrder);
    }
    GetInterface()->SetFinger(target->transform());
}

void GuideControl::DropOwnCanvas() {
    // A canvas of the target's own goes back to its sorting, unless someone changed it since.
    if (auto* c = m_raisedCanvas.get(); c && c->sortingOrder() == kClickOrder) {
        c->SetOverrideSorting(m_raisedOverride);
        c->SetSortingOrder(m_raisedOrder);
    }
    m_raisedCanvas.reset();
    if (auto* r = m_addedRaycaster.get()) TesselEngine::Object::DestroyImmediate(r);
    if (auto* c = m_addedCanvas.get()) TesselEngine::Object::DestroyImmediate(c);
    m_addedRaycaster.reset();
    m_addedCanvas.reset();
}

void GuideControl::Close() {
    // Disabling the view runs this again without effect: the first call resets the references, so
    // the second finds nothing to undo.
    DropOwnCanvas();
    if (UIManager* ui = UIManager::Instance()) ui->CloseView(GetInterface()->GetView());
}
