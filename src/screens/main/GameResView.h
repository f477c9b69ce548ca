#pragma once
// The resource bar ("Prefab/UI/MainScene/GameResView"): gold, medals and diamonds at the top of
// the game screen for the whole game scene. The counters count to a new value in ten steps of
// 0.1 s; the gold and diamond icons are buttons that open the shop.
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "screens/main/IGameResView.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"

namespace TesselEngine {
class Canvas;
class Text;
}  // namespace TesselEngine

namespace Nq::Game::UI {

class GameResView : public ViewBase<IGameResView> {
public:
    using IdleNum = NQ::Core::Num::IdleNum;

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void UpdGoldNum(const IdleNum& newNum, bool isUseAnim) override;
    void UpdMedalNum(int newMedalNum, bool isUseAnim) override;
    void UpdDiamondNum(int newDiamondNum, bool isUseAnim) override;
    TesselEngine::Behaviour* GetMono() override { return this; }
    TesselEngine::Transform* GetGoldInfo() override;
    TesselEngine::Vector3 GetGoldPos() override;
    TesselEngine::Vector3 GetDiamondPos() override;
    void SetViewLayer(UILayerType uILayer) override;
    void ResetViewLayer() override;

    // The values the counters show now.
    const IdleNum& CurGoldNum() const { return curGoldNum; }
    int CurMedalNum() const { return curMedalNum; }
    int CurDiamondNum() const { return curDiamondNum; }
    int SortingOrder() const;

protected:
    void onViewAwake() override;

private:
    TesselEngine::Routine ShowGoldAnim(IdleNum newNum);
    // Medals and diamonds count alike; `shown` is the field drawn into `text`.
    TesselEngine::Routine ShowIntAnim(int* shown, TesselEngine::ObjectRef<TesselEngine::Text> text, int newNum);
    void DrawGold();
    static void Draw(const TesselEngine::ObjectRef<TesselEngine::Text>& text, int value);
    void UpdInt(int* shown, const TesselEngine::ObjectRef<TesselEngine::Text>& text, const char* routine, int newNum,
                bool isUseAnim);
    TesselEngine::Canvas* MyCanvas();

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> Tf_GoldInfo, Tf_MedalInfo, Tf_DiamondInfo;
    TesselEngine::ObjectRef<TesselEngine::Text> Txt_GoldNum, Txt_MedalNum, Txt_DiamondNum;
    TesselEngine::ObjectRef<TesselEngine::GameObject> Btn_GoldIcon, Btn_DiamondIcon;
    IdleNum curGoldNum;
    int curMedalNum = 0;
    int curDiamondNum = 0;
};

}  // namespace Nq::Game::UI
