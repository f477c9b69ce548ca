#pragma once
// The banner that slides across the screen each time a wealthy customer joins a line:
// `RichAnimalManager` (one per run, made on first use) keeps the banner object, which it makes
// in the UI's centre container from the template "Prefab/UI/CommonView/RichAnimal" the first
// time it is asked; `RichAnimal` is the banner's component, which runs the slide.
#include <string>

#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace TesselEngine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace TesselEngine

namespace Nq::Game {

class RichAnimal : public TesselEngine::Behaviour {
public:
    // Shows the picture of that model number and runs the slide from its start.
    void Init(int animalId);
    bool IsRunning() const { return static_cast<bool>(sequence); }
    TesselEngine::RectTransform* Background() const { return rect_BG.get(); }
    TesselEngine::RectTransform* Lines() const { return rect_LineList.get(); }
    TesselEngine::Image* Icon() const { return img_Icon.get(); }

    // Seconds of the slide: lines out by 0.5, banner in from 0.25 to 1.25, held to 2.25, out
    // by 3.25, then hidden.
    static constexpr float kLength = 3.25f;
    // "A rich guest is here!"
    static constexpr int kBannerTextId = 19540;

protected:
    void Awake() override;

private:
    void FindParts();
    TesselEngine::Routine Slide();

    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_BG;
    TesselEngine::ObjectRef<TesselEngine::Image> img_Icon;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Info;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_LineList;
    TesselEngine::RoutineHandle sequence;
    bool found_ = false;
};

class RichAnimalManager {
public:
    static RichAnimalManager& Instance();

    void ShowRichAnimal(int animainId);

    TesselEngine::GameObject* View() const { return go_View.get(); }
    RichAnimal* Banner() const { return richAnimal.get(); }
    // Forgets the banner and the missing-template mark (tests make a new UI each time).
    void Reset();

private:
    RichAnimalManager() = default;
    void Create();

    TesselEngine::ObjectRef<TesselEngine::GameObject> go_View;
    TesselEngine::ObjectRef<RichAnimal> richAnimal;
    bool tried_ = false;
    bool missing_ = false;
};

}  // namespace Nq::Game
