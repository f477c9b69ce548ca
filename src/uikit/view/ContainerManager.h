#pragma once
// The five screen containers of the UI root, one per UIContainerType, and the placement of a
// view in one of them.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/UIContainerType.h"

class ContainerManager : public TesselEngine::Behaviour {
public:
    // The container of that type; null for any other value or a container the template lacks.
    TesselEngine::Transform* ChooseContainer(UIContainerType container) const;
    // Makes the view a child of the container and resets its placement (anchored position and
    // size delta zero, local position zero, scale one, no rotation), and the same for the
    // part its animations move: what the enter animation then reads as its target.
    void AddViewToContainer(TesselEngine::GameObject* view, UIContainerType container) const;
    static void AddViewToContainer(TesselEngine::GameObject* view, TesselEngine::Transform* containerTf);

    void SetContainer(UIContainerType container, TesselEngine::GameObject* go);

    // {"Top", "Left", "Center", "Right", "Botoom": child paths}; by default the children
    // named Top, Left, Center, Right and Bottom.
    void ReadProperties(const nlohmann::json& props) override;

private:
    TesselEngine::GameObject* Resolve(int index) const;

    std::string m_Paths[5] = {"Top", "Left", "Center", "Right", "Bottom"};
    mutable TesselEngine::ObjectRef<TesselEngine::GameObject> m_Containers[5];
};
