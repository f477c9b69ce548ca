// A save that reads only by skipping members or keeping defaults for missing ones is used,
// but its file is copied aside before it is first overwritten, and the save check calls it
// partial.
#include <gtest/gtest.h>

#include <algorithm>

#include "PersistStoreSupport.h"
#include "core/save/SaveCheck.h"
#include "core/save/SaveFileOps.h"
#include "data/stores/UserData.h"

using namespace Nq::Game::Data;

namespace {

class PersistPartialTest : public data_test::StoreFolderTest {
protected:
    static UserData& Players() { return Root().GetData<UserData>(); }

    // A first run that saves a player record, then a new run whose file has one bit flipped
    // in the member name "PassportId". The damaged bytes are returned.
    std::vector<char> SavedPlayerWithDamagedMemberName() {
        auto p = Players().GetInfo(-1);
        p->PassportId = "P123";
        p->GuideValue = 42;
        p->isFirstLogin = false;
        Players().UpdateInfo(p, -1);
        Root().SaveDate();
        std::vector<char> bytes = Bytes(StoreFile("UserInfo"));
        const std::string name = "PassportId";
        auto it = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
        EXPECT_NE(it, bytes.end());
        if (it != bytes.end()) *it ^= 0x01; // "QassportId"
        PutBytes(StoreFile("UserInfo"), bytes);
        NewRun();
        ClearLog();
        return bytes;
    }

    std::vector<std::string> WarningsWith(const std::string& text) const {
        std::vector<std::string> out;
        for (const auto& w : Warnings())
            if (w.find(text) != std::string::npos) out.push_back(w);
        return out;
    }
};

TEST_F(PersistPartialTest, DamagedMemberNameIsCopiedAsideBeforeTheFirstOverwrite) {
    const std::vector<char> damaged = SavedPlayerWithDamagedMemberName();
    auto p = Players().GetInfo(-1);
    // The tolerant read: the member is skipped and its field keeps the default.
    EXPECT_TRUE(p->PassportId.IsNullOrEmpty());
    EXPECT_EQ(p->GuideValue, 42);
    EXPECT_TRUE(FilesStartingWith("UserInfo.bytes.").empty()) << "nothing is copied while nothing is written";

    p->PassportId = "P999";
    Players().UpdateInfo(p, -1);
    Root().SaveDate();
    const auto copies = FilesStartingWith("UserInfo.bytes.partial-");
    ASSERT_EQ(copies, (std::vector<std::string>{"UserInfo.bytes.partial-20261226T103000Z"}));
    EXPECT_EQ(Bytes(UserDir() / copies[0]), damaged);
    const auto lines = WarningsWith("copied aside");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("unknown members: UserInfo.QassportId"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("missing members: UserInfo.PassportId"), std::string::npos) << lines[0];

    // Later saves of the run and later runs find a whole file: no more copies.
    Root().SaveDate();
    NewRun();
    EXPECT_EQ(Players().GetInfo(-1)->PassportId, "P999");
    Players().UpdateInfo(Players().GetInfo(-1), -1);
    Root().SaveDate();
    EXPECT_EQ(FilesStartingWith("UserInfo.bytes.partial-").size(), 1u);
}

TEST_F(PersistPartialTest, SaveCheckReportsThePartialFile) {
    SavedPlayerWithDamagedMemberName();
    SaveCheck check;
    check.Register<UserInfo>();
    const SaveCheck::Report r = check.CheckFile(StoreFile("UserInfo"));
    EXPECT_TRUE(r.good);
    EXPECT_TRUE(r.partial);
    EXPECT_EQ(r.unknownMembers, std::vector<std::string>{"UserInfo.QassportId"});
    EXPECT_EQ(r.missingMembers, std::vector<std::string>{"UserInfo.PassportId"});
    EXPECT_EQ(SaveCheck::Describe(r).rfind("UserInfo.bytes: partial: unknown members UserInfo.QassportId; missing "
                                           "members UserInfo.PassportId",
                                           0),
              0u)
        << SaveCheck::Describe(r);
}

TEST_F(PersistPartialTest, WithoutACopyThePartialFileIsNotOverwritten) {
    const std::vector<char> damaged = SavedPlayerWithDamagedMemberName();
    class NoCopy : public SaveFileOps {
    public:
        bool Open(const std::string& path, int& fd, std::string& e) override {
            if (path.find(".partial-") != std::string::npos) {
                e = "injected fault";
                return false;
            }
            return Posix().Open(path, fd, e);
        }
    } ops;
    SaveFile::SetOps(&ops);
    auto p = Players().GetInfo(-1);
    Players().UpdateInfo(p, -1);
    Root().SaveDate();
    SaveFile::SetOps(nullptr);
    EXPECT_EQ(Bytes(StoreFile("UserInfo")), damaged);
    const auto errors = Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("not overwritten") != std::string::npos;
    }));

    // The next save makes the copy, then writes.
    Root().SaveDate();
    ASSERT_EQ(FilesStartingWith("UserInfo.bytes.partial-").size(), 1u);
    EXPECT_EQ(Bytes(UserDir() / FilesStartingWith("UserInfo.bytes.partial-")[0]), damaged);
    EXPECT_NE(Bytes(StoreFile("UserInfo")), damaged);
}

} // namespace
