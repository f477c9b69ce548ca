// Every file the game reads from its data folder, met as something other than the regular file
// it wrote: a directory, a FIFO (which would block an open for good), a link to /dev/zero (which
// never ends) or a file far larger than a real one. Each reader must come back at once, set the
// odd thing aside with a log line and carry on as with a damaged file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "AccountBook.h"
#include "core/log/FileAppender.h"
#include "core/log/LogData.h"
#include "data/PersistStoreSupport.h"
#include "data/records/UserPasswordCipher.h"
#include "data/tables/ParamsData.h"
#include "engine/platform/DeviceIdStore.h"
#include "services/notify/NotificationsFile.h"

namespace fs = std::filesystem;
using namespace Nq::Game::Data;

namespace {

struct OddKind {
    const char* name;
    // Makes the odd thing at `p`; `tooLarge` is a size past the reader's bound.
    std::function<void(const fs::path& p, std::uintmax_t tooLarge)> make;
};

const std::vector<OddKind>& OddKinds() {
    static const std::vector<OddKind> kinds = {
        {"directory", [](const fs::path& p, std::uintmax_t) { fs::create_directories(p / "inside"); }},
        {"FIFO", [](const fs::path& p, std::uintmax_t) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& p, std::uintmax_t) { fs::create_symlink("/dev/zero", p); }},
        {"too large", [](const fs::path& p, std::uintmax_t tooLarge) {
             std::ofstream(p, std::ios::binary) << "x";
             fs::resize_file(p, tooLarge);  // sparse: no disk is used
         }},
    };
    return kinds;
}

class DataFolderOddFilesTest : public data_test::StoreFolderTest {
protected:
    fs::path Folder() const { return root_ / "private"; }

    struct Reader {
        const char* file;             // under the data folder
        std::uintmax_t tooLarge;      // 0: the file has no read bound (the log is only appended to)
        // Reads (and, as the game does next, writes) the file; checks what the reader returned.
        std::function<void(DataFolderOddFilesTest& t)> use;
    };

    // After the reader ran: the odd thing was moved aside and a regular file took its place.
    void ExpectSetAsideAndReplaced(const Reader& r) {
        const fs::path p = Folder() / r.file;
        EXPECT_TRUE(fs::exists(fs::symlink_status(p.string() + ".damaged"))) << p;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p))) << p;
        const auto errors = Errors();
        const bool logged = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(p.string()) != std::string::npos && e.find(".damaged") != std::string::npos;
        });
        EXPECT_TRUE(logged) << "no line names " << p << " and where it went";
    }

    std::vector<Reader> Readers() {
        WritePackaged("ParamsBaseInfos", R"({"ParamsBaseInfos_List": [{"ParamKey": "a", "ParamValue": 7}]})");
        return {
            {"device_id", 34,
             [](DataFolderOddFilesTest& t) {
                 const std::string id = TesselEngine::DeviceIdStore::LoadOrCreate(t.Folder());
                 EXPECT_EQ(id.size(), 32u);
                 EXPECT_EQ(TesselEngine::DeviceIdStore::Read(t.Folder()), id);
             }},
            {"install.key", 33,
             [](DataFolderOddFilesTest& t) {
                 UserPasswordCipher::SetKeyFolder(t.Folder().string());
                 const auto secret = UserPasswordCipher::Encipher("pw");
                 ASSERT_TRUE(secret);
                 EXPECT_EQ(UserPasswordCipher::Decipher(*secret), "pw");
                 UserPasswordCipher::SetKeyFolder({});
             }},
            {"standin-accounts.json", standin::AccountBook::kMaxBookBytes + 1,
             [](DataFolderOddFilesTest& t) {
                 standin::AccountBook book((t.Folder() / "standin-accounts.json").string());
                 EXPECT_EQ(book.Size(), 0u);
                 book.Add("p", "pw", 1);
                 EXPECT_TRUE(standin::AccountBook((t.Folder() / "standin-accounts.json").string()).Verify("p", "pw"));
             }},
            {"notifications.bin", NotificationsFile::kMaxFileBytes + 1,
             [](DataFolderOddFilesTest& t) {
                 NotificationsFile file(t.Folder().string());
                 const auto list = file.Load();
                 ASSERT_TRUE(list);
                 EXPECT_TRUE(list->empty());
                 GameNotification n;
                 n.Title = "t";
                 n.DeliveryTime = LocalDateTime::FromTicks(0);
                 EXPECT_TRUE(file.Save({n}));
                 EXPECT_EQ(file.Load()->size(), 1u);
             }},
            {"UserData/UserResInfo.bytes", SaveFile::kMaxSize + 1,
             [](DataFolderOddFilesTest& t) {
                 EXPECT_EQ(t.Res().GetInfo(-1)->Diamond, 0);
                 t.Root().SaveDate();
                 // The odd file went to the saves' own aside name; give it the common one to check.
                 const auto aside = t.FilesStartingWith("UserResInfo.bytes.damaged-");
                 ASSERT_EQ(aside.size(), 1u);
                 fs::rename(t.UserDir() / aside[0], t.UserDir() / "UserResInfo.bytes.damaged");
             }},
            {"GameData/ParamsBaseInfos.txt", (std::uintmax_t{16} << 20) + 1,
             [](DataFolderOddFilesTest&) {
                 auto& params = ModelDataRoot::Instance().GetData<ParamsData>();
                 const auto info = params.GetInfo(-1);
                 ASSERT_TRUE(info);
                 ASSERT_EQ(info->ParamsBaseInfos_List.size(), 1u);  // the packaged table serves
                 EXPECT_EQ(info->ParamsBaseInfos_List[0].ParamValue, 7);
                 params.SaveDate();
             }},
            {"Log/game.log", 0,
             [](DataFolderOddFilesTest& t) {
                 NqLog::FileAppender log(t.Folder().string());
                 NqLog::LogData d;
                 d.LogTag = "Log";
                 d.LogInfo = "after the odd file";
                 log.Log(d);
                 log.Flush();
                 log.Close();
                 std::ifstream in(t.Folder() / "Log" / "game.log");
                 const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                 EXPECT_NE(text.find("after the odd file"), std::string::npos) << text;
             }},
        };
    }
};

TEST_F(DataFolderOddFilesTest, EveryReaderSetsAnOddFileAsideAndGoesOn) {
    for (const OddKind& kind : OddKinds()) {
        for (const Reader& r : Readers()) {
            SCOPED_TRACE(std::string(r.file) + " as " + kind.name);
            if (r.tooLarge == 0 && std::string(kind.name) == "too large") continue;
            NewRun();
            ModelDataRoot::Instance().Clear();
            ClearLog();
            std::error_code ec;
            std::vector<fs::path> old;
            for (const auto& e : fs::directory_iterator(Folder(), ec)) old.push_back(e.path());
            for (const auto& o : old) fs::remove_all(o, ec);
            const fs::path p = Folder() / r.file;
            fs::create_directories(p.parent_path());
            kind.make(p, r.tooLarge);
            r.use(*this);
            ExpectSetAsideAndReplaced(r);
        }
    }
}

} // namespace
