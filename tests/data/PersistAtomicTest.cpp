#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "PersistStoreSupport.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveFileOps.h"

using namespace Nq::Game::Data;

namespace {

// The real steps, with one of them failing (an error: the writer cleans up) or the process
// dying there (nothing after it happens, only the system closes the open files). A write
// that dies halfway writes half of its bytes first.
class FaultyOps : public SaveFileOps {
public:
    enum Step { kOpen = 1, kWrite, kSync, kClose, kRename, kSyncDir, kSteps };
    FaultyOps(int at, bool dies) : at_(at), dies_(dies) {}

    bool Open(const std::string& p, int& fd, std::string& e) override {
        if (Hit(kOpen, e)) return false;
        if (!Posix().Open(p, fd, e)) return false;
        open_.insert(fd);
        return true;
    }
    bool Write(int fd, const void* d, std::size_t n, std::string& e) override {
        if (dead_) return false;
        if (at_ == kWrite) Posix().Write(fd, d, n / 2, e);
        if (Hit(kWrite, e)) return false;
        return Posix().Write(fd, d, n, e);
    }
    bool Sync(int fd, std::string& e) override { return !Hit(kSync, e) && Posix().Sync(fd, e); }
    bool Close(int fd, std::string& e) override {
        open_.erase(fd);
        std::string ignored;
        Posix().Close(fd, ignored); // closed whatever happens, as the system would at death
        return !Hit(kClose, e);
    }
    bool Rename(const std::string& f, const std::string& t, std::string& e) override {
        return !Hit(kRename, e) && Posix().Rename(f, t, e);
    }
    bool SyncDir(const std::string& d, std::string& e) override { return !Hit(kSyncDir, e) && Posix().SyncDir(d, e); }
    void Remove(const std::string& p) override {
        if (!dead_) Posix().Remove(p);
    }

    // Whether the writer left a file open (only a death may, and the system closes those).
    bool LeftOpen() const { return !open_.empty(); }
    void CloseAll() {
        std::string e;
        for (int fd : open_) Posix().Close(fd, e);
        open_.clear();
    }

private:
    bool Hit(int step, std::string& e) {
        if (dead_) return true;
        if (step != at_) return false;
        dead_ = dies_;
        e = "injected fault";
        return true;
    }
    int at_;
    bool dies_;
    bool dead_ = false;
    std::set<int> open_;
};

struct Other : UserBaseDate<UserResInfo> {
    static constexpr const char* kTypeName = "OtherStore";
    Other() { fileName = "OtherInfo"; }
};

class PersistAtomicTest : public data_test::StoreFolderTest {
protected:
    // A saved file with `diamonds`, as a previous run left it; the next run has read it.
    void Saved(int diamonds) {
        auto d = Res().GetInfo(-1);
        d->Diamond = diamonds;
        Res().UpdateInfo(d, -1);
        Root().SaveDate();
        NewRun();
    }
    int ReadBack() {
        NewRun();
        return Res().GetInfo(-1)->Diamond;
    }
};

TEST_F(PersistAtomicTest, AWriteInterruptedAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    for (bool dies : {false, true}) {
        for (int step = FaultyOps::kOpen; step <= FaultyOps::kSteps; ++step) {
            SCOPED_TRACE(std::string(dies ? "dies" : "fails") + " at step " + std::to_string(step));
            std::filesystem::remove_all(UserDir());
            NewRun();
            Saved(1);
            auto d = Res().GetInfo(-1);
            d->Diamond = 2;
            Res().UpdateInfo(d, -1);

            FaultyOps ops(step, dies);
            SaveFile::SetOps(&ops);
            ClearLog();
            Root().SaveDate();
            SaveFile::SetOps(nullptr);
            EXPECT_FALSE(ops.LeftOpen());
            ops.CloseAll();

            const bool renamed = step > FaultyOps::kRename;
            EXPECT_EQ(ReadBack(), renamed ? 2 : 1);
            EXPECT_TRUE(Errors().empty() == (step == FaultyOps::kSteps)); // every failure is logged
            // A failed write cleans up after itself; a dead one may leave its temporary file,
            // which is never taken for a save.
            if (!dies) {
                EXPECT_FALSE(std::filesystem::exists(SaveFile::TempPath(StoreFile("UserResInfo"))));
            }
            EXPECT_EQ(FilesStartingWith("UserResInfo.bytes.damaged").size(), 0u);
        }
    }
}

TEST_F(PersistAtomicTest, LeftoverTemporaryFileIsReplacedByTheNextWrite) {
    PutBytes(SaveFile::TempPath(StoreFile("UserResInfo")), std::vector<char>(5000, 'z'));
    Saved(3);
    EXPECT_EQ(ReadBack(), 3);
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TempPath(StoreFile("UserResInfo"))));
}

TEST_F(PersistAtomicTest, AFailedStoreDoesNotStopTheOthers) {
    // Every write of the first store fails; the store after it is still written.
    class FailFirst : public SaveFileOps {
    public:
        bool Open(const std::string& p, int& fd, std::string& e) override {
            if (p.find("OtherInfo") != std::string::npos) {
                e = "injected fault";
                return false;
            }
            return Posix().Open(p, fd, e);
        }
    } ops;
    Root().GetData<Other>().GetInfo(-1);
    Res().GetInfo(-1);
    SaveFile::SetOps(&ops);
    Root().SaveDate();
    SaveFile::SetOps(nullptr);
    EXPECT_FALSE(std::filesystem::exists(StoreFile("OtherInfo")));
    EXPECT_TRUE(std::filesystem::exists(StoreFile("UserResInfo")));
    ASSERT_EQ(Errors().size(), 3u); // two loads found nothing, one write failed
    EXPECT_NE(Errors()[2].find("injected fault"), std::string::npos);
    // Still marked: the next save tries again.
    Root().SaveDate();
    EXPECT_TRUE(std::filesystem::exists(StoreFile("OtherInfo")));
}

TEST_F(PersistAtomicTest, ASaveOnAFullDiskReportsFailureAndIsTriedAgainAtTheNextSave) {
    // The disk is full: every write of a save stops short with ENOSPC.
    class DiskFull : public SaveFileOps {
    public:
        bool Write(int, const void*, std::size_t, std::string& e) override {
            e = std::strerror(ENOSPC);
            return false;
        }
    } full;
    Saved(1);
    const std::vector<char> before = Bytes(StoreFile("UserResInfo"));
    auto doc = Res().GetInfo(-1);
    doc->Diamond = 2;
    Res().UpdateInfo(doc, -1);
    SaveFile::SetOps(&full);
    EXPECT_FALSE(Res().SaveAll());
    Root().SaveDate();
    SaveFile::SetOps(nullptr);
    EXPECT_TRUE(Res().IsChanged(-1));
    const auto warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
        return w.find("tried again at the next save") != std::string::npos;
    }));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TempPath(StoreFile("UserResInfo"))));
    EXPECT_EQ(Bytes(StoreFile("UserResInfo")), before);  // the old save is whole
    // Room again: the next save writes the change.
    ClearLog();
    Root().SaveDate();
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(ReadBack(), 2);
}

} // namespace
