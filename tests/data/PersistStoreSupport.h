#pragma once
// Save-store tests: a scratch data folder, a fresh store root per test ("a new run" on
// demand), a stepped wall clock, and helpers to look at the store files.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/save/SaveFile.h"
#include "data/persist/UserDataRoot.h"
#include "data/stores/UserResData.h"
#include "engine/loop/RealClock.h"

namespace data_test {

class StoreFolderTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        Nq::Game::Data::UserDataRoot::Instance().Clear();
        TesselEngine::RealClock::SetSource([this] { return now; });
    }
    void TearDown() override {
        SaveFile::SetOps(nullptr); // a test that stopped early may have left its faulty steps in
        Nq::Game::Data::UserDataRoot::Instance().Clear();
        TesselEngine::RealClock::SetSource({});
        DataFolderTest::TearDown();
    }

    static Nq::Game::Data::UserDataRoot& Root() { return Nq::Game::Data::UserDataRoot::Instance(); }
    static Nq::Game::Data::UserResData& Res() { return Root().GetData<Nq::Game::Data::UserResData>(); }
    // A new run: the root forgets every store, files stay.
    static void NewRun() { Root().Clear(); }

    std::filesystem::path UserDir() const { return root_ / "private" / "UserData"; }
    std::filesystem::path StoreFile(const std::string& name) const { return UserDir() / (name + ".bytes"); }

    // How many times the document file `name` was written since the log was last cleared.
    int Writes(const std::string& name) const {
        const std::string file = StoreFile(name).string();
        return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const LogLine& l) {
            return l.text.rfind("[NormalSerializaed] Save<", 0) == 0 && l.text.size() >= file.size() &&
                   l.text.compare(l.text.size() - file.size(), file.size(), file) == 0;
        }));
    }

    static std::vector<char> Bytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void PutBytes(const std::filesystem::path& p, const std::vector<char>& bytes) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Files of the store folder whose names start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(UserDir(), ec)) {
            const std::string n = e.path().filename().string();
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    std::chrono::system_clock::time_point now{std::chrono::seconds(1798281000)}; // 2026-12-26 10:30 UTC
};

} // namespace data_test
