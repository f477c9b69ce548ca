/*
 * Gives each test built on DataFolderTest its own folders, so it can write table files and saves
 * apart from real data. SetUp points the process-wide DataManager at them, clears the loaded
 * tables and starts recording log lines, and TearDown undoes this. A derived fixture must call
 * both: SetUp before it writes files, TearDown after its own cleanup. Tests read the recorded
 * lines back by kind through Errors() and Warnings().
 */
#pragma once
// A scratch data folder and packaged folder per test, with the data roots pointed at them and
// the log captured.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/persist/DataManager.h"
#include "data/persist/ModelDataRoot.h"
#include "engine/base/Debug.h"

namespace data_test {

struct LogLine {
    TesselEngine::LogKind kind;
    std::string text;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel test processes apart, and the counter separates tests
        // within one process, even when two suites share a test name.
        root_ = std::filesystem::temp_directory_path() /
                ("tw-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "packaged" / "GameData");
        std::filesystem::create_directories(root_ / "private");
        // Must be read before the next line replaces it, because TearDown puts it back.
        oldPackaged_ = Dm().PackagedDataPath();
        Dm().SetPackagedDataPath((root_ / "packaged").string());
        Dm().SetPersistentDataPath((root_ / "private").string());
        Nq::Game::Data::ModelDataRoot::Instance().Clear();
        TesselEngine::Debug::SetConsoleEnabled(false);
        // The callback holds this, so TearDown has to remove it before the fixture is destroyed.
        handle_ = TesselEngine::Debug::AddLogListener(
            [this](const std::string& c, const std::string&, TesselEngine::LogKind k) { log_.push_back({k, c}); });
    }
    void TearDown() override {
        TesselEngine::Debug::RemoveLogListener(handle_);
        TesselEngine::Debug::SetConsoleEnabled(true);
        Nq::Game::Data::ModelDataRoot::Instance().Clear();
        Dm().SetPackagedDataPath(oldPackaged_);
        Dm().SetPersistentDataPath({}); // back to following the app's data folder
        // With an error code, a folder that cannot be deleted does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    static Nq::Game::Data::DataManager& Dm() { return Nq::Game::Data::DataManager::Instance(); }

    void WritePackaged(const std::string& name, const std::string& text) {
        Write(root_ / "packaged" / "GameData" / (name + ".json"), text);
    }
    void WritePrivate(const std::string& name, const std::string& text) {
        Write(root_ / "private" / "GameData" / (name + ".txt"), text);
    }
    std::filesystem::path PrivateFile(const std::string& name) const {
        return root_ / "private" / "GameData" / (name + ".txt");
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : log_)
            if (l.kind == TesselEngine::LogKind::Error) out.push_back(l.text);
        return out;
    }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& l : log_)
            if (l.kind == TesselEngine::LogKind::Warning) out.push_back(l.text);
        return out;
    }
    void ClearLog() { log_.clear(); }

    std::filesystem::path root_;
    std::vector<LogLine> log_;

private:
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    }
    int handle_ = 0;
    std::string oldPackaged_;
};

} // namespace data_test
