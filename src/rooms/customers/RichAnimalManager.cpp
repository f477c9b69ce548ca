/*
 * Slides a banner across the screen for a wealthy customer. ShowRichAnimal has Create build the
 * banner when there is none, then passes the model number to RichAnimal::Init, which sets the
 * picture and starts Slide; that routine moves the parts frame by frame and hides the object at
 * the end. The manager keeps only references to the banner, so one destroyed with its scene reads
 * as empty and is built anew. A template that fails to load is remembered in missing_, and later
 * requests do nothing until Reset.
 */
#include "rooms/customers/RichAnimalManager.h"

#include <algorithm>

#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "core/tools/CommonTool.h"
#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/view/UIManager.h"

namespace Nq::Game {

using TesselEngine::Vector2;

// --- the banner ---

void RichAnimal::Awake() {
    FindParts();
}

void RichAnimal::FindParts() {
    // Awake and Init both come here, and whichever is first does the search, so Init does not
    // depend on Awake having run.
    if (found_) return;
    found_ = true;
    auto rect = [&](const char* path) -> TesselEngine::RectTransform* {
        TesselEngine::Transform* t = transform()->Find(path);
        return t ? dynamic_cast<TesselEngine::RectTransform*>(t) : nullptr;
    };
    rect_BG = rect("BG");
    rect_LineList = rect("BG/LineList");
    if (TesselEngine::Transform* t = transform()->Find("BG/Icon")) img_Icon = t->gameObject()->GetComponent<TesselEngine::Image>();
    if (TesselEngine::Transform* t = transform()->Find("BG/Text")) text_Info = t->gameObject()->GetComponent<TesselEngine::Text>();
    // The banner's one line, in the player's language; the slides never change it.
    if (TesselEngine::Text* text = text_Info.get())
        if (LanguageManager* lang = LanguageManager::Instance()) text->SetText(lang->GetTextInfo(kBannerTextId));
}

void RichAnimal::Init(int animalId) {
    FindParts();
    if (TesselEngine::Image* icon = img_Icon.get()) {
        icon->SetSprite(CommonTool::LoadSprite("Textures/RichAnimal", animalId));
        icon->SetNativeSize();
    }
    // A slide still running stops where it is; the new one starts from the beginning.
    if (sequence) StopCoroutine(sequence);
    sequence = {};
    // Create and a finished slide both leave the object inactive, so it is switched on before the
    // routine starts.
    gameObject()->SetActive(true);
    sequence = StartCoroutine(Slide(), "RichAnimalSlide");
}

TesselEngine::Routine RichAnimal::Slide() {
    using TesselEngine::Ease;
    TesselEngine::RectTransform* bg = rect_BG.get();
    TesselEngine::RectTransform* lines = rect_LineList.get();
    if (bg) bg->SetAnchoredPosition(Vector2(-1200.0f, 200.0f));
    if (lines) {
        lines->SetAnchoredPosition(Vector2(0.0f, 0.0f));
        lines->gameObject()->SetActive(true);
    }
    bool linesHidden = false;
    for (float t = 0.0f; t < kLength;) {
        co_await TesselEngine::NextFrame{};
        t += TesselEngine::Time::deltaTime();
        if (lines && !linesHidden) {
            // The lines cross in half a second at even speed: at t = 0.25 they stand at x = 600.
            lines->SetAnchoredPosition(Vector2(1200.0f * std::min(1.0f, t / 0.5f), 0.0f));
            if (t >= 0.5f) {
                lines->gameObject()->SetActive(false);
                linesHidden = true;
            }
        }
        if (!bg) continue;
        float x = -1200.0f;
        // The banner eases in to x = 0 and eases out to 1200. At t = 0.75 OutQuart gives 0.9375,
        // so x is -75; from 1.25 to 2.25 the clamp holds x at 0; at t = 2.75 InQuart gives 0.0625,
        // so x is 75.
        if (t >= 2.25f)
            x = 1200.0f * TesselEngine::EvaluateEase(Ease::InQuart, std::min(1.0f, (t - 2.25f) / 1.0f));
        else if (t >= 0.25f)
            x = -1200.0f + 1200.0f * TesselEngine::EvaluateEase(Ease::OutQuart, std::min(1.0f, (t - 0.25f) / 1.0f));
        bg->SetAnchoredPosition(Vector2(x, 200.0f));
    }
    // Cleared before the object is hidden, so IsRunning is already false when the banner
    // disappears.
    sequence = {};
    gameObject()->SetActive(false);
}

// --- the manager ---

RichAnimalManager& RichAnimalManager::Instance() {
    static RichAnimalManager instance;
    return instance;
}

void RichAnimalManager::Reset() {
    go_View.reset();
    richAnimal.reset();
    tried_ = false;
    missing_ = false;
}

void RichAnimalManager::Create() {
    tried_ = true;
    std::shared_ptr<ResAsset> asset = ResManager::Instance()->Load("Prefab/UI/CommonView", "RichAnimal", true);
    if (!asset || !asset->AsTemplate()) {
        missing_ = true;
        TesselEngine::Debug::LogError("无法获取土豪动物UI预制体");
        return;
    }
    UIManager* ui = UIManager::Instance();
    TesselEngine::Transform* center = ui ? ui->GetContainerTf(UIContainerType::UICT_Center) : nullptr;
    TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), center);
    // Unlike a missing template, this sets no lasting mark: go_View stays empty and the next
    // request tries again.
    if (!go) return;
    go_View = go;
    richAnimal = go->GetComponent<RichAnimal>();
    if (!richAnimal) richAnimal = go->AddComponent<RichAnimal>();
    go->SetActive(false);
}

void RichAnimalManager::ShowRichAnimal(int animainId) {
    if (missing_) return;
    // The banner goes with the UI of its scene; a later scene gets a banner of its own.
    if (!tried_ || !go_View) Create();
    if (RichAnimal* banner = richAnimal.get()) banner->Init(animainId);
}

}  // namespace Nq::Game
