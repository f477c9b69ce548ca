/*
 * Checks how assets are found by folder and name, without a file ending, and what callers get when
 * that fails. ResManager returns an asset whose kind fits the file found, keeps templates until
 * they are destroyed or the asset root changes, and answers a failed load with null and one error
 * line. CommonTool and ImageResManager build sprites on top of it, from a folder and name or from
 * a kind and number. The set-up writes one file or more of each kind into the temporary root.
 */
#include <gtest/gtest.h>

#include "ResTestSupport.h"
#include "core/tools/CommonTool.h"
#include "core/res/ImageResManager.h"
#include "core/res/ResManager.h"
#include "engine/object/Template.h"
#include "engine/audio/AudioClip.h"

namespace {

class ResManagerTest : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        assets.WriteTemplate("Prefab/Effect/Spark", "Spark");
        assets.WriteSvg("Textures/Icon/Gold", 64, 32);
        assets.WriteSvg("Textures/Icon/7", 16, 16);
        assets.WriteWav("Audio/Effect/coin", 0.25);
        assets.Write("GameData/Notes.txt", "plain words");
    }
    // Bound when the fixture is constructed, before SetUp runs; it refers to the same shared
    // manager whose cache UseRoot clears.
    ResManager& res = *ResManager::Instance();
};

TEST_F(ResManagerTest, LoadsEachKindByFolderAndName) {
    struct Case {
        const char* path;
        const char* name;
        ResAsset::Kind kind;
    } cases[] = {
        {"Prefab/Effect", "Spark", ResAsset::Kind::Template},
        {"Textures/Icon", "Gold", ResAsset::Kind::Texture},
        {"Audio/Effect", "coin", ResAsset::Kind::AudioClip},
        {"GameData", "Notes", ResAsset::Kind::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = res.Load(c.path, c.name, true);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->kind(), c.kind);
    }
    EXPECT_EQ(res.Load("Prefab/Effect", "Spark", false)->AsTemplate()->name(), "Spark");
    // A quarter second at 8000 Hz is 2000 whole frames, so the tolerance only has to cover float
    // rounding.
    EXPECT_NEAR(res.Load("Audio/Effect", "coin", true)->AsClip()->length(), 0.25f, 1e-3f);
    EXPECT_EQ(res.Load("GameData", "Notes", true)->AsText(), "plain words");
    EXPECT_TRUE(errors.empty());
}

// Paths that climb out of the root, absolute paths and an empty name end just like a missing file:
// null and one line that repeats the folder and name as given.
TEST_F(ResManagerTest, MissingOrUnsafeAssetIsLoggedAndNull) {
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {{"Prefab/Effect", "Nope"}, {"../etc", "passwd"}, {"/etc", "passwd"}, {"Textures", "../Icon/Gold"},
                 {"Textures/Icon", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Emptied for each case, so the count of one below belongs to this load alone.
        errors.clear();
        EXPECT_EQ(res.Load(c.path, c.name, true), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("<Resource> loadResource Fiald. ResPath=") + c.path + "  ResName=" + c.name);
    }
}

TEST_F(ResManagerTest, KeepsTemplatesAndLoadsADestroyedOneAgain) {
    auto first = res.Load("Prefab/Effect", "Spark", true);
    EXPECT_EQ(res.Load("Prefab/Effect", "Spark", false), first);
    // The manager's entry now holds a dead template, which the next load has to replace rather
    // than return.
    first->Destroy();
    auto second = res.Load("Prefab/Effect", "Spark", true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->Exists());
}

TEST_F(ResManagerTest, TemplateOfAnotherAssetRootCountsAsDestroyed) {
    auto kept = res.Load("Prefab/Effect", "Spark", true);
    TempAssets other;
    other.WriteTemplate("Prefab/Effect/Spark", "OtherSpark");
    // Sets the root alone, without the cache clearing that UseRoot does, so the manager still
    // holds the template of the first root and has to find out by itself that it no longer counts.
    TesselEngine::Assets::SetRoot(other.root());
    EXPECT_FALSE(kept->Exists());
    auto fresh = res.Load("Prefab/Effect", "Spark", true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->AsTemplate()->root().value("name", ""), "OtherSpark");
    // Goes back to the fixture's root before the second directory is deleted at the end of this
    // scope.
    TesselEngine::Assets::SetRoot(assets.root());
}

TEST_F(ResManagerTest, LoadSpriteMakesANewSpriteOfTheWholeTextureEachCall) {
    auto a = CommonTool::LoadSprite("Textures/Icon", "Gold");
    auto b = CommonTool::LoadSprite("Textures/Icon", "Gold");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->size, glm::vec2(64.0f, 32.0f));
    EXPECT_EQ(a->path, "Textures/Icon/Gold");
    // The number is used as the file name, so 7 finds Textures/Icon/7.
    auto byId = CommonTool::LoadSprite("Textures/Icon", 7);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->size, glm::vec2(16.0f, 16.0f));
    // Not a texture, or absent: null.
    EXPECT_EQ(CommonTool::LoadSprite("Audio/Effect", "coin"), nullptr);
    EXPECT_EQ(CommonTool::LoadSprite("Textures/Icon", 8), nullptr);
    EXPECT_EQ(ErrorsContaining("ResName=8"), 1u);
}

// The same number lies in two folders with images of different sizes, so the size of the sprite
// tells which folder was searched.
TEST_F(ResManagerTest, ImageResManagerLooksInTheFolderOfTheKind) {
    assets.WriteSvg("Images/HouseType/3", 10, 20);
    assets.WriteSvg("Images/AnimalType/3", 30, 40);
    auto house = ImageResManager::Instance()->GetImage(ImageResType::IRT_HouseType, 3);
    auto animal = ImageResManager::Instance()->GetImage(ImageResType::IRT_AnimalType, 3);
    ASSERT_NE(house, nullptr);
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(house->size, glm::vec2(10.0f, 20.0f));
    EXPECT_EQ(animal->size, glm::vec2(30.0f, 40.0f));
    EXPECT_EQ(ImageResManager::Instance()->GetImage(static_cast<ImageResType>(9), 3), nullptr);
}

}  // namespace
