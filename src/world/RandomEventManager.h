#pragma once
// Now and then a random event interrupts play: a window tells a little story and pays the
// player gold or takes some away. This scheduler picks the event (only good ones while the
// branch has fewer than three open rooms, never the same one twice in a row, also across
// restarts), waits a random time and queues the event window. At most "random_affair_times"
// events come within each window of that many seconds. A finished room or a closed event
// window starts the next countdown.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "world/IManager.h"

namespace Nq::Game::Data {
struct RandomEventBaseInfo;
}

class RandomEventManager : public SingletonOfMono<RandomEventManager>, public Nq::Game::IManager {
public:
    // A whole number drawn uniformly from minInclusive up to maxExclusive (minInclusive when
    // the range is empty).
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    // The engine's shared generator unless set; an empty function restores it.
    static void SetRandomSource(RandomRange source);
    // Re-seeds the shared generator from the local clock before every pick; the program turns
    // this on, tests leave it off so that a seed or an injected source decides.
    static void SetReseedFromClock(bool reseed);

    // Draws at most this many times for an event other than the last one; then the first
    // candidate that differs is taken.
    static constexpr int kMaxRedraws = 32;

    void Init(int mapId, int branchId) override;

    // The candidates for the manager's branch now (buff rows below three open rooms, else all
    // rows), in table order.
    std::vector<Nq::Game::Data::RandomEventBaseInfo> Candidates() const;
    // One weighted pick among `rows` that differs from `lastId` whenever any row does.
    static std::optional<Nq::Game::Data::RandomEventBaseInfo> Pick(
        const std::vector<Nq::Game::Data::RandomEventBaseInfo>& rows, int lastId);

    // --- state, for the views and tests ---
    int count() const { return m_Count; }
    int limitedTimer() const { return static_cast<int>(m_LimitedTimer); }
    bool isCountingDown() const { return m_CountingDown; }
    int mapId() const { return m_MapId; }
    int branchId() const { return m_BranchId; }

    // The bus receiver.
    class BindProcesser_REM : public IBindable {
    public:
        explicit BindProcesser_REM(RandomEventManager* owner);
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void ReceiveMessageEndBuildHouseMsg(Message& msg);
        void ReceiveMessageCloseRandomEventMsg(Message& msg);

    private:
        TesselEngine::ObjectRef<RandomEventManager> m_Manager;
    };

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int OpenHouseNum() const;
    void RestartRandomEvent();
    TesselEngine::Routine LimitedTimer_IE();
    TesselEngine::Routine RandomEvent_IE();
    static int Draw(int minInclusive, int maxExclusive);
    static void ReseedFromClock();

    TesselEngine::RoutineHandle enumerator_RandomEvent;
    bool m_EverStarted = false;
    bool m_CountingDown = false;
    int m_Count = 0;
    int m_MapId = 0;
    int m_BranchId = 0;
    float m_LimitedTimer = 0.0f;
    std::shared_ptr<BindProcesser_REM> m_BindProcesser;
    int m_BindId = 0;
};
