// The mute flags live in the player record and reach its file at the next save.
#include <gtest/gtest.h>

#include "PersistStoreSupport.h"
#include "data/records/UserAudioSettings.h"
#include "data/stores/UserData.h"

namespace {

using Nq::Game::Data::UserAudioSettings;
using Nq::Game::Data::UserData;

class UserAudioSettingsTest : public data_test::StoreFolderTest {};

TEST_F(UserAudioSettingsTest, FlagsAreKeptInThePlayerRecordAcrossARun) {
    UserAudioSettings settings;
    EXPECT_FALSE(settings.IsBgmMute());
    EXPECT_FALSE(settings.IsEffectMute());
    settings.SetBgmMute(true);
    Root().SaveDate();

    NewRun();
    UserAudioSettings again;
    EXPECT_TRUE(again.IsBgmMute());
    EXPECT_FALSE(again.IsEffectMute());
    EXPECT_TRUE(Root().GetData<UserData>().GetInfo(-1)->IsBgmMute);
}

}  // namespace
