// The login's account lives in the player record: kept across runs, password never in clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/PersistStoreSupport.h"
#include "engine/loop/Application.h"
#include "net/login/UserInfoLoginAccount.h"

namespace {

// Writes an account, saves the store, starts a new run and reads the account back, with the
// persistent data path moved into the test's own folder. The path is process-wide, so TearDown
// puts the old one back.
class UserInfoLoginAccountTest : public data_test::StoreFolderTest {
protected:
    void SetUp() override {
        // Runs first because root_ comes from the base class.
        StoreFolderTest::SetUp();
        oldPath_ = TesselEngine::Application::persistentDataPath();
        TesselEngine::Application::SetPersistentDataPath((root_ / "private").string());
    }
    void TearDown() override {
        TesselEngine::Application::SetPersistentDataPath(oldPath_);
        StoreFolderTest::TearDown();
    }
    std::string oldPath_;
};

TEST_F(UserInfoLoginAccountTest, AccountSurvivesARunAndThePasswordIsStoredEnciphered) {
    const std::string secret = "pw-7f3a9c21d4";
    {
        UserInfoLoginAccount account;
        EXPECT_TRUE(account.isFirstLogin());
        account.SetPassportId("P123");
        account.SetUserId("100001");
        account.SetPassword(secret);
        account.SetFirstLogin(false);
        account.UpdateInfo();
        Root().SaveDate();
    }
    const auto bytes = Bytes(StoreFile("UserInfo"));
    ASSERT_FALSE(bytes.empty());
    // A search that ends at bytes.end() means the password's plain bytes occur nowhere in the
    // file.
    EXPECT_EQ(std::search(bytes.begin(), bytes.end(), secret.begin(), secret.end()), bytes.end());

    // Separates the two accounts, so the second has to get its values from the saved file.
    NewRun();
    UserInfoLoginAccount again;
    EXPECT_FALSE(again.isFirstLogin());
    EXPECT_EQ(again.PassportId(), "P123");
    EXPECT_EQ(again.UserId(), "100001");
    EXPECT_EQ(again.Password(), secret);
    for (const auto& line : log_) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

}  // namespace
