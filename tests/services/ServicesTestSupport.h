/*
 * Sets up and clears process-wide hooks around each test, so one test's logs, events, texts, clock
 * and services do not reach the next. The fixture installs the log, record and text hooks in
 * SetUp, while the test itself registers the fakes it needs and starts the fixed clock. A test
 * then steps the engine, triggers callbacks through the fakes, and reads what the fakes and the
 * fixture's vectors recorded. The hooks hold a pointer to the fixture, so TearDown has to remove
 * them while it still exists.
 */
#pragma once
// Shared pieces of the platform-service tests: an engine stepped by hand, a stand-in video-ad
// service and a scripted ad adapter, the analytics events recorded, log lines captured, and a
// fixed real clock in a chosen time zone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/tools/CommonTool.h"
#include "engine/base/Debug.h"
#include "engine/loop/AppEvents.h"
#include "engine/loop/Engine.h"
#include "engine/loop/RealClock.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "services/PlatformService.h"
#include "services/ServiceTexts.h"
#include "services/ads/BaseAdSdk.h"
#include "services/ads/IVideoAdListener.h"
#include "services/ads/IVideoAdService.h"
#include "services/bridge/IPlatformActivity.h"
#include "services/notify/INotificationService.h"

namespace ServicesTests {

using namespace TesselEngine;

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart and the counter keeps folders within
        // one process apart. Process ids are reused, so a leftover folder of the same name is
        // removed first.
        _path = std::filesystem::temp_directory_path() /
                ("tw-services-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::filesystem::remove_all(_path, ec);
    }
    // Two copies would own one folder, and the first destroyed would delete it under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A video-ad service whose placements become ready when the test says so; it records loads
// (with the game time) and shows, and sends the notifications the test asks for.
class FakeVideoAdService : public IVideoAdService {
public:
    // Duplicates are kept, so a listener added twice hears each notification twice; RemoveListener
    // drops all its entries at once.
    void AddListener(IVideoAdListener* l) override { listeners.push_back(l); }
    void RemoveListener(IVideoAdListener* l) override { std::erase(listeners, l); }
    void Initialize(const std::string& id, bool test) override {
        gameId = id;
        testMode = test;
        ++initCount;
    }
    void Load(const std::string& placement) override { loads.emplace_back(placement, Time::timeAsDouble()); }
    bool IsReady(const std::string& placement) const override { return ready.count(placement) != 0; }
    void Show(const std::string& placement) override { shows.push_back(placement); }

    void Finish(const std::string& placement, VideoAdShowResult r) {
        // Walks a copy, because a callback may add or remove listeners and so invalidate iterators
        // of the real list. A listener removed during the round is still called, so it must stay
        // alive until the round ends.
        for (IVideoAdListener* l : std::vector<IVideoAdListener*>(listeners)) l->OnVideoAdFinish(placement, r);
    }
    void Ready(const std::string& placement) {
        // Inserted before the listeners are told, so IsReady already answers true inside their
        // callbacks. Showing an ad does not take the placement out again.
        ready.insert(placement);
        for (IVideoAdListener* l : std::vector<IVideoAdListener*>(listeners)) l->OnVideoAdReady(placement);
    }
    void Error(const std::string& message) {
        for (IVideoAdListener* l : std::vector<IVideoAdListener*>(listeners)) l->OnVideoAdError(message);
    }
    // One entry per load, so the size is the count: after loads of a, b, a, asking for a gives two
    // entries.
    std::vector<std::string> LoadsOf(const std::string& placement) const {
        std::vector<std::string> out;
        for (const auto& [p, t] : loads)
            if (p == placement) out.push_back(p);
        return out;
    }

    std::vector<IVideoAdListener*> listeners;
    std::string gameId;
    bool testMode = true;
    int initCount = 0;
    std::set<std::string> ready;
    std::vector<std::pair<std::string, double>> loads;
    std::vector<std::string> shows;
};

// An adapter the test drives by hand: ready when told, reports what the test sends.
class ScriptedAdSdk : public BaseAdSdk {
public:
    ScriptedAdSdk() { OnInit(); }
    bool IsReady(AdPlayType) override { return ready; }
    void OnInit() override {}
    bool LoadAd() override { return true; }
    void ShowAd() override {
        BaseAdSdk::ShowAd();
        ++shows;
    }
    using BaseAdSdk::ShowAd;
    // Hands the result to the base class's Report, so a test picks the outcome and its moment;
    // ShowAd only counts and reports nothing itself.
    void Send(AdResultType r) { Report(r); }

    bool ready = true;
    int shows = 0;
};

// An activity with a settable table of answers, recording the calls it gets.
class RecordingActivity : public IPlatformActivity {
public:
    bool Call(const std::string& m, const std::optional<std::string>& arg) override {
        calls.emplace_back(m, arg.value_or("<none>"));
        return true;
    }
    bool CallBool(const std::string& m, const std::optional<std::string>& arg, bool& r) override {
        calls.emplace_back(m, arg.value_or("<none>"));
        r = boolAnswer;
        return true;
    }
    bool CallString(const std::string& m, const std::optional<std::string>& arg, std::string& r) override {
        calls.emplace_back(m, arg.value_or("<none>"));
        r = textAnswer;
        return true;
    }
    std::vector<std::pair<std::string, std::string>> calls;
    bool boolAnswer = false;
    std::string textAnswer;
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        AppEvents::Reset();
        _log = Debug::AddLogListener([this](const std::string& m, const std::string&, LogKind k) {
            // Every message goes to lines, and warnings and errors go to problems as well, so a
            // warning appears in both.
            lines.push_back(m);
            if (k == LogKind::Error || k == LogKind::Warning) problems.push_back(m);
        });
        CommonTool::SetGameRecordSink([this](const std::string& id) { events.push_back(id); });
        ServiceTexts::SetSource([](int id) { return "text" + std::to_string(id); });
        UseZone("UTC");
    }
    void TearDown() override {
        CommonTool::SetGameRecordSink({});
        ServiceTexts::SetSource({});
        RealClock::SetSource({});
        PlatformService<IVideoAdService>::Set(nullptr);
        PlatformService<IPlatformActivity>::Set(nullptr);
        PlatformService<INotificationService>::Set(nullptr);
        Debug::RemoveLogListener(_log);
        Debug::SetConsoleEnabled(true);
        AppEvents::Reset();
        UseZone("UTC");
    }

    static void UseZone(const char* tz) {
        // The 1 overwrites an existing TZ; tzset then makes the C library take up the new zone.
        setenv("TZ", tz, 1);
        tzset();
    }
    // The real clock stands at this UTC moment.
    void SetNow(std::chrono::system_clock::time_point t) {
        now = t;
        // The source reads the member at each call, so calling SetNow again moves the clock, while
        // stepping frames does not.
        RealClock::SetSource([this] { return now; });
    }
    static std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
        std::tm t{};
        // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. timegm
        // reads the fields as UTC whatever zone UseZone has set, where mktime would apply that
        // zone.
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        return std::chrono::system_clock::from_time_t(timegm(&t));
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void Frame(float dt = 1.0f / 60.0f) { engine.Step(dt); }
    void RunFor(float seconds, float dt = 0.1f) { engine.RunFor(seconds, dt); }

    // Built before SetUp runs and destroyed after TearDown, so messages logged during its
    // destruction are not captured.
    Engine engine;
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    std::vector<std::string> events;
    std::chrono::system_clock::time_point now{};

private:
    int _log = 0;
};

}  // namespace ServicesTests
