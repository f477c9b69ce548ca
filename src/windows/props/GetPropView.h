#pragma once
// The props received window ("Prefab/UI/MainScene/GetPropView"): the props of a granted gift
// pack in a grid four wide, each cell revealed 0.3 s after the one before once the window has
// entered; a release of the pointer anywhere reveals the rest at once.
#include <cstdint>

#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "uikit/view/ViewBase.h"
#include "windows/props/IGetPropView.h"

namespace TesselEngine {
class Button;
class GameObject;
class Text;
}  // namespace TesselEngine

class GetPropItem;

class GetPropView : public ViewBase<IGetPropView> {
public:
    static constexpr float kRevealStep = 0.3f;

    void Init(const std::vector<int>& id, const std::vector<int>& str_Num, int mapID) override;
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void StartReveal() override;
    void ResetCells() override;
    void SetTexts() override;

    // Cells revealed so far and cells there are (tests).
    int CurCount() const { return curCount; }
    int CellCount() const;

protected:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewUpdate() override;

private:
    TesselEngine::Routine Reveal();
    TesselEngine::GameObject* Cell(int index) const;  // 1..n
    void RevealRest();

    TesselEngine::ObjectRef<TesselEngine::GameObject> m_BG, m_Content, m_Template;
    TesselEngine::ObjectRef<TesselEngine::Button> m_Exit;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title, m_ExitText;
    TesselEngine::RoutineHandle m_Reveal;
    int curCount = 0;
    // The release of the press that opened the window is not a skip.
    std::int64_t m_EnableFrame = -1;
};
