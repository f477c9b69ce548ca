#pragma once
// The merge ants window ("Prefab/UI/MainScene/MergeAntView"): the merge stage with three slots
// above, the scrolling grid of the map's ant places below (an owned ant's place is named by its
// id and holds its toggle in "Icon"; a free place is named "0"; a locked place by the room whose
// building opens it), the shop row of high-level ants and the diamond count. It plays the merge
// and the bought ant's arrival, and presents the new ant with its properties one by one.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/AntBaseInfos.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IMergeAntView.h"

namespace TesselEngine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace TesselEngine

class MergeAntView : public ViewBase<IMergeAntView> {
public:
    static constexpr const char* kAntIconPath = "Textures/UI/AntIcon";
    static constexpr const char* kAntFramePath = "Textures/UI/AntFrameType";
    static constexpr const char* kGridPath = "BG/Down/BG/Scroll/Grid";
    // A grid never grows past this many places, whatever a damaged record says.
    static constexpr int kMaxPlaces = 500;

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetDiamond(int num) override;
    void SetGridInfo(std::vector<NormalAntInfoPtr>& normalAntInfoList, int curBuyHaveAntNum, int curMaxHaveAntNum,
                     int curWaitUnlockAntNum, int startMaxHaveAntNum, int beginAddAntNumHouseId,
                     UnlockAction unlockAction) override;
    std::vector<std::string> GetSelectAntListUid() override;
    void PlayMergeEffect(int mapId, int level, std::function<void()> action) override;
    void ShowHighAnt(int mapId, int level, std::function<void()> action) override;
    void SetShopAnt(const std::vector<Nq::Game::Data::PropBaseInfo>& propBaseInfoList,
                    std::function<void(int propId)> action) override;

    // The toggle handler of an ant place's icon.
    void AntSelectAction(TesselEngine::GameObject* place, bool value);
    // The new-ant panel for the level's ant, its OK resuming `resume`.
    void ShowMergeAnt(int mapId, int level, std::function<void()> resume);

    // For tests and diagnostics: the places in grid order, the selection, the panel.
    std::vector<TesselEngine::GameObject*> Places() const;
    int MergeIndex() const { return mergeIndex; }
    bool IsPanelShown() const;
    bool IsEffectRunning() const { return sequence.IsActive() || m_waitingForOK || m_flying; }

protected:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewUpdate() override;
    void onViewDisable() override;

private:
    TesselEngine::Routine Show_IE(Nq::Game::Data::AntEntity entity);
    TesselEngine::Routine CloseNewAntPanel(std::function<void()> resume);
    // img_Ant flies to the first place; then `done`.
    void FlyToFirstPlace(bool hideAfter, std::function<void()> done);
    void PlaceAntInFrame(int level);
    void ReleaseAntToRoot();
    void ClearSelection();
    void RefreshSlots();
    void FlashLight(TesselEngine::GameObject* place);
    void FinishPendingEffect();

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Mask, go_Frame, go_Effect, go_Boom, go_Grid, go_Item;
    TesselEngine::ObjectRef<TesselEngine::Image> img_Ant;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_Down;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Count, text_Title, text_Diamond, text_MergeLabel, text_ShopLabel,
        text_Hint, text_OK;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Image>> mergeImageList;
    std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>> mergeTransfromList;
    TesselEngine::ObjectRef<TesselEngine::GameObject> rect_ShopGrid, go_ShopGridItem;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_MerageAntPanel, img_MerageAntFrame, go_MerageAntGrid,
        go_MerageAntItem, btn_MerageAntOK;
    TesselEngine::ObjectRef<TesselEngine::Image> img_MerageAntIcon;
    TesselEngine::ObjectRef<TesselEngine::Text> text_MerageAntLevel, text_MerageAntName;
    TesselEngine::ObjectRef<TesselEngine::Button> btn_Merge;

    // The selection: place name (the ant's id) and its icon, in the order selected.
    std::vector<std::pair<std::string, std::shared_ptr<const TesselEngine::Sprite>>> selectAntDic;
    int mergeIndex = 0;
    TesselEngine::Sequence sequence;
    TesselEngine::Tween m_frameTween, m_flight, m_shopSlide;
    // The effect's end, owed to the rules until it has run (also when the window closes early).
    std::function<void()> m_pendingDone;
    bool m_waitingForOK = false;
    bool m_flying = false;
    float m_pulse = 0.0f;
};
