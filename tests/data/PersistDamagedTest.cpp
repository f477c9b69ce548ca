/*
 * Gives the store save files it cannot use and checks that their bytes survive. A file that opens
 * but does not decode is renamed to a .damaged- name, and a fresh document, already marked as
 * changed, is written to the freed path by the next SaveDate. If the file cannot be renamed or
 * opened, it stays in place and its store is not written in that run. Loading happens on the first
 * GetInfo after NewRun, so files and faults must be in place before that call.
 */
#include <gtest/gtest.h>

#include "PersistStoreSupport.h"
#include "core/num/IdleNumSave.h"
#include "core/save/SaveCodec.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveFileOps.h"
#include "engine/platform/DataFile.h"

#include <cerrno>
#include <cstring>

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

namespace {

class PersistDamagedTest : public data_test::StoreFolderTest {
protected:
    // 77 differs from the 0 of a fresh document, so a test can tell a loaded save from a new one.
    std::vector<char> GoodFile() {
        UserResInfo doc;
        doc.Diamond = 77;
        doc.LastModifyTime = "x";
        NrbfWriteResult w = SaveCodec::Write(doc);
        return {w.bytes.begin(), w.bytes.end()};
    }
};

struct DamageCase {
    const char* name;
    // Takes the good bytes by value, so each case can cut or edit its own copy.
    std::vector<char> (*make)(std::vector<char> good);
};

const DamageCase kDamage[] = {
    {"empty", [](std::vector<char>) { return std::vector<char>{}; }},
    {"truncated", [](std::vector<char> g) { return std::vector<char>(g.begin(), g.begin() + static_cast<long>(g.size() / 2)); }},
    {"no end record", [](std::vector<char> g) { g.pop_back(); return g; }},
    {"garbage", [](std::vector<char>) { return std::vector<char>(300, '\x7f'); }},
    {"text", [](std::vector<char>) { std::string t = "{\"Diamond\": 5}"; return std::vector<char>(t.begin(), t.end()); }},
    {"foreign document", [](std::vector<char>) {
         // A well-formed stream of another type: the type has to be refused here, not the
         // encoding.
         NrbfWriteResult w = SaveCodec::Write(IdleNum(5, 1));
         return std::vector<char>(w.bytes.begin(), w.bytes.end());
     }},
    {"flipped class name", [](std::vector<char> g) {
         // Changing one letter keeps the length of the name, so the rest of the stream still lines
         // up.
         const std::string n = "UserResInfo";
         auto it = std::search(g.begin(), g.end(), n.begin(), n.end());
         if (it != g.end()) *it = 'X';
         return g;
     }},
};

TEST_F(PersistDamagedTest, UnreadableFileIsSetAsideAndTheStoreStartsFresh) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.name);
        NewRun();
        ClearLog();
        // Also removes the copy set aside by the previous case; otherwise the stamped name would
        // be taken and this one would get a suffix.
        std::filesystem::remove_all(UserDir());
        const std::vector<char> bad = c.make(GoodFile());
        PutBytes(StoreFile("UserResInfo"), bad);

        auto doc = Res().GetInfo(-1);
        EXPECT_EQ(doc->Diamond, 0);
        EXPECT_TRUE(Res().IsChanged(-1));
        ASSERT_FALSE(Errors().empty());
        EXPECT_NE(Errors()[0].find("set aside"), std::string::npos) << Errors()[0];
        const auto aside = FilesStartingWith("UserResInfo.bytes.damaged-");
        ASSERT_EQ(aside, (std::vector<std::string>{"UserResInfo.bytes.damaged-20261226T103000Z"}));
        EXPECT_EQ(Bytes(UserDir() / aside[0]), bad); // kept whole, never deleted
        EXPECT_FALSE(std::filesystem::exists(StoreFile("UserResInfo")));

        Root().SaveDate();
        NewRun();
        // Diamond would be 0 either way; the cleared mark is what shows that the document came
        // from the file.
        EXPECT_FALSE(Res().IsChanged(-1)); // the fresh document reads back
    }
}

TEST_F(PersistDamagedTest, SecondDamagedCopyInTheSameSecondKeepsBoth) {
    for (int run = 0; run < 2; ++run) {
        NewRun();
        // The contents differ by run, "bad0" and "bad1"; the second finds the stamped name taken
        // and gets "-1" appended.
        PutBytes(StoreFile("UserResInfo"), {'b', 'a', 'd', static_cast<char>('0' + run)});
        Res().GetInfo(-1);
    }
    EXPECT_EQ(FilesStartingWith("UserResInfo.bytes.damaged-"),
              (std::vector<std::string>{"UserResInfo.bytes.damaged-20261226T103000Z",
                                        "UserResInfo.bytes.damaged-20261226T103000Z-1"}));
}

TEST_F(PersistDamagedTest, FolderInPlaceOfTheFileIsSetAsideToo) {
    // A folder left at this path would block the save, since a file cannot be renamed over a
    // folder.
    std::filesystem::create_directories(StoreFile("UserResInfo"));
    EXPECT_EQ(Res().GetInfo(-1)->Diamond, 0);
    Root().SaveDate();
    EXPECT_TRUE(std::filesystem::is_regular_file(StoreFile("UserResInfo")));
    EXPECT_EQ(FilesStartingWith("UserResInfo.bytes.damaged-").size(), 1u);
}

TEST_F(PersistDamagedTest, DamagedFileThatCannotBeMovedIsNeverOverwritten) {
    // Moving it aside fails; the fresh document of the run is then never written over it.
    class NoAside : public SaveFileOps {
    public:
        // Only the move aside fails. Putting a finished save in place would still work, so
        // unchanged bytes show that the store held back.
        bool Rename(const std::string& from, const std::string& to, std::string& e) override {
            if (to.find(".damaged-") != std::string::npos) {
                e = "injected fault";
                return false;
            }
            return Posix().Rename(from, to, e);
        }
    } ops;
    SaveFile::SetOps(&ops);
    const std::vector<char> bad(40, '\x01');
    PutBytes(StoreFile("UserResInfo"), bad);
    auto doc = Res().GetInfo(-1);
    EXPECT_EQ(doc->Diamond, 0);
    // Marks the document as changed, so SaveDate has a reason to write it.
    Res().UpdateInfo(doc, -1);
    Root().SaveDate();
    SaveFile::SetOps(nullptr);
    EXPECT_EQ(Bytes(StoreFile("UserResInfo")), bad);
    EXPECT_TRUE(FilesStartingWith("UserResInfo.bytes.damaged-").empty());
    const auto errors = Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("not written") != std::string::npos;
    }));
}

TEST_F(PersistDamagedTest, ASaveThatCannotBeOpenedIsLeftInPlaceAndNotWrittenOver) {
    // Mode 000 makes the open fail with EACCES; root opens such a file all the same, so the
    // failure is injected at the open (and mode 000 is used as well where it bites).
    const std::vector<char> kept = GoodFile();
    PutBytes(StoreFile("UserResInfo"), kept);
    std::filesystem::permissions(StoreFile("UserResInfo"), std::filesystem::perms::none);
    const std::filesystem::path file = StoreFile("UserResInfo");
    // The hook returns the errno to fail with, or 0 to let the open go ahead, and matches this one
    // file only.
    TesselEngine::SetDataFileOpenFailureForTests(
        [&](const std::filesystem::path& p) { return p == file ? EACCES : 0; });
    auto doc = Res().GetInfo(-1);
    // Removed right after the load, so the refusal to write further down rests on what the store
    // remembers, not on a fault still active.
    TesselEngine::SetDataFileOpenFailureForTests({});
    EXPECT_EQ(doc->Diamond, 0);
    const auto errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("is unreadable"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(std::strerror(EACCES)), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("its store is not written in this run"), std::string::npos) << errors[0];
    EXPECT_TRUE(FilesStartingWith("UserResInfo.bytes.damaged-").empty());  // not moved aside

    // The run goes on, with changes, but never writes this store over the file.
    doc->Diamond = 5;
    Res().UpdateInfo(doc, -1);
    EXPECT_FALSE(Res().SaveAll());
    Root().SaveDate();
    // Access has to come back before the bytes can be compared and the next run can load them.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Bytes(file), kept);
    // The block on writing lasts for one run; a new run reads the file afresh.
    NewRun();
    EXPECT_EQ(Res().GetInfo(-1)->Diamond, 77);  // readable again: the player's save is all there
}

} // namespace
