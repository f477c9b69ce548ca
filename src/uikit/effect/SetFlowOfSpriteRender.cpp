#include "uikit/effect/SetFlowOfSpriteRender.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

SetFlowOfSpriteRender::SetFlowOfSpriteRender() {
    flow.power = 2.0f;
    flow.speed = 1.25f;
    flow.skewRadio = 0.06f;
}

void SetFlowOfSpriteRender::Awake() {
    spritebg = GetComponent<TesselEngine::SpriteRenderer>();
    if (auto* r = spritebg.get()) originMaterial = r->sharedMaterial();
    spRenderMat = std::make_shared<TesselEngine::Material>("Flowlight");
    spRenderMat->SetShader(FlowLightParams::kShader);
    SetShader();
}

void SetFlowOfSpriteRender::SetShader() {
    if (!spRenderMat) return;
    flow.SetShader(*spRenderMat);
    if (auto* r = spritebg.get()) r->SetSharedMaterial(spRenderMat);
}

void SetFlowOfSpriteRender::PlayOnce(float onceTime) {
    // A sweep of no length would make an endless speed: it simply does not run.
    if (!(onceTime > 0.0f)) return;
    onceMoveTime = onceTime;
    flow.speed = 0.85f / onceTime;
    if (isPlaying) StopCoroutine("SlowLight");
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(SlowLight(), "SlowLight");
}

TesselEngine::Routine SetFlowOfSpriteRender::SlowLight() {
    flow.moveTime = 0.0f;
    isPlaying = true;
    while (flow.moveTime <= onceMoveTime) {
        flow.moveTime += TesselEngine::Time::deltaTime();
        SetShader();
        co_await TesselEngine::NextFrame{};
    }
    if (auto* r = spritebg.get()) r->SetSharedMaterial(originMaterial);
    isPlaying = false;
}

void SetFlowOfSpriteRender::ReadProperties(const nlohmann::json& props) {
    flow.Read(props);
}
