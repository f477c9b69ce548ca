/*
 * Plays the real game without drawing on a stepped clock and collects a row per game minute, the
 * room openings, the logged errors and the player's counters. RunBalance first lets Scope prepare
 * the data folder and the process-wide state, then starts the engine, waits for the main view and
 * alternates player turns with stretches of game time. Session stands between the player and the
 * engine: frames and presses go through its Act, which measures the change in gold and takes
 * samples. Teardown order matters: save, destroy the engine, remove the log listener, and last let
 * Scope put the process state back.
 */
#include "BalanceRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "ScriptedPlayer.h"
#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/num/IdleNum.h"
#include "core/res/AudioManager.h"
#include "core/res/ResManager.h"
#include "core/tools/CommonTool.h"
#include "data/persist/DataManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/persist/UserRecordSources.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserAudioSettings.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/loop/Application.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Input.h"
#include "engine/loop/RealClock.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/platform/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UITestDriver.h"
#include "engine/world/LayerMask.h"
#include "engine/world/WorldComponents.h"
#include "rooms/customers/CustomerRandom.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/load/SceneDefine.h"
#include "uikit/load/UIStartup.h"
#include "uikit/toast/ToastManager.h"
#include "windows/WindowComponents.h"
#include "world/common/PopRequest.h"
#include "screens/GameComponentTypes.h"
#include "world/RandomEventManager.h"

namespace balance {
namespace {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

// The houses and ants of this one map are what the rows, openings and notes report.
constexpr int kMap = 1;
// The real clock of the run starts here and follows the game clock (2026-12-26 10:30 UTC).
constexpr std::int64_t kRealClockOrigin = 1798281000;
constexpr const char* kMainView = "UIRoot/UIManager/Container/Center/MainView(Clone)";
// The loading screen waits up to 9 s for a login that an offline run never has.
constexpr float kSceneStartLimit = 60.0f;

// Each unit's type is a power of 1000: units of value 500, type 0 and value 2, type 1 add up to
// 2500. Very large amounts lose their low digits in a double, which is fine for a report.
double ToDouble(const IdleNum& n) {
    double v = 0;
    for (const auto& u : n.NumList) v += static_cast<double>(u.value) * std::pow(1000.0, u.type);
    return v;
}

// Counts as 0 while the resource record or its gold is absent, so it can be called during loading.
double GoldNow() {
    auto res = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
    return res && res->Gold ? ToDouble(*res->Gold) : 0.0;
}

// The process's resident memory in kB, from /proc/self/statm; 0 when it cannot be read.
std::size_t ResidentKb() {
    // The second field of statm counts pages, not bytes: 25000 pages of 4096 bytes make 100000 kB.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) / 1024;
}

// A rented room is open as well; testing for Opened alone would drop it from the rows as soon as a
// customer moves in.
bool IsOpen(UserHouseStatus s) {
    return s == UserHouseStatus::UHS_Opened || s == UserHouseStatus::UHS_Renting;
}

// The throwaway data folder and the process-wide state the run changes, put back at the end.
class Scope {
public:
    // Folder and table copies are dealt with before any process-wide state is touched. A failure
    // up to there sets error and leaves ok false, which tells the destructor that there is nothing
    // to undo.
    explicit Scope(const BalanceOptions& o) {
        namespace fs = std::filesystem;
        if (o.dataDir.empty()) {
            // Process id and serial number keep apart the folders of parallel processes and of
            // successive runs within one process. Only a folder made up here is removed at the
            // end; one named by the caller stays, with its save.
            dir_ = fs::temp_directory_path() /
                   ("tunnelwork-balance-" + std::to_string(::getpid()) + "-" + std::to_string(++serial_()));
            remove_ = true;
        } else {
            dir_ = o.dataDir;
        }
        // A fresh save every run: the folder is emptied, but only when it is empty already or holds
        // an earlier run's save (its marker file), never a folder of anything else.
        std::error_code ec;
        const bool exists = fs::exists(dir_, ec);
        const bool empty = exists && fs::is_directory(dir_, ec) && fs::is_empty(dir_, ec);
        if (exists && !empty && !fs::is_regular_file(dir_ / kMarker, ec)) {
            error = "the data folder " + dir_.string() + " is not empty and holds no earlier balance run";
            remove_ = false;
            return;
        }
        // Resuming takes effect only if the folder holds an earlier run. With a missing or empty
        // folder the run starts fresh, even when resume was asked for.
        const bool resume = o.resume && exists && !empty;
        if (exists && !resume) fs::remove_all(dir_, ec);
        ec.clear();
        fs::create_directories(dir_, ec);
        // The marker is written before the game stores anything, so the folder of a run that broke
        // off is still recognised and can be reused.
        if (!ec) std::ofstream(dir_ / kMarker) << "a save of tunnelwork-balance; the next run empties this folder\n";
        if (ec || !fs::is_regular_file(dir_ / kMarker, ec)) {
            error = "the data folder " + dir_.string() + " cannot be made";
            remove_ = false;
            return;
        }
        // Written after the folder was emptied, or it would be lost, and before the game is
        // pointed at the folder. A table named ParamsBaseInfos becomes
        // GameData/ParamsBaseInfos.txt; when resuming, it replaces the copy already there.
        for (const auto& [name, text] : o.privateTables) {
            fs::create_directories(dir_ / "GameData", ec);
            std::ofstream(dir_ / "GameData" / (name + ".txt"), std::ios::binary) << text;
            if (ec || !fs::is_regular_file(dir_ / "GameData" / (name + ".txt"), ec)) {
                error = "the table copy " + name + " cannot be written";
                if (remove_) fs::remove_all(dir_, ec);
                return;
            }
        }
        // From here on the destructor has to undo what follows, so a new process-wide change below
        // needs its counterpart there.
        ok = true;
        oldAppPath_ = TesselEngine::Application::persistentDataPath();
        TesselEngine::Debug::SetConsoleEnabled(false);
        TesselEngine::Application::SetPersistentDataPath(dir_.string());
        DataManager::Instance().SetPersistentDataPath(dir_.string());
        // Several runs can follow each other in one process, as the tunables test does, so records
        // held from the run before are dropped and must be read again from the new folder.
        ModelDataRoot::Instance().Clear();
        UserDataRoot::Instance().Clear();
        UserRecordSources::Reset();
        UserDataRoot::Instance().PlugRecordSources();
        PlayerprefsMg::Clear();
        GameGlobal::Reset();
        ToastManager::Instance()->Reset();
        PopRequest::Reset();
        TesselEngine::Input::Reset();
        TesselEngine::Screen::SetResolution(1080, 1920);
        // Seeds as the program's --seed sets them, so a run repeats.
        TesselEngine::Random::InitState(static_cast<int>(o.seed & 0x7fffffffu));
        // The engine's generator above takes a signed int and gets the low 31 bits of the seed;
        // this one gets 32. Seeds that differ only in higher bits give the same run.
        Nq::Game::CustomerRandom::Seed(static_cast<std::uint32_t>(o.seed & 0xffffffffu));
        // Reseeding from the clock would replace the fixed seed.
        RandomEventManager::SetReseedFromClock(false);
        // Hands out a pointer to a member, so the destructor takes it back before audio_ is gone.
        AudioManager::SetUserSettings(&audio_);
        const double clockStart = o.clockStartSeconds;
        // Real time is the origin plus the start offset plus game time, so waits measured on the
        // real clock pass at the speed of the stepped game. A resumed run needs an offset beyond
        // the saved play time: the tunables test saves after 660 s and resumes at 720 s. The
        // offset is copied into the function.
        TesselEngine::RealClock::SetSource([clockStart] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(kRealClockOrigin)) +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(clockStart + TesselEngine::Time::timeAsDouble()));
        });
        TesselEngine::WorldComponents::RegisterAll();
        TesselEngine::UIComponents::RegisterAll();
        GameComponentTypes::RegisterAll();
        // Swallows the game's records, so a run passes none of them on.
        CommonTool::SetGameRecordSink([](const std::string&) {});
    }
    ~Scope() {
        if (!ok) return;  // nothing was changed
        CommonTool::SetGameRecordSink(nullptr);
        TesselEngine::RealClock::SetSource({});
        TesselEngine::Input::Reset();
        TesselEngine::Screen::Reset();
        TesselEngine::LayerMask::ResetLayerNames();
        PopRequest::Reset();
        ToastManager::Instance()->Reset();
        PlayerprefsMg::Clear();
        GameGlobal::Reset();
        GameMain::Wire() = {};
        UserDataRoot::Instance().Clear();
        ModelDataRoot::Instance().Clear();
        UserRecordSources::Reset();
        DataManager::Instance().SetPersistentDataPath({});
        TesselEngine::Application::SetPersistentDataPath(oldAppPath_);
        TesselEngine::Template::ClearCache();
        TesselEngine::Sprite::ClearCache();
        ResManager::Instance()->ClearCache();
        // audio_ is destroyed right after this body, so the pointer must not stay behind.
        AudioManager::SetUserSettings(nullptr);
        TesselEngine::Debug::SetConsoleEnabled(true);
        if (remove_) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }
    bool ok = false;
    std::string error;
    static constexpr const char* kMarker = ".tunnelwork-balance";

private:
    static int& serial_() {
        // Counts up for the life of the process; the first Scope that needs a temporary folder
        // gets 1.
        static int n = 0;
        return n;
    }
    std::filesystem::path dir_;
    bool remove_ = false;
    std::string oldAppPath_;
    UserAudioSettings audio_;
};

// The stepped game with the counters of one minute and the player's presses.
class Session : public PlayerHost {
public:
    // Keeps references only, so the engine, the options and the result must outlive the session.
    Session(TesselEngine::Engine& engine, const BalanceOptions& o, BalanceResult& r)
        : engine_(engine), options_(o), result_(r) {}

    void Run(float seconds) override {
        // Rounds up to whole frames, at least one, so that time moves on with every call until the
        // run is over. The small subtraction absorbs float error: a quotient of 4.00001 gives 4
        // frames, not 5.
        const int frames = std::max(1, static_cast<int>(std::ceil(seconds / options_.frameStep - 1e-4)));
        // Each frame is an Act of its own, so gold is compared frame by frame and a minute's end
        // is noticed within one frame. Done is asked before each frame, which stops a long stretch
        // at the end of the run.
        for (int i = 0; i < frames && !Done(); ++i) Act([this] { engine_.Step(options_.frameStep); });
    }
    bool Click(const std::string& path) override {
        // A path that is not on the scene is turned down before any measuring, so the player can
        // probe for buttons freely.
        if (!TesselEngine::GameObject::Find(path)) return false;
        bool ok = false;
        Act([&] { ok = TesselEngine::UITestDriver::Click(engine_, path); });
        return ok;
    }
    void Act(const std::function<void()>& action) override {
        // Only the net change of one action is seen: a frame that brings in 50 and costs 20 counts
        // as 30 earned and nothing spent.
        const double before = GoldNow();
        action();
        const double after = GoldNow();
        if (after > before) earned_ += after - before;
        if (after < before) spent_ += before - after;
        Sample();
    }
    void Note(const std::string& what) override {
        if (options_.onEvent) options_.onEvent(Elapsed(), what);
    }
    double Minute() const override { return Elapsed() / 60.0; }

    // Until this is called Elapsed stays 0, Done stays false and Sample does nothing, so loading
    // can take as long as it needs without using up the run.
    void StartClock() {
        start_ = TesselEngine::Time::timeAsDouble();
        started_ = true;
    }
    double Elapsed() const { return started_ ? TesselEngine::Time::timeAsDouble() - start_ : 0.0; }
    // The tolerance accepts a sum of frame steps that ends a hair short of the limit, which would
    // otherwise cost one more frame.
    bool Done() const { return started_ && Elapsed() >= options_.hours * 3600.0 - 1e-6; }

private:
    void Sample() {
        if (!started_) return;
        const double t = Elapsed();
        NoteOpenings(t);
        if (options_.onEvent) NoteChanges();
        // A loop, because one long action may cross several minutes; the first row then takes the
        // totals and the others show 0. The limit is the run's length in minutes, rounded: 6.5
        // hours give 390 rows, 15 seconds give none.
        while (t >= (nextMinute_ + 1) * 60.0 - 1e-6 && nextMinute_ < static_cast<int>(options_.hours * 60.0 + 0.5)) {
            ++nextMinute_;
            MinuteRow row = Row(nextMinute_);
            result_.rows.push_back(row);
            if (options_.onMinute) options_.onMinute(row);
        }
    }
    void NoteOpenings(double t) {
        auto houses = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(kMap);
        if (!houses) return;
        for (const auto& h : houses->UserHouseInfo_List) {
            if (!h || !IsOpen(h->HouseStatus)) continue;
            // A room is known by branch and house together and is entered once, at its first
            // sighting, even if its status changes later. In a resumed run, rooms already open are
            // entered at the first sample.
            bool known = false;
            for (const RoomOpening& o : result_.openings)
                if (o.branchId == h->BranchId && o.houseId == h->HouseId) known = true;
            if (!known) result_.openings.push_back({h->BranchId, h->HouseId, t});
        }
    }
    // Room states, ant counts and big gold changes for the trace.
    void NoteChanges() {
        auto& root = UserDataRoot::Instance();
        if (auto houses = root.GetData<UserAllHouseData>().GetInfo(kMap))
            for (const auto& h : houses->UserHouseInfo_List) {
                if (!h) continue;
                // House 5 of branch 2 becomes 205; the key is unique as long as house numbers stay
                // below 100.
                const int key = h->BranchId * 100 + h->HouseId;
                auto it = status_.find(key);
                // The first sighting of a room only stores its status; a note needs an earlier one
                // to compare with.
                if (it != status_.end() && it->second != h->HouseStatus)
                    Note("room " + std::to_string(h->BranchId) + "." + std::to_string(h->HouseId) + " status " +
                         std::to_string(static_cast<int>(it->second)) + " -> " +
                         std::to_string(static_cast<int>(h->HouseStatus)));
                status_[key] = h->HouseStatus;
            }
        if (auto ants = root.GetData<UserAllAntData>().GetInfo(kMap)) {
            if (ants->CurTotalAntNum() != antCount_)
                Note("ants " + std::to_string(antCount_) + " -> " + std::to_string(ants->CurTotalAntNum()) + " of " +
                     std::to_string(ants->CurTotalMaxAntNum()));
            antCount_ = ants->CurTotalAntNum();
        }
        const double gold = GoldNow();
        // Compares with the previous sample, so it reports jumps of 100 or more at once. Slow
        // gains pass silently because lastGold_ moves along each time, and falls are not noted.
        if (gold - lastGold_ >= 100)
            Note("gold " + std::to_string(static_cast<long long>(lastGold_)) + " -> " +
                 std::to_string(static_cast<long long>(gold)));
        lastGold_ = gold;
    }
    MinuteRow Row(int minute) {
        MinuteRow r;
        r.minute = minute;
        r.gold = GoldNow();
        r.earned = earned_;
        r.spent = spent_;
        // Starts the next minute's totals. Building a row therefore changes the session, and Row
        // must be called just once per minute.
        earned_ = spent_ = 0;
        auto& root = UserDataRoot::Instance();
        if (auto res = root.GetData<UserResData>().GetInfo(-1)) r.medals = res->MedalNum;
        if (auto ants = root.GetData<UserAllAntData>().GetInfo(kMap)) {
            r.ants = ants->CurTotalAntNum();
            r.antPlaces = ants->CurTotalMaxAntNum();
        }
        if (auto houses = root.GetData<UserAllHouseData>().GetInfo(kMap)) {
            r.roomTypes = static_cast<int>(houses->DevelopedHouseType_List.size());
            std::ostringstream levels;
            for (const auto& h : houses->UserHouseInfo_List) {
                if (!h || !IsOpen(h->HouseStatus)) continue;
                ++r.roomsOpen;
                r.totalLevel += h->CurLevel;
                r.rentSum += ToDouble(h->RealCurRentGold(houses.get()));
                // The separator goes in front of every entry but the first. House 1 at level 5 in
                // branch 1 and house 3 at level 2 in branch 2 give "1:5 2.3:2".
                if (levels.tellp() > 0) levels << ' ';
                if (h->BranchId != 1) levels << h->BranchId << '.';
                levels << h->HouseId << ':' << h->CurLevel;
            }
            r.roomLevels = levels.str();
        }
        r.objects = engine_.CountGameObjects();
        r.residentKb = ResidentKb();
        return r;
    }

    TesselEngine::Engine& engine_;
    const BalanceOptions& options_;
    BalanceResult& result_;
    double start_ = 0;
    bool started_ = false;
    // The number of the last row written; the next is due when its minute has fully passed.
    int nextMinute_ = 0;
    // Gold gained and paid out since the last row.
    double earned_ = 0, spent_ = 0;
    // The last seen status by branch * 100 + house, filled only when an event callback is set.
    std::map<int, UserHouseStatus> status_;
    int antCount_ = 0;
    double lastGold_ = 0;
};

}  // namespace

BalanceResult RunBalance(const BalanceOptions& options) {
    BalanceResult result;
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(options.hours > 0) || !(options.frameStep > 0) || !(options.thinkEvery > 0)) {
        result.error = "hours, frame step and turn interval must be above zero";
        return result;
    }
    // Declared outside the engine's block, so its destructor runs after the engine is gone.
    Scope scope(options);
    if (!scope.ok) {
        result.error = scope.error;
        return result;
    }
    // The listener holds a reference to the local result and must be removed before returning.
    // That is why failures further down set an error and fall through instead of returning early.
    const int logHandle = TesselEngine::Debug::AddLogListener(
        [&result](const std::string& text, const std::string&, TesselEngine::LogKind kind) {
            if (kind != TesselEngine::LogKind::Error) return;
            ++result.errorsLogged;
            // Distinct messages (a fresh save logs one "LoadData ... failled" per store it has not written yet).
            for (size_t i = 0; i < result.firstErrors.size(); ++i)
                if (result.firstErrors[i] == text) {
                    ++result.firstErrorCounts[i];
                    return;
                }
            // Keeps the first 40 distinct messages, with their counts at the same index in the
            // second list. Later new messages still raise errorsLogged.
            if (result.firstErrors.size() < 40) {
                result.firstErrors.push_back(text);
                result.firstErrorCounts.push_back(1);
            }
        });
    {
        // Headless: nothing draws the frames (put back when the run ends).
        struct Undrawn {
            Undrawn() { TesselEngine::Drawing::Set(false); }
            ~Undrawn() { TesselEngine::Drawing::Set(true); }
        } undrawn;
        auto engine = std::make_unique<TesselEngine::Engine>();
        Session session(*engine, options, result);
        ScriptedPlayer player;
        // As the program starts offline: the application object, then the start scene, whose
        // loading screen hands over to the game scene of the saved (here: fresh) map.
        UIStartup::WireGameMain(false);
        // Both sets of hooks are in place before the GameMain component is created below.
        WindowComponents::WireGameMain();
        TesselEngine::GameObject* app = TesselEngine::GameObject::Create("GameMain");
        // The application object has to survive the change from the start scene to the game scene.
        TesselEngine::Object::DontDestroyOnLoad(app);
        app->AddComponent<GameMain>();
        if (!TesselEngine::SceneManager::LoadScene(SceneDefine::LoginScene)) {
            result.error = "the start scene cannot be loaded";
        } else {
            // Waits in game time, not wall time: with a step of 0.25 s the limit is 240 frames.
            for (float t = 0; t < kSceneStartLimit; t += options.frameStep) {
                const TesselEngine::Scene* s = TesselEngine::SceneManager::GetActiveScene();
                // Both the scene and its main view must be there, as the player's clicks need the
                // view's objects.
                if (s && s->name() == SceneDefine::GameScene_1 && TesselEngine::GameObject::Find(kMainView)) break;
                session.Run(options.frameStep);
            }
            // The loop may also have ended at its limit, so the view is looked up once more.
            if (!TesselEngine::GameObject::Find(kMainView)) {
                result.error = "the game scene's main view did not come up";
            } else {
                // Minute 0 is the moment the main view is up; loading does not count towards the
                // hours.
                session.StartClock();
                while (!session.Done()) {
                    // A negative playHours lets the player act for the whole run. Otherwise the
                    // turns stop at that point and the game goes on alone: the soak test's 0.5
                    // means turns during the first 1800 s.
                    if (options.playHours < 0 || session.Elapsed() < options.playHours * 3600.0 - 1e-6)
                        player.Turn(session);
                    // Runs at least one frame per round, so the loop reaches its end even if the
                    // player's turn lets no time pass.
                    session.Run(options.thinkEvery);
                }
                result.ok = true;
            }
        }
        // The end of the run saves every changed store, as a quit does (a kept data folder holds the save).
        if (result.ok) UserDataRoot::Instance().SaveDate();
        // The counters are copied after a failed start too.
        result.hires = player.hires;
        result.upgrades = player.upgrades;
        result.researches = player.researches;
        result.roomsStarted = player.roomsStarted;
        result.coinTaps = player.coinTaps;
        result.dustTaps = player.dustTaps;
        result.popUpsClosed = player.popUpsClosed;
        result.merges = player.merges;
        result.trainings = player.trainings;
        result.guestUpgrades = player.guestUpgrades;
        result.gardenBuys = player.gardenBuys;
        result.propsUsed = player.propsUsed;
        result.dailyClaims = player.dailyClaims;
        result.branchesOpened = player.branchesOpened;
        result.closedAt = player.closedAt;
        result.firstPlayed.assign(player.firstPlayed.begin(), player.firstPlayed.end());
        // Sorted by minute, the order in which Summary prints them.
        std::sort(result.firstPlayed.begin(), result.firstPlayed.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        result.otherViews.assign(player.otherViews.begin(), player.otherViews.end());
        // Destroyed while the listener and Scope's clock and paths are still in place, so errors
        // logged during teardown are counted as well.
        engine.reset();
    }
    TesselEngine::Debug::RemoveLogListener(logHandle);
    return result;
}

}  // namespace balance
