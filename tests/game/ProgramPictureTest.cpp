// The first picture of the program in a window: CTest runs the program under the virtual X
// server with a screenshot of its start (Program.WindowShowsTheGameScene) and hands the file to
// this test through TW_GAME_START_SHOT. The picture must be the game scene's map as the map
// camera places it on branch 1: sky above the grass, warm soil, the grey stone covers of the
// first room and of the shaft. Without the file (a plain run of the suite) the test is skipped.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class ProgramPicture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("TW_GAME_START_SHOT");
        if (!path || !*path) GTEST_SKIP() << "run through CTest's Program.StartPictureIsTheMap";
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        SDL_Surface* loaded = IMG_Load(path);
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(surface, nullptr);
        // Where the scene puts the map camera, and the size it rests at.
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "Prefab/Scenes/GameScene 1.json");
        const nlohmann::json scene = nlohmann::json::parse(in);
        for (const auto& root : scene["roots"])
            if (root.value("name", "") == "MapCamera") {
                camX = root["transform"]["position"][0].get<float>();
                camY = root["transform"]["position"][1].get<float>();
            }
    }
    void TearDown() override {
        if (surface) SDL_FreeSurface(surface);
    }
    // The pixel showing world point (x, y): the camera's orthographic size is 20, so the
    // picture's height spans 40 world units.
    Rgb At(float x, float y) const {
        const float perUnit = static_cast<float>(surface->h) / 40.0f;
        const int px = static_cast<int>(static_cast<float>(surface->w) / 2 + (x - camX) * perUnit);
        const int py = static_cast<int>(static_cast<float>(surface->h) / 2 - (y - camY) * perUnit);
        EXPECT_TRUE(px >= 0 && py >= 0 && px < surface->w && py < surface->h) << x << "," << y;
        const auto* row = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch;
        const Uint8* p = row + px * 4;
        return {p[0], p[1], p[2]};
    }
    // The share of grey stone pixels in the square of half-side `half` world units around (x, y).
    float StoneShare(float x, float y, float half) const {
        int stone = 0, all = 0;
        for (float dy = -half; dy <= half; dy += 0.1f)
            for (float dx = -half; dx <= half; dx += 0.1f) {
                const Rgb p = At(x + dx, y + dy);
                ++all;
                if (std::abs(p.r - p.b) < 30 && p.r > 100) ++stone;
            }
        return static_cast<float>(stone) / static_cast<float>(all);
    }
    SDL_Surface* surface = nullptr;
    float camX = 0.0f, camY = 0.0f;
};

TEST_F(ProgramPicture, StartShowsTheFirstBranchOfTheMap) {
    EXPECT_EQ(surface->w, 540);
    EXPECT_EQ(surface->h, 960);
    const Rgb sky = At(-6.0f, 47.0f);
    EXPECT_GT(sky.b, 200) << "sky";
    EXPECT_GT(sky.b, sky.r + 20) << "sky";
    const Rgb grass = At(6.0f, 39.7f);
    EXPECT_GT(grass.g, grass.r + 30) << "grass along the surface";
    const Rgb soil = At(5.0f, 35.0f);
    EXPECT_GT(soil.r, soil.b + 30) << "warm soil";
    // Nothing is dug yet: the first room and the shaft are under grey stone (the room's lock
    // plate sits on the middle of its stone).
    EXPECT_GT(StoneShare(-9.3f, 36.0f, 1.0f), 0.5f) << "the first room's stone";
    EXPECT_GT(StoneShare(0.0f, 20.0f, 0.3f), 0.5f) << "the shaft's stone";
}

}  // namespace
