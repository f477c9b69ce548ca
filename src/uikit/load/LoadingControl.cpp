/*
 * Ties the loading view to the load that SceneLoadManager runs: enabling picks the operation up
 * from the parameter board, and updates copy the loader's bar value into the view. The loader must
 * therefore store LOADING_INFO before it shows the view. No progress is computed here.
 */
#include "uikit/load/LoadingControl.h"

#include <any>

#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/UITextDefine.h"
#include "uikit/load/SceneLoadManager.h"

void LoadingControl::onViewControlEnable() {
    ViewBaseControl<ILoadingView>::onViewControlEnable();
    sureLoginTime = 0.0f;
    asyneLoad.reset();
    auto dic = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOADING_INFO);
    auto op =
        dic ? PlayerprefsMg::Entry<std::shared_ptr<TesselEngine::AsyncOperation>>(*dic, "AsyneLoad") : std::nullopt;
    // An empty optional covers a missing board entry or key, the second test a stored null
    // pointer; both leave asyneLoad null, so updates keep the bar at 0.
    if (!op || !*op) {
        TesselEngine::Debug::LogError(
            std::string("非法loading信息") +
            (dic ? ": no loading operation under \"AsyneLoad\"" : ": nothing under LOADING_INFO"));
        return;
    }
    asyneLoad = *op;
    GetInterface()->SetValue(0.0f);
}

void LoadingControl::onViewControlUpdate() {
    sureLoginTime += TesselEngine::Time::deltaTime();
    // The bar's rule is the scene loader's; without a load of its own the view stays empty.
    SceneLoadManager* loader = SceneLoadManager::Instance();
    // The null test comes first because two null pointers would compare equal and pass as a match.
    const bool ours = asyneLoad && loader && loader->asyneLoad == asyneLoad;
    GetInterface()->SetValue(ours ? loader->Progress().Value() : 0.0f);
}

void LoadingControl::LanguageChange(TesselEngine::SystemLanguage /*language*/) {
    LanguageManager* lang = LanguageManager::Instance();
    if (!lang) return;
    GetInterface()->SetTip(lang->GetTextInfo(UITextDefine::LoadingTip));
    GetInterface()->SetTitle(lang->GetTextInfo(UITextDefine::GameTitle));
}
