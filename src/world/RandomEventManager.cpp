/*
 * Draws a random event, waits a random time and then queues the event's pop-up. RandomEvent_IE
 * does one such round; RestartRandomEvent starts it, replacing a round still running, when a room
 * is finished or the event view closes. LimitedTimer_IE runs beside it and zeroes m_Count, which
 * each queued pop-up raises. Init has to set the map and branch first, because the number of open
 * rooms there decides whether a round starts and which events may come.
 */
#include "world/RandomEventManager.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/tables/ParamsData.h"
#include "data/tables/RandomEventData.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/loop/RealClock.h"
#include "engine/object/Object.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/PopViewInfo.h"

using Nq::Game::Data::ModelDataRoot;
using Nq::Game::Data::RandomEventBaseInfo;
using Nq::Game::Data::UserDataRoot;
using TesselEngine::Debug;
using TesselEngine::LogKind;

namespace {

// Every map's events come from the document of map 1.
constexpr int kEventMap = 1;
// Below this many open rooms only the good events may come.
constexpr int kAnyEventHouseNum = 3;

// Held in a function-local static and shared by all managers. While it is empty, Draw uses the
// engine's generator.
RandomEventManager::RandomRange& Source() {
    static RandomEventManager::RandomRange source;
    return source;
}
bool& Reseed() {
    static bool reseed = false;
    return reseed;
}

}  // namespace

void RandomEventManager::SetRandomSource(RandomRange source) {
    Source() = std::move(source);
}

void RandomEventManager::SetReseedFromClock(bool reseed) {
    Reseed() = reseed;
}

// The upper bound is exclusive: Draw(0, 100) gives 0 to 99. An empty or reversed range gives the
// lower bound, so Draw(5, 5) is 5 and the source is not asked.
int RandomEventManager::Draw(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const int v =
        Source() ? Source()(minInclusive, maxExclusive) : TesselEngine::Random::Range(minInclusive, maxExclusive);
    // An injected source is held to its range like the engine's.
    return v < minInclusive ? minInclusive : v >= maxExclusive ? maxExclusive - 1 : v;
}

void RandomEventManager::ReseedFromClock() {
    // The low 32 bits of the local time in 100-ns ticks since the year 1.
    using namespace std::chrono;
    const auto now = TesselEngine::RealClock::Now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    constexpr long long kSecondsFromYear1To1970 = 62135596800LL;
    // The Unix time is cut to 100-ns units, then the seconds from year 1 to 1970 and the zone
    // offset are added at 10000000 ticks each. One second after the Unix epoch, in UTC, this gives
    // 621355968010000000.
    const long long ticks = (duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100) +
                            (kSecondsFromYear1To1970 + static_cast<long long>(local.tm_gmtoff)) * 10000000LL;
    TesselEngine::Random::InitState(static_cast<int>(static_cast<std::uint32_t>(ticks & 0xffffffffLL)));
}

// --- start and the routines ---

void RandomEventManager::Init(int mapId, int branchId) {
    // 1.
    m_LimitedTimer = static_cast<float>(
        ModelDataRoot::Instance().GetData<Nq::Game::Data::ParamsData>().GetIntParam("random_affair_times"));
    // The old timer is stopped by name first, so a second Init does not leave two timers resetting
    // the count.
    StopCoroutine("LimitedTimer_IE");
    StartCoroutine(LimitedTimer_IE(), "LimitedTimer_IE");
    // 2.
    m_MapId = m_CurMapId = mapId;
    m_BranchId = m_CurBranchId = branchId;
    // 3.
    if (OpenHouseNum() <= 0) return;
    // With no open room yet this is not reached, and the first round starts when End_Build_House
    // arrives.
    RestartRandomEvent();
}

int RandomEventManager::OpenHouseNum() const {
    return UserDataRoot::Instance().GetData<Nq::Game::Data::UserAllHouseData>().GetInfo(m_MapId)->GetOpenHouseNum(
        m_BranchId);
}

TesselEngine::Routine RandomEventManager::LimitedTimer_IE() {
    // A window of no length would reset the count without ever waiting.
    const float window = m_LimitedTimer > 0.0f ? m_LimitedTimer : 1.0f;
    while (true) {
        co_await TesselEngine::WaitForSeconds{window};
        // The reset follows a fixed rhythm from the start of the timer, whatever the time of the
        // last event.
        m_Count = 0;
    }
}

void RandomEventManager::RestartRandomEvent() {
    if (enumerator_RandomEvent) StopCoroutine(enumerator_RandomEvent);
    // A routine stopped during its wait never reaches the line that clears this flag, so it is
    // cleared here.
    m_CountingDown = false;
    m_EverStarted = true;
    enumerator_RandomEvent = StartCoroutine(RandomEvent_IE(), "RandomEvent_IE");
}

// From 3 open rooms on, the whole event list is returned. Below that only the rows named by the
// {MapId, EventId} pairs of BuffRandomEventList are taken, the first match for each pair; pairs
// that are too short or match no row are skipped. The result may be empty, which Pick answers with
// no event.
std::vector<RandomEventBaseInfo> RandomEventManager::Candidates() const {
    const auto doc = ModelDataRoot::Instance().GetData<Nq::Game::Data::RandomEventData>().GetInfo(kEventMap);
    if (OpenHouseNum() >= kAnyEventHouseNum) return doc->RandomEventBaseInfoList;
    std::vector<RandomEventBaseInfo> rows;
    for (const auto& pair : doc->BuffRandomEventList) {
        if (pair.size() < 2) continue;
        for (const RandomEventBaseInfo& row : doc->RandomEventBaseInfoList)
            if (row.MapId == pair[0] && row.EventId == pair[1]) {
                rows.push_back(row);
                break;
            }
    }
    return rows;
}

// Draws by weight while avoiding the event that came last. If kMaxRedraws draws bring only that
// one, the first other row with a positive weight is taken, and the last event is repeated only
// when there is no other.
std::optional<RandomEventBaseInfo> RandomEventManager::Pick(const std::vector<RandomEventBaseInfo>& rows, int lastId) {
    const std::int64_t total = CommonTool::TotalWeight(rows);
    if (total <= 0) return std::nullopt;
    // Draw works with int, so a larger total is cut to INT32_MAX instead of wrapping to a negative
    // bound.
    const int bound = total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
    std::unique_ptr<RandomEventBaseInfo> drawn;
    for (int i = 0; i < kMaxRedraws; ++i) {
        drawn = CommonTool::PickByWeight(rows, Draw(0, bound));
        if (drawn && drawn->EventId != lastId) return *drawn;
    }
    // A long run of repeats: the first other event that can be drawn at all.
    for (const RandomEventBaseInfo& row : rows)
        if (row.Weights > 0 && row.EventId != lastId) return row;
    // Nothing else can come: the same event is better than none.
    if (drawn) return *drawn;
    for (const RandomEventBaseInfo& row : rows)
        if (row.Weights > 0) return row;
    return std::nullopt;
}

TesselEngine::Routine RandomEventManager::RandomEvent_IE() {
    // 1.
    if (static_cast<float>(m_Count) >= m_LimitedTimer) co_return;
    // 2.
    if (Reseed()) ReseedFromClock();
    // 3.
    auto& userStore = UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>();
    const auto user = userStore.GetInfo(-1);
    // RandomId is the event drawn last and comes from the saved user record, so the rule against
    // repeats also holds across sessions.
    const std::optional<RandomEventBaseInfo> row = Pick(Candidates(), user->RandomId);
    if (!row) {
        Debug::LogError("RandomEventManager: no random event can be drawn");
        co_return;
    }
    // 4.
    user->RandomId = row->EventId;
    // Saved before the wait, so a round that is cut short and restarted already treats this event
    // as the last one.
    userStore.UpdateInfo(user, -1);
    // 5.
    auto& params = ModelDataRoot::Instance().GetData<Nq::Game::Data::ParamsData>();
    // The maximum is exclusive: with 60 and 120 the wait is 60 to 119 seconds.
    const int seconds =
        Draw(params.GetIntParam("random_affair_frequency_min"), params.GetIntParam("random_affair_frequency_max"));
    Debug::Log("随机时间" + std::to_string(seconds) + " " + std::to_string(row->EventId));
    // 6.
    m_CountingDown = true;
    // The row is a copy held by the coroutine, so it stays valid through the wait even if the
    // table data changes.
    co_await TesselEngine::WaitForSeconds{static_cast<float>(seconds)};
    m_CountingDown = false;
    // 7.
    PlayerprefsDic param{{"RandomEventBaseInfo", std::make_shared<RandomEventBaseInfo>(*row)}};
    auto pop = std::make_shared<PopViewInfo>(::PopViewPriority::PVP_RandomEventViewView, "Prefab/UI/MainScene",
                                             "RandomEventView", PlayerprefsStr::RANDOM_EVENT_INFO, std::move(param));
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, 0,
                                                                std::any(PopViewInfoPtr(pop))));
    // Reached only after the pop-up step, so a round stopped during its wait does not count.
    ++m_Count;
}

// --- the receiver ---

void RandomEventManager::OnEnable() {
    // The receiver marks the binding as made, so enabling twice does not bind twice.
    if (m_BindProcesser) return;
    m_BindProcesser = std::make_shared<BindProcesser_REM>(this);
    if (GameMain* main = GameMain::Instance()) m_BindId = main->bindToMessage(m_BindProcesser);
}

void RandomEventManager::OnDisable() {
    if (m_BindProcesser) {
        // Looked up, never made: this also runs while the scene is torn down.
        if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>(true)) main->unbindToMessage(m_BindId);
        m_BindId = 0;
        m_BindProcesser.reset();
    }
    // This also ends LimitedTimer_IE, which Init starts. The flag below is cleared for the same
    // reason as in RestartRandomEvent.
    StopAllCoroutines();
    m_CountingDown = false;
}

RandomEventManager::BindProcesser_REM::BindProcesser_REM(RandomEventManager* owner) : m_Manager(owner) {}

const MessageHandlerTable& RandomEventManager::BindProcesser_REM::GetMessageHandlers() const {
    using R = BindProcesser_REM;
    using D = GameMessageDefine;
    static const MessageHandlerTable table =
        MessageHandlerTable("RandomEventManager+BindProcesser_REM")
            .On(D::End_Build_House, "ReceiveMessageEndBuildHouseMsg", &R::ReceiveMessageEndBuildHouseMsg)
            .On(D::Close_Random_Event_View_Msg, "ReceiveMessageCloseRandomEventMsg",
                &R::ReceiveMessageCloseRandomEventMsg);
    return table;
}

void RandomEventManager::BindProcesser_REM::ReceiveMessageEndBuildHouseMsg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    RandomEventManager* m = m_Manager.get();
    // Each finished room restarts the round, so a countdown in progress is dropped and a new event
    // is drawn.
    if (m && m->OpenHouseNum() >= 1) m->RestartRandomEvent();
}

void RandomEventManager::BindProcesser_REM::ReceiveMessageCloseRandomEventMsg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    RandomEventManager* m = m_Manager.get();
    // Closing the view begins the next round, but only if one was started before; the message
    // alone never starts the first.
    if (m && m->m_EverStarted) m->RestartRandomEvent();
}
