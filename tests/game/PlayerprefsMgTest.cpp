/*
 * Checks a static board that keeps values of any type under a fixed list of text keys. Set
 * replaces the value of a listed key and logs an error for an unlisted one, while Get and Entry
 * return an empty optional when nothing fits. The board is shared by the whole process, so each
 * test clears it first and then starts capturing errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"

namespace {

// Gathers error lines while it is in scope. The listener holds this object's address, so it must
// not be copied or moved, and the destructor removes the listener.
struct LogCapture {
    std::vector<std::string> errors;
    int handle;
    LogCapture() {
        handle = TesselEngine::Debug::AddLogListener(
            [this](const std::string& m, const std::string&, TesselEngine::LogKind k) {
                if (k == TesselEngine::LogKind::Error) errors.push_back(m);
            });
    }
    ~LogCapture() { TesselEngine::Debug::RemoveLogListener(handle); }
};

struct Record {
    int value = 0;
};

}  // namespace

TEST(PlayerprefsMg, ListedKeysKeepTheLastValueAndUnlistedKeysAreRefused) {
    PlayerprefsMg::Clear();
    LogCapture log;
    // Never set: empty whatever the default.
    EXPECT_FALSE(PlayerprefsMg::Get(PlayerprefsStr::LOAD_GAME_SCENE_INFO, std::any(5)).has_value());

    PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
    // The second Set replaces the whole dictionary and does not merge, so BranchId is gone
    // afterwards.
    PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 2}});
    auto dic = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO);
    ASSERT_TRUE(dic.has_value());
    EXPECT_EQ(PlayerprefsMg::Entry<int>(*dic, "MapId"), 2);
    EXPECT_FALSE(PlayerprefsMg::Entry<int>(*dic, "BranchId").has_value());
    EXPECT_TRUE(log.errors.empty());

    // The constant's name is not its stored text.
    PlayerprefsMg::Set("PRO_ANT_VIEW_INFO", PlayerprefsDic{{"proAntLv", 3}});
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "PlayerprefsStr 不存在对应的Key值PRO_ANT_VIEW_INFO");
    EXPECT_FALSE(PlayerprefsMg::Get("PRO_ANT_VIEW_INFO").has_value());
    PlayerprefsMg::Set(PlayerprefsStr::PRO_ANT_VIEW_INFO, PlayerprefsDic{{"proAntLv", 3}});
    EXPECT_TRUE(PlayerprefsMg::Get("PRO_ANT").has_value());
    EXPECT_EQ(PlayerprefsStr::All().size(), 24u);
}

TEST(PlayerprefsMg, RecordsAreSharedAndAWrongTypeReadsEmptyWithTwoErrorLines) {
    PlayerprefsMg::Clear();
    LogCapture log;
    auto rec = std::make_shared<Record>();
    PlayerprefsMg::Set(PlayerprefsStr::STAGE_GIFT_VIEW_INFO, PlayerprefsDic{{"UserStageGiftInfo", rec}});
    // Changed after Set: the board holds the shared pointer, so the reader sees 7 and not the 0 it
    // was stored with.
    rec->value = 7;
    auto dic = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::STAGE_GIFT_VIEW_INFO);
    ASSERT_TRUE(dic);
    auto got = PlayerprefsMg::Entry<std::shared_ptr<Record>>(*dic, "UserStageGiftInfo");
    ASSERT_TRUE(got && *got);
    EXPECT_EQ((*got)->value, 7);

    // Asking for an int where a dictionary is stored gives an empty result and logs instead of
    // throwing.
    EXPECT_FALSE(PlayerprefsMg::Get<int>(PlayerprefsStr::STAGE_GIFT_VIEW_INFO).has_value());
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("PlayerprefsMg Key值为STAGE_GIFT_VIEW_INFO 对应类型为"), std::string::npos);
}
