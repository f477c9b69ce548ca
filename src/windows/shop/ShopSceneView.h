#pragma once
// The shop page of the Shop tab ("Prefab/UI/MainScene/ShopSceneView"): one scrolled list of the
// six gift packs, the daily diamonds with their three faces and countdown, the diamond packs and
// the gold packs, built from the shop table's rows; once laid out it scrolls to the section it
// was opened with.
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "uikit/view/ViewBase.h"
#include "windows/shop/IShopSceneView.h"

namespace TesselEngine {
class Button;
class GameObject;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace TesselEngine

class ShopSceneView : public ViewBase<IShopSceneView> {
public:
    static constexpr const char* kStatusPath = "Textures/UI/DiamondBuyStatus";
    static constexpr const char* kExtAddPath = "Textures/UI/ExtAddRate";
    static constexpr float kScrollTime = 0.2f;

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetLibao1(bool value, std::function<void()> action) override { SetLibao(1, value, std::move(action)); }
    void SetLibao2(bool value, std::function<void()> action) override { SetLibao(2, value, std::move(action)); }
    void SetLibao3(bool value, std::function<void()> action) override { SetLibao(3, value, std::move(action)); }
    void SetLibao4(bool value, std::function<void()> action) override { SetLibao(4, value, std::move(action)); }
    void SetLibao5(bool value, std::function<void()> action) override { SetLibao(5, value, std::move(action)); }
    void SetLibao6(bool value, std::function<void()> action) override { SetLibao(6, value, std::move(action)); }
    void SetLibaoInfo(int n, const Nq::Game::Data::GiftBagBaseInfo* row) override;
    void SetDailyInfo(int status, int curDialyDiomond, int diamond, int second) override;
    void SetDiamondInfo(const std::vector<Nq::Game::Data::DiamondBaseInfo>& diamondBaseInfos,
                        std::function<void(int)> action) override;
    void SetGoldInfo(const std::vector<Nq::Game::Data::GoldBaseInfo>& goldBaseInfos,
                     const NQ::Core::Num::IdleNum& baseNum, std::function<void(int)> action) override;
    void LookTransfrom(ShopSceneType section) override { shopSceneType = section; }
    void SetTexts() override;

    // The list's scroll position a section is brought to: its top edge at the top of the view,
    // held to the list's end (tests).
    float SectionScroll(ShopSceneType section) const;
    bool IsCountingDown() const;

protected:
    void onViewAwake() override;
    void onViewDisable() override;

private:
    void SetLibao(int n, bool value, std::function<void()> action);
    void FillDiamondTexts();
    void FillGoldTexts();
    void ShowDailyText(int second);
    void SetAdFace();
    TesselEngine::Routine Time_IE(int second);
    TesselEngine::Routine Fitter_IE();
    static void MatchChildren(TesselEngine::GameObject* grid, TesselEngine::GameObject* item, size_t rows);

    TesselEngine::ObjectRef<TesselEngine::Button> btn_Exit, btn_DailyReceive;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_Grid, rect_Diamond, rect_DiamondGrid, rect_Gold,
        rect_GoldGrid;
    TesselEngine::ObjectRef<TesselEngine::VerticalLayoutGroup> verticalLayoutGroup_Grid;
    std::array<TesselEngine::ObjectRef<TesselEngine::GameObject>, 6> go_Libao;
    std::array<TesselEngine::ObjectRef<TesselEngine::Button>, 6> btn_Libao;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Daily, m_Tf_Daily_Free, m_Tf_Daily_Ad, m_Tf_Daily_Wait,
        go_DiamondItem, go_GoldItem;
    TesselEngine::ObjectRef<TesselEngine::Text> Txt_DailyCount, text_DailyDiamond, Txt_DailyText, text_DiamondTitle,
        text_GoldTitle, text_GoldTip, m_Title;

    std::deque<TesselEngine::ObjectRef<TesselEngine::RectTransform>> fitterQueue;
    TesselEngine::RoutineHandle enumerator_Fitter, enumerator_Time;
    ShopSceneType shopSceneType = ShopSceneType::Null;

    // What the lists were built from, for the texts of a change of language.
    std::array<std::optional<Nq::Game::Data::GiftBagBaseInfo>, 6> m_LibaoRows;
    std::vector<Nq::Game::Data::DiamondBaseInfo> m_DiamondRows;
    std::vector<Nq::Game::Data::GoldBaseInfo> m_GoldRows;
    std::vector<NQ::Core::Num::IdleNum> m_GoldValues;
    int m_DailyStatus = -1;
    int m_DailySecond = 0;
};
