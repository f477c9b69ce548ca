/*
 * Runs each showing of the window from enable to a single close. Enabling reads the event from the
 * board, works out its amount and starts polling for an ad; the buttons then lead to TakePlain or,
 * through an ad, to OnAdResult, and both finish in Close. m_open lets a showing be settled and
 * announced only once, while m_serial, raised on each enable, ties a late ad result to the showing
 * that asked for it.
 */
#include "windows/reward/RandomEventControl.h"

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "engine/base/Debug.h"
#include "services/ads/AdManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/view/ViewClass.h"
#include "world/RandomEventOutcome.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using Nq::Game::Data::RandomEventBaseInfo;

namespace {

// Replaces the first match only; text without a match comes back unchanged.
std::string ReplaceFirst(std::string s, const std::string& what, const std::string& with) {
    const size_t at = s.find(what);
    if (at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

}  // namespace

void RandomEventControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("OK", [this] { OKClickAction(); });
    GetInterface()->ButtonAddAction("Cancel", [this] { CancelClickAction(); });
}

std::string RandomEventControl::Flag() const {
    // No event counts as "0", the same as a bad one, so the row has to be stored before this is
    // used for a record.
    return randomEventBaseInfo && randomEventBaseInfo->IsReward ? "1" : "0";
}

std::string RandomEventControl::InfoText(const std::string& story, const std::string& format,
                                         const std::string& amount) {
    // The amount goes into the format first and the result into the story: story "Rent {0}",
    // format "+{0}!" and amount "5" give a tab and "Rent +5!".
    return "\t" + ReplaceFirst(story, "{0}", ReplaceFirst(format, "{0}", amount));
}

void RandomEventControl::LanguageChange(TesselEngine::SystemLanguage) {
    if (!randomEventBaseInfo) return;
    const RandomEventBaseInfo& row = *randomEventBaseInfo;
    GetInterface()->SetText("Title", row.Title);
    GetInterface()->SetText("OK", WindowTools::Text(row.IsReward ? LanguageDefine::RandomEventBuffOK
                                                                 : LanguageDefine::RandomEventDebuffOK));
    GetInterface()->SetText("Cancel", WindowTools::Text(row.IsReward ? LanguageDefine::RandomEventBuffCancel
                                                                     : LanguageDefine::RandomEventDebuffCancel));
    GetInterface()->SetText("Info", InfoText(WindowTools::Text(row.Info),
                                             row.IsReward ? houseNextRentFormatStr : houseReduceRentFormatStr,
                                             value.ToString()));
}

void RandomEventControl::onViewControlEnable() {
    ++m_serial;
    m_open = true;
    // Dropped first so that, when the board holds no event, the click handlers and LanguageChange
    // return early instead of using the last showing's row.
    randomEventBaseInfo.reset();
    // 1.
    std::shared_ptr<RandomEventBaseInfo> row;
    std::string error = "no RANDOM_EVENT_INFO";
    if (auto payload = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::RANDOM_EVENT_INFO)) {
        if (auto r = PlayerprefsMg::Entry<std::shared_ptr<RandomEventBaseInfo>>(*payload, "RandomEventBaseInfo"))
            row = *r;
        else
            error = "no RandomEventBaseInfo";
    }
    // A showing without an event still ends through Close, so the queue and the scheduler are told
    // about it too.
    if (!row) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Warning, "随机事件信息异常{0}", error);
        // Closed on the next frame: a close from inside the show would be undone by its enter
        // animation.
        if (ViewClass* v = GetInterface()->GetViewComponent())
            v->StartCoroutine(CloseNextFrame(), "CloseNextFrame");
        else
            Close();
        return;
    }
    // A copy is kept, so replacing the board's entry later does not alter this showing.
    randomEventBaseInfo = *row;
    // 2.
    CommonTool::NormalGameRecord("random_{0}_Popup", Flag());
    // 3.
    value = RandomEventOutcome::Value(*row);
    GetInterface()->SetInfo(*row);
    // 4.
    isAdReady = AdReady();
    GetInterface()->SetButtonColorStatus(isAdReady);
    if (ViewClass* v = GetInterface()->GetViewComponent()) {
        // Stopped by name before it is started, so enabling the window again does not leave two
        // polls running.
        v->StopCoroutine("AdReadyPoll");
        v->StartCoroutine(AdReadyPoll(), "AdReadyPoll");
    }
    // 5.
    ViewBaseControl::onViewControlEnable();
}

void RandomEventControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // Gone without a choice (a tab switch, the scene ending): nothing is paid or taken, but the
    // queue and the scheduler must not wait for this window for ever.
    if (m_open) {
        m_open = false;
        TellClosed();
    }
}

bool RandomEventControl::AdReady() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsReadyAd(AdPlayType::Reward);
}

// The loop has no end of its own: Close or the next enable stops it by name. The button is
// repainted only when readiness changes, not on each poll.
TesselEngine::Routine RandomEventControl::AdReadyPoll() {
    for (;;) {
        co_await TesselEngine::WaitForSeconds{kPollSeconds};
        const bool ready = AdReady();
        if (ready != isAdReady) {
            isAdReady = ready;
            GetInterface()->SetButtonColorStatus(ready);
        }
    }
}

TesselEngine::Routine RandomEventControl::CloseNextFrame() {
    co_await TesselEngine::NextFrame{};
    // Does nothing if the window was disabled during the wait, since m_open is already false by
    // then.
    Close();
}

void RandomEventControl::TakePlain(const char* event) {
    if (!m_open || !randomEventBaseInfo || !WindowTools::IsOpen(GetInterface()->GetView())) return;
    // Applies the value worked out on enable, the same amount LanguageChange writes into the
    // story.
    RandomEventOutcome::ApplyClose(*randomEventBaseInfo, value, GetInterface()->EffectPos());
    CommonTool::NormalGameRecord(event, Flag());
    Close();
}

void RandomEventControl::ExitClickAction() {
    TakePlain("random_{0}_close");
}

void RandomEventControl::CancelClickAction() {
    TakePlain("random_{0}_close");
}

void RandomEventControl::OKClickAction() {
    if (!m_open || !randomEventBaseInfo || !WindowTools::IsOpen(GetInterface()->GetView())) return;
    CommonTool::NormalGameRecord("random_{0}_Ads_click", Flag());
    AdManager* ads = AdManager::Instance();
    // Goes by the last polled state, so the answer matches the button's tint even if readiness has
    // changed since that poll.
    if (!isAdReady || !ads) {
        WindowTools::Toast(LanguageDefine::ADNotReady);
        return;
    }
    // The ad may finish after this control is destroyed. The weak pointer expires together with
    // m_alive, so the callback checks it before touching any member.
    std::weak_ptr<int> alive = m_alive;
    const int serial = m_serial;
    ads->ShowAd(AdPlayType::Reward, [this, alive, serial](AdResultType r) {
        if (!alive.expired()) OnAdResult(serial, r);
    });
}

void RandomEventControl::OnAdResult(int serial, AdResultType r) {
    // A result for an earlier showing, or after the window has closed, changes nothing.
    if (serial != m_serial || !m_open || !randomEventBaseInfo) return;
    // Play does not settle the event: it is recorded and the window stays open for a later Reward.
    if (r == AdResultType::Play) {
        CommonTool::NormalGameRecord("random_{0}_Ads_Play", Flag());
        return;
    }
    // Other results leave m_open set, so the player can still try again or take the plain result.
    if (r != AdResultType::Reward) return;
    // For a bad event nothing is applied here; closing without ApplyClose is what spares the
    // player the loss.
    if (randomEventBaseInfo->IsReward) {
        RandomEventOutcome::ApplyAdReward(*randomEventBaseInfo, value, GetInterface()->EffectPos());
        CommonTool::NormalGameRecord("random_{0}_Ads_mpression", Flag());
    }
    Close();
}

void RandomEventControl::Close() {
    if (!m_open) return;
    // Cleared before the view is closed, so a disable caused by the closing does not send the
    // messages a second time.
    m_open = false;
    if (ViewClass* v = GetInterface()->GetViewComponent()) v->StopCoroutine("AdReadyPoll");
    WindowTools::CloseView(GetInterface()->GetView());
    TellClosed();
}

void RandomEventControl::TellClosed() {
    WindowManager::PostClose(GetInterface()->GetView());
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Close_Random_Event_View_Msg));
}
