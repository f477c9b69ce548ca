// The merge window's effect sequences: the merge of the three slots into a new ant, the arrival
// of a bought ant, the new-ant panel with its property reveal, and the new ant's flight to its
// place.
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/AntData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "windows/ants/AntWindowTexts.h"
#include "windows/ants/MergeAntView.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;
using TesselEngine::Vector3;

namespace {

// An index outside 0 to childCount - 1 gives null just as a null root does, so callers can ask for
// a fixed position without counting first. With four children, index 3 is the last one found and
// index 4 gives null.
GameObject* ChildOf(GameObject* root, int index) {
    if (!root || index < 0 || index >= root->transform()->childCount()) return nullptr;
    return root->transform()->GetChild(index)->gameObject();
}

}  // namespace

// This reads the panel's own flag, not that of its parents, so it can be true while the window
// around the panel is inactive.
bool MergeAntView::IsPanelShown() const {
    GameObject* p = go_MerageAntPanel.get();
    return p && p->activeSelf();
}

// Parenting with false drops the old world position, and the zero anchored position then puts the
// picture on the frame's anchor. The sprite is set before SetNativeSize because the size is taken
// from the sprite; the other way round the picture would keep the size of the previous ant.
void MergeAntView::PlaceAntInFrame(int level) {
    TesselEngine::Image* ant = img_Ant.get();
    GameObject* frame = go_Frame.get();
    if (!ant || !frame) return;
    ant->transform()->SetParent(frame->transform(), false);
    if (auto* rt = dynamic_cast<TesselEngine::RectTransform*>(ant->transform())) rt->SetAnchoredPosition({0.0f, 0.0f});
    ant->SetSprite(CommonTool::LoadSprite(kAntIconPath, level));
    ant->SetNativeSize();
    ant->gameObject()->SetActive(true);
}

// Passing true keeps the world position, so the picture does not jump when it leaves the frame and
// the later flight starts from where it was seen.
void MergeAntView::ReleaseAntToRoot() {
    if (TesselEngine::Image* ant = img_Ant.get()) ant->transform()->SetParent(transform(), true);
}

// The steps fall at 0 s (slot effects), 1.5 s (slots hidden), 2.5 s (boom and new ant) and 3.5 s
// (panel). After that the player sets the pace: OK closes the panel, the flight starts, and its
// end runs `action`. Until then `action` waits in m_pendingDone.
void MergeAntView::PlayMergeEffect(int mapId, int level, std::function<void()> action) {
    // This must come before m_pendingDone is assigned. It runs what the previous effect still
    // owes; called afterwards, it would run the new action before anything had played.
    FinishPendingEffect();
    WindowTools::SetActive(go_Mask.get(), true);
    m_pendingDone = std::move(action);
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    auto showSlotEffects = [this](bool show) {
        for (auto& img : mergeImageList)
            if (TesselEngine::Image* i = img.get()) {
                // Only hiding touches the slot image itself. Showing switches on just its first
                // child, the effect, and leaves the image as it was.
                if (!show) i->gameObject()->SetActive(false);
                WindowTools::SetActive(ChildOf(i->gameObject(), 0), show);
            }
    };
    auto open = [this, mapId, level] {
        WindowTools::SetActive(go_Boom.get(), false);
        ReleaseAntToRoot();
        ShowMergeAnt(mapId, level, [this] { FlyToFirstPlace(false, nullptr); });
        if (TesselEngine::Image* ant = img_Ant.get()) ant->gameObject()->SetActive(false);
    };
    // Without a tween manager there is no timeline, so the panel opens at once. The action still
    // runs after OK, because FlyToFirstPlace finishes directly in that case.
    if (!tm) {
        showSlotEffects(false);
        open();
        return;
    }
    sequence = tm->CreateSequence();
    sequence
        .AppendCallback([this, showSlotEffects] {
            // 1.
            showSlotEffects(true);
            WindowTools::SetActive(go_Effect.get(), true);
        })
        .AppendInterval(1.5f)
        .AppendCallback([showSlotEffects] { showSlotEffects(false); })  // 2.
        .AppendInterval(1.0f)
        .AppendCallback([this, level] {
            // 3.
            WindowTools::SetActive(go_Effect.get(), false);
            WindowTools::SetActive(go_Boom.get(), true);
            PlaceAntInFrame(level);
        })
        .AppendInterval(1.0f)
        .AppendCallback(open);  // 4.
    sequence.SetTarget(this, Watch());
}

// The bought ant shares the panel and flight with the merge but waits only 0.3 s first. Its flight
// passes true for hideAfter, so the picture disappears on landing, while the merge leaves it
// visible.
void MergeAntView::ShowHighAnt(int mapId, int level, std::function<void()> action) {
    FinishPendingEffect();
    m_pendingDone = std::move(action);
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    auto open = [this, mapId, level] {
        ReleaseAntToRoot();
        ShowMergeAnt(mapId, level, [this] { FlyToFirstPlace(true, nullptr); });
    };
    if (!tm) {
        PlaceAntInFrame(level);
        open();
        return;
    }
    sequence = tm->CreateSequence();
    sequence.AppendCallback([this, level] { PlaceAntInFrame(level); }).AppendInterval(0.3f).AppendCallback(open);
    sequence.SetTarget(this, Watch());
}

// This fills the one reused panel, grows the frame, and lets Show_IE reveal the rows and finally
// OK. `resume` runs only through OK; if FinishPendingEffect ends the effect earlier, `resume` is
// dropped and m_pendingDone is run there instead.
void MergeAntView::ShowMergeAnt(int mapId, int level, std::function<void()> resume) {
    using namespace Nq::Game::Data;
    GameObject* panel = go_MerageAntPanel.get();
    GameObject* grid = go_MerageAntGrid.get();
    GameObject* row = go_MerageAntItem.get();
    GameObject* ok = btn_MerageAntOK.get();
    // 1.
    const AntEntity* found = ModelDataRoot::Instance().GetData<AntData>().GetAntEntity(mapId, AntType::Normal, level);
    // The row is copied because the tween callback and the routine use it long after this call. An
    // unknown level gets a default entity and an empty name, and the panel still opens so the
    // effect can go on.
    AntEntity entity = found ? *found : AntEntity{};
    m_waitingForOK = true;
    // 3. The rows: one per property between the template and OK, all hidden until revealed.
    if (grid && row && ok) {
        // OK goes to the front so that trimming from the end can only remove rows; left last, it
        // would be the first child destroyed.
        ok->transform()->SetAsFirstSibling();
        // The two extra children are the template and OK. Three properties want five children,
        // which end up as template 0, rows 1 to 3 and OK 4. The trimming loop needs
        // DestroyImmediate, since it ends only when childCount really falls.
        const int want = static_cast<int>(entity.AntPropertysList.size()) + 2;
        while (grid->transform()->childCount() < want)
            if (!TesselEngine::Object::Instantiate(*row, grid->transform())) break;
        while (grid->transform()->childCount() > want)
            TesselEngine::Object::DestroyImmediate(ChildOf(grid, grid->transform()->childCount() - 1));
        ok->transform()->SetAsLastSibling();
        for (int i = 1; i < grid->transform()->childCount(); ++i) WindowTools::SetActive(ChildOf(grid, i), false);
    }
    // 4.
    if (auto* icon = img_MerageAntIcon.get()) icon->SetSprite(CommonTool::LoadSprite(kAntIconPath, level));
    if (GameObject* f = img_MerageAntFrame.get())
        if (auto* img = f->GetComponent<TesselEngine::Image>())
            img->SetSprite(CommonTool::LoadSprite(kAntFramePath, level));
    if (auto* t = text_MerageAntName.get()) t->SetText(found ? WindowTools::Text(entity.AntNameId) : std::string());
    if (auto* t = text_MerageAntLevel.get()) t->SetText(std::to_string(level));
    WindowTools::SetActive(panel, true);
    if (auto* b = ok ? ok->GetComponent<TesselEngine::Button>() : nullptr) {
        // The button outlives each showing, so an earlier listener would also run the earlier
        // ant's `resume`.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, resume] {
            // The flag lets one press through. A second press before the panel goes at the end of
            // the frame finds it false and does nothing.
            if (!m_waitingForOK) return;
            m_waitingForOK = false;
            // Stopping comes before starting, or it would stop the closing routine as well.
            StopAllCoroutines();
            // The panel goes at the end of the frame, so every handler of this press hears it.
            StartCoroutine(CloseNewAntPanel(resume), "CloseNewAntPanel");
        });
    }
    // 2. The frame grows to its full size, then the properties are revealed one by one.
    GameObject* frame = img_MerageAntFrame.get();
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    m_frameTween.Kill();
    // With nothing to grow, the two steps tied to the tween, hiding the flying picture and
    // starting the reveal, are done here directly.
    if (!frame || !tm) {
        if (TesselEngine::Image* ant = img_Ant.get()) ant->gameObject()->SetActive(false);
        StartCoroutine(Show_IE(entity), "Show_IE");
        return;
    }
    // The previous showing left the frame at scale 2, so without this reset the growth from 1 to 2
    // would not be seen again.
    frame->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    m_frameTween = TesselEngine::DOScale(*frame->transform(), 2.0f, 1.0f)
                       .OnStart([this] {
                           if (TesselEngine::Image* ant = img_Ant.get()) ant->gameObject()->SetActive(false);
                       })
                       .OnComplete([this, entity] {
                           // The window may have been deactivated during the one second of growth,
                           // and a routine is not started on an inactive object.
                           if (gameObject()->activeInHierarchy()) StartCoroutine(Show_IE(entity), "Show_IE");
                       });
}

// Each property takes 0.2 + 0.3 + 0.5 = 1 second, so three properties delay OK by about three
// seconds after the frame has grown. The entity is taken by value because the routine keeps
// running after its caller has returned.
TesselEngine::Routine MergeAntView::Show_IE(Nq::Game::Data::AntEntity entity) {
    // 1.
    WindowTools::PlayLihua();
    // 2.
    for (size_t k = 0; k < entity.AntPropertysList.size(); ++k) {
        const auto& p = entity.AntPropertysList[k];
        // Row 0 is the template, so property 0 goes to child 1. A property without a row is
        // skipped and costs no waiting time.
        GameObject* row = ChildOf(go_MerageAntGrid.get(), static_cast<int>(k) + 1);
        if (!row) continue;
        WindowTools::SetText(row, "Text", "");
        // The scale is zeroed while the row is still hidden, so it never flashes at full size
        // before it pops to 1.2 and settles at 1.
        row->transform()->SetLocalScale(Vector3(0.0f, 0.0f, 1.0f));
        WindowTools::SetActive(row, "Text/True", false);
        row->SetActive(true);
        WindowTools::SetText(row, "Text",
                             AntWindowTexts::Format(p.PropertyDescId, AntWindowTexts::Percent(p.PropertyValue)));
        TesselEngine::DOScale(*row->transform(), Vector3(1.2f, 1.2f, 1.0f), 0.2f).SetEase(TesselEngine::Ease::OutBack);
        co_await TesselEngine::WaitForSeconds{0.2f};
        if (!row->destroying()) TesselEngine::DOScale(*row->transform(), Vector3(1.0f, 1.0f, 1.0f), 0.15f);
        co_await TesselEngine::WaitForSeconds{0.3f};
        WindowTools::SetActive(row, "Text/True", true);
        co_await TesselEngine::WaitForSeconds{0.5f};
    }
    // 3.
    WindowTools::SetActive(btn_MerageAntOK.get(), true);
    co_await TesselEngine::EndOfFrame{};
}

// The picture is made visible again before `resume`, because `resume` starts its flight.
TesselEngine::Routine MergeAntView::CloseNewAntPanel(std::function<void()> resume) {
    co_await TesselEngine::EndOfFrame{};
    WindowTools::SetActive(go_MerageAntPanel.get(), false);
    if (TesselEngine::Image* ant = img_Ant.get()) ant->gameObject()->SetActive(true);
    if (resume) resume();
}

// Child 1 of the grid is the target. If the picture, the place or the tween manager is missing,
// `finish` runs at once, so the owed action is not lost with the animation.
void MergeAntView::FlyToFirstPlace(bool hideAfter, std::function<void()> done) {
    TesselEngine::Image* ant = img_Ant.get();
    GameObject* first = ChildOf(go_Grid.get(), 1);
    auto finish = [this, hideAfter, done] {
        m_flying = false;
        if (hideAfter)
            if (TesselEngine::Image* a = img_Ant.get()) a->gameObject()->SetActive(false);
        // The action is moved out and the member cleared before anything is called. If the action
        // starts another effect, FinishPendingEffect then finds nothing owed and does not run it a
        // second time, and the new effect's own action is not wiped afterwards.
        auto owed = std::move(m_pendingDone);
        m_pendingDone = nullptr;
        if (done) done();
        if (owed) owed();
    };
    if (!ant || !first || !TesselEngine::TweenManager::Current()) {
        finish();
        return;
    }
    m_flying = true;
    m_flight = TesselEngine::DOMove(*ant->transform(), first->transform()->position(), 1.0f)
                   .SetEase(TesselEngine::Ease::OutCubic)
                   .OnComplete(finish);
}

// Both effects begin here, so two never overlap. Stopping the routines can also cut off a closing
// panel whose `resume` would have led to the owed action, which is why that action is run here. A
// second call finds m_pendingDone empty and only repeats the resets.
void MergeAntView::FinishPendingEffect() {
    // Whatever was playing ends now; what the rules wait for still happens, once.
    sequence.Kill();
    m_frameTween.Kill();
    m_flight.Kill();
    StopAllCoroutines();
    m_waitingForOK = false;
    m_flying = false;
    WindowTools::SetActive(go_MerageAntPanel.get(), false);
    WindowTools::SetActive(go_Boom.get(), false);
    WindowTools::SetActive(go_Effect.get(), false);
    // This comes last, so the action finds the flags cleared and the panel hidden and may start a
    // new effect itself.
    auto owed = std::move(m_pendingDone);
    m_pendingDone = nullptr;
    if (owed) owed();
}
