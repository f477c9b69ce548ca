#include "uikit/effect/SetFlowTexMaterial.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiJson.h"

void SetFlowTexMaterial::Awake() {
    maskableGraphic = GetComponent<TesselEngine::Graphic>();
    image = dynamic_cast<TesselEngine::Image*>(maskableGraphic.get());
    if (auto* img = image.get()) {
        imageMat = std::make_shared<TesselEngine::Material>("Flowlight");
        imageMat->SetShader(FlowLightParams::kShader);
        // A sprite is a whole texture here (no atlases): it covers its texture exactly.
        flow.widthRate = 1.0f;
        flow.heightRate = 1.0f;
        flow.xOffsetRate = 0.0f;
        flow.yOffsetRate = 0.0f;
        img->SetMaterial(TesselEngine::Graphic::kDefaultMaterial);
    }
    btn = GetComponent<TesselEngine::Button>();
}

void SetFlowTexMaterial::OnEnable() {
    if (!image) return;
    StopCoroutine("SlowLight");
    StartCoroutine(SlowLight(), "SlowLight");
}

void SetFlowTexMaterial::OnDisable() {
    if (!image) return;
    UseDefaultMaterial();
    StopCoroutine("SlowLight");
}

void SetFlowTexMaterial::UseFlowMaterial() {
    if (auto* img = image.get()) img->SetMaterialObject(imageMat);
}

void SetFlowTexMaterial::UseDefaultMaterial() {
    if (auto* img = image.get()) img->SetMaterial(TesselEngine::Graphic::kDefaultMaterial);
}

void SetFlowTexMaterial::SetShader() {
    if (imageMat) flow.SetShader(*imageMat);
}

TesselEngine::Routine SetFlowTexMaterial::SlowLight() {
    UseFlowMaterial();
    flow.moveTime = 0.0f;
    while (true) {
        auto* img = image.get();
        if (!img) co_return;
        if (auto* b = btn.get(); b && btnControl) {
            if (b->IsInteractable()) {
                if (img->usesDefaultMaterial()) UseFlowMaterial();
                flow.moveTime += TesselEngine::Time::deltaTime();
                SetShader();
            } else {
                UseDefaultMaterial();
            }
        } else if (isPlaying) {
            flow.moveTime += TesselEngine::Time::deltaTime();
            SetShader();
        }
        co_await TesselEngine::NextFrame{};
    }
}

void SetFlowTexMaterial::show(bool b) {
    if (b == isPlaying) return;
    isPlaying = b;
    auto* img = image.get();
    if (!img) return;
    if (b) {
        if (img->usesDefaultMaterial()) UseFlowMaterial();
    } else {
        UseDefaultMaterial();
    }
}

void SetFlowTexMaterial::OnWaitAnim(float /*time*/) {
    if (!image || !gameObject()->activeInHierarchy()) return;
    StopCoroutine("SlowLight");
    StartCoroutine(SlowLight(), "SlowLight");
}

void SetFlowTexMaterial::ReadProperties(const nlohmann::json& props) {
    flow.Read(props);
    TesselEngine::UiJson::Read(props, "isPlaying", isPlaying);
    TesselEngine::UiJson::Read(props, "btnControl", btnControl);
}
