// The account password: enciphered in the record, never in clear in the file or the log.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "StoreTestClock.h"
#include "core/save/SaveCodec.h"
#include "data/records/UserInfo.h"
#include "data/records/UserPasswordCipher.h"

using namespace Nq::Game::Data;

namespace {

class UserPasswordTest : public store_test::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("tw-key-" + std::to_string(::getpid()) + "-" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        UserPasswordCipher::SetKeyFolder(dir_.string());
    }
    void TearDown() override {
        UserPasswordCipher::SetKeyFolder("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        ClockTest::TearDown();
    }
    static bool Contains(const std::vector<uint8_t>& bytes, const std::string& text) {
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    }
    std::filesystem::path dir_;
    const std::string plain_ = "Pa55-word:never-in-clear";
};

TEST_F(UserPasswordTest, RecordHoldsOnlyCipherTextAndTheLoginGetsThePlainValue) {
    UserInfo u;
    ASSERT_TRUE(u.SetPassword(plain_));
    EXPECT_EQ(u.Password.str().find(plain_), std::string::npos);
    EXPECT_EQ(u.GetLoginPassword(), plain_);

    auto bytes = SaveCodec::Write(u).bytes;
    EXPECT_FALSE(Contains(bytes, plain_));
    EXPECT_TRUE(Contains(bytes, u.Password.str()));
    auto back = SaveCodec::Read<UserInfo>(bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.document->GetLoginPassword(), plain_);
    for (const auto& line : log_) EXPECT_EQ(line.text.find(plain_), std::string::npos) << line.text;
}

TEST_F(UserPasswordTest, KeyFileIsPrivateAndWrittenWhole) {
    UserInfo u;
    ASSERT_TRUE(u.SetPassword(plain_));
    auto key = std::filesystem::path(UserPasswordCipher::KeyFilePath());
    EXPECT_EQ(key.parent_path(), dir_);
    struct stat st {};
    ASSERT_EQ(::stat(key.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    EXPECT_FALSE(std::filesystem::exists(key.string() + ".tmp"));
    // The same key serves later texts; each has its own nonce.
    std::string first = u.Password.str();
    ASSERT_TRUE(u.SetPassword(plain_));
    EXPECT_NE(u.Password.str(), first);
    EXPECT_EQ(u.GetLoginPassword(), plain_);
    // A loosened key file is tightened when read.
    ::chmod(key.c_str(), 0644);
    EXPECT_EQ(u.GetLoginPassword(), plain_);
    ASSERT_EQ(::stat(key.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(UserPasswordTest, ChangedForeignOrMalformedTextsGiveNothing) {
    UserInfo u;
    ASSERT_TRUE(u.SetPassword(plain_));
    std::string sealed = u.Password.str();
    std::string changed = sealed;
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {changed, std::string("not base64!"), std::string("AAAA"), std::string("")}) {
        u.Password = bad;
        EXPECT_FALSE(u.GetLoginPassword().has_value()) << bad;
    }
    u.Password = nullptr;
    EXPECT_FALSE(u.GetLoginPassword().has_value());
    // Another install's key cannot read it.
    UserPasswordCipher::SetKeyFolder((dir_ / "other").string());
    u.Password = sealed;
    EXPECT_FALSE(u.GetLoginPassword().has_value());
}

} // namespace
