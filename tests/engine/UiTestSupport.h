#pragma once
// Fixture of the UI tests: an engine (its input phase applies the injected input), a
// 1080 x 1920 screen, the UI components registered, and builders for small UI trees.
#include <gtest/gtest.h>

#include <string>

#include "EngineTestSupport.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/Input.h"
#include "engine/platform/Screen.h"
#include "engine/loop/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponents.h"

namespace UiTests {

using namespace TesselEngine;

class UiTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::Reset();
        Screen::SetResolution(1080, 1920);
        UIComponents::RegisterAll();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        Screen::Reset();
    }

    // A root screen-space canvas with a raycaster (and no scaler: one unit is one pixel).
    Canvas* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* g = RectTransform::Create(name);
        auto* c = g->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        g->AddComponent<GraphicRaycaster>();
        return c;
    }
    EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    static RectTransform* RT(GameObject* g) { return dynamic_cast<RectTransform*>(g->transform()); }

    // A child pinned at `pos` (anchored position) with `size`, anchors at the parent's centre.
    GameObject* MakeBox(Transform* parent, const std::string& name, Vector2 pos, Vector2 size, bool image = true) {
        GameObject* g = RectTransform::Create(name, parent);
        RT(g)->SetSizeDelta(size);
        RT(g)->SetAnchoredPosition(pos);
        if (image) g->AddComponent<Image>();
        return g;
    }
    void Frame() { engine->Step(1.0f / 60.0f); }
};

} // namespace UiTests
