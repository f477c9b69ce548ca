/*
 * Runs one showing of the new customer pop-up from the payload left on the board. On enable the
 * map and kind are read, the matching table row goes to the view, and the showing is recorded and
 * celebrated with fireworks. Without a row an error is logged and the window closes itself a frame
 * later. Both buttons end in the same Close, and they record their press only when that call
 * really closed the window.
 */
#include "windows/customers/UnlockAnimalControl.h"

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/AnimalData.h"
#include "engine/base/Debug.h"
#include "engine/routine/Routine.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/view/ViewClass.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

void UnlockAnimalControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("OK", [this] { OKClickAction(); });
}

void UnlockAnimalControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("Title", WindowTools::Text(LanguageDefine::CustomerAnimalNew));
    GetInterface()->SetText("OK", WindowTools::Text(LanguageDefine::CustomerAnimalOk));
}

void UnlockAnimalControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // 1.
    auto payload = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::UNLOCK_ANIMAL_INFO);
    // A missing payload, a missing entry and an id pair without a table row all end as a null row,
    // so the single test below covers them.
    const auto map = payload ? PlayerprefsMg::Entry<int>(*payload, "UnlockAnimalMapId") : std::nullopt;
    const auto kind = payload ? PlayerprefsMg::Entry<int>(*payload, "UnlockAnimalId") : std::nullopt;
    const AnimalBaseInfo* row =
        map && kind ? ModelDataRoot::Instance().GetData<AnimalData>().GetAnimalBaseInfo(*map, *kind) : nullptr;
    if (!row) {
        TesselEngine::Debug::LogError("没有解锁动物信息");
        // Closed on the next frame, once the showing that brought the window up is over.
        if (ViewClass* view = GetInterface()->GetViewComponent())
            view->StartCoroutine([](UnlockAnimalControl* self) -> TesselEngine::Routine {
                // The control is passed as a parameter because parameters are kept in the
                // coroutine's frame. A capture would live in the temporary lambda, which is gone
                // when the routine resumes.
                co_await TesselEngine::NextFrame{};
                self->Close();
            }(this));
        return;
    }
    // 2.
    mapId = *map;
    animalId = *kind;
    // 3.
    GetInterface()->SetAnimalInfo(*row);
    // 4.
    CommonTool::NormalGameRecord("Unlock customers_Popup");
    // 5.
    WindowTools::PlayLihua();
}

bool UnlockAnimalControl::Close() {
    // A second press while the window leaves closes nothing more.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return false;
    WindowTools::CloseView(GetInterface()->GetView());
    WindowManager::PostClose(GetInterface()->GetView());
    return true;
}

void UnlockAnimalControl::ExitClickAction() {
    if (Close()) CommonTool::NormalGameRecord("Unlock customers_Popup_Close");
}

void UnlockAnimalControl::OKClickAction() {
    if (Close()) CommonTool::NormalGameRecord("Unlock customers_OK_Click");
}
