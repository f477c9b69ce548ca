#pragma once
// The random-event window's rules: it reads the event from the parameter board, shows what it
// pays or takes, and applies the player's choice once: Cancel or the close button take the plain
// result, the ad button after a watched ad pays five times a good event's gold or lets the player
// off a bad one. Closing tells the pop-up queue (-252) and the event scheduler (-571), also when
// the window goes away without a choice (nothing is paid or taken then).
#include <memory>
#include <optional>
#include <string>

#include "core/num/IdleNum.h"
#include "data/tables/RandomEventBaseInfos.h"
#include "engine/routine/Routine.h"
#include "services/ads/AdResultType.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/reward/IRandomEventView.h"

class RandomEventControl : public ViewBaseControl<IRandomEventView> {
public:
    using IdleNum = NQ::Core::Num::IdleNum;
    static constexpr float kPollSeconds = 1.0f;

    // The amount's markup: green after a gold coin for a good event, red for a bad one.
    std::string houseNextRentFormatStr = "<color=#48D830><quad name=icon_yiduimeijin size=40 width=1 /> {0}</color>";
    std::string houseReduceRentFormatStr = "<color=#FF0000><quad name=icon_yiduimeijin size=40 width=1 /> {0}</color>";
    std::optional<Nq::Game::Data::RandomEventBaseInfo> randomEventBaseInfo;
    IdleNum value;
    bool isAdReady = false;

    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void ExitClickAction();
    void CancelClickAction();
    void OKClickAction();
    void OnAdResult(int serial, AdResultType r);

    // The story as the window writes it: a tab, then the story with the coloured amount.
    static std::string InfoText(const std::string& story, const std::string& format, const std::string& amount);

private:
    std::string Flag() const;
    void TakePlain(const char* event);
    void Close();
    // -252 naming this window, then -571.
    void TellClosed();
    TesselEngine::Routine AdReadyPoll();
    TesselEngine::Routine CloseNextFrame();
    static bool AdReady();

    bool m_open = false;
    int m_serial = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
