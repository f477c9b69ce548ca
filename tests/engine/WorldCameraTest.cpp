/*
 * Works through cameras with numbers that can be checked by hand: screen, viewport and world
 * conversions, pick rays, the choice of the main camera, loading from a template, and the layer
 * masks that cameras and queries filter by. Tests build cameras through the WorldTest fixture, set
 * the projection, then compare results against a 1000x500 screen. The conversion table is run in
 * both directions, so the two functions must agree with the table and not only with each other.
 * The tests of the camera list change one camera at a time, so their expectations depend on the
 * order of the steps.
 */
#include "WorldTestSupport.h"

#include <nlohmann/json.hpp>

namespace EngineTests {
namespace {

struct ScreenCase {
    const char* what;
    bool ortho;
    Vector3 cameraEuler;
    // Depth is measured from the camera along its view direction and is not a world z. With the
    // camera at z -10 facing +z, depth 10 lands on z 0 and depth -1 on z -11, behind it.
    Vector3 screen;  // pixels and depth
    Vector3 world;
};

class ScreenWorld : public WorldTest, public ::testing::WithParamInterface<ScreenCase> {};

// Camera at (0, 0, -10) on a 1000x500 screen (aspect 2): orthographic size 5 shows 20 x 10
// units; perspective with a 90 degree field shows a half height equal to the depth.
TEST_P(ScreenWorld, ConvertsBothWays) {
    const ScreenCase& c = GetParam();
    Camera* cam = MakeCamera("Cam", c.ortho, Vector3(0, 0, -10));
    // Both the orthographic size and the field of view are set whatever the case needs, so one
    // body serves both projections; the ortho flag decides which of them counts.
    cam->SetOrthographicSize(5);
    cam->SetFieldOfView(90);
    cam->transform()->SetEulerAngles(c.cameraEuler);
    // For "ortho quarter", pixel 250 of 1000 is a quarter across, so x is -10 + 0.25 * 20 = -5;
    // pixel 375 of 500 gives y -5 + 0.75 * 10 = 2.5; depth 3 gives z -10 + 3 = -7.
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
}

// In perspective the visible size grows with depth: the top-right pixel is (20, 10) at depth 10,
// while the bottom-left is only (-4, -2) at depth 2. Turned 180 degrees about y, the camera looks
// along -z and its right is world -x, so the right edge has a negative x and depth 10 ends at z
// -20.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenWorld,
    ::testing::Values(ScreenCase{"ortho centre", true, {}, {500, 250, 10}, {0, 0, 0}},
                      ScreenCase{"ortho bottom-left", true, {}, {0, 0, 10}, {-10, -5, 0}},
                      ScreenCase{"ortho top-right behind", true, {}, {1000, 500, -1}, {10, 5, -11}},
                      ScreenCase{"ortho quarter", true, {}, {250, 375, 3}, {-5, 2.5f, -7}},
                      ScreenCase{"persp centre", false, {}, {500, 250, 5}, {0, 0, -5}},
                      ScreenCase{"persp top-right", false, {}, {1000, 500, 10}, {20, 10, 0}},
                      ScreenCase{"persp bottom-left near", false, {}, {0, 0, 2}, {-4, -2, -8}},
                      ScreenCase{"ortho turned round", true, {0, 180, 0}, {1000, 250, 10}, {-10, 0, -20}},
                      ScreenCase{"persp turned round", false, {0, 180, 0}, {1000, 250, 10}, {-20, 0, -20}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, and must differ within the
        // suite, so "ortho bottom-left" becomes ortho_bottom_left. A new case needs a text that is
        // still unique after this.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(WorldTest, ViewportRectSetsPixelRectAndAspect) {
    Camera* cam = MakeCamera("Cam", true, Vector3(0, 0, -10));
    cam->SetOrthographicSize(5);
    // The rect holds x, y, width and height as fractions of the screen. Half of 1000 pixels by all
    // of 500 is a square, hence aspect 1 and a pixel rect that starts at x 500.
    cam->SetRect(Vector4(0.5f, 0, 0.5f, 1));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    EXPECT_EQ(cam->pixelRect(), Vector4(500, 0, 500, 500));
    // Pixel 750 is the middle of the right half, so it shows the camera's own centre. With aspect
    // 1 the half width equals the half height of 5, which puts the corner at (5, 5).
    ExpectNear(cam->ScreenToWorldPoint(Vector3(750, 250, 10)), Vector3(0, 0, 0));
    ExpectNear(cam->ScreenToWorldPoint(Vector3(1000, 500, 10)), Vector3(5, 5, 0));
    // Viewport coordinates run from 0 to 1 inside the camera's rect, so (0, 0) is the rect's
    // corner and not the screen's.
    ExpectNear(cam->ViewportToWorldPoint(Vector3(0, 0, 10)), Vector3(-5, -5, 0));
    cam->SetPixelRect(Vector4(0, 0, 300, 100));
    EXPECT_FLOAT_EQ(cam->aspect(), 3.0f);
    // An aspect set by hand replaces the 3.0 derived from the pixel rect.
    cam->SetAspect(0.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    cam->SetAspect(-1.0f);  // refused
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

TEST_F(WorldTest, RaysStartOnTheNearPlaneAndRunAwayFromTheCamera) {
    Camera* ortho = MakeCamera("Ortho", true, Vector3(0, 0, -10));
    ortho->SetOrthographicSize(5);
    ortho->SetNearClipPlane(1);
    // Orthographic rays all run parallel, so the corner shows in the origin alone: (-10, -5) on
    // the near plane at z -10 + 1 = -9.
    Ray r = ortho->ScreenPointToRay(Vector2(0, 0));
    ExpectNear(r.origin, Vector3(-10, -5, -9));
    ExpectNear(r.direction, Vector3(0, 0, 1));

    Camera* persp = MakeCamera("Persp", false, Vector3(0, 0, -10));
    persp->SetFieldOfView(90);
    persp->SetNearClipPlane(1);
    r = persp->ScreenPointToRay(Vector2(500, 250));
    ExpectNear(r.origin, Vector3(0, 0, -9));
    ExpectNear(r.direction, Vector3(0, 0, 1));
    // At depth 1 the half height is 1 and the half width 2, so the ray to the top-right corner
    // leans along (2, 1, 1) before it is normalised.
    r = persp->ScreenPointToRay(Vector2(1000, 500));
    ExpectNear(r.direction, glm::normalize(Vector3(2, 1, 1)));
    // The ray passes through the point the screen point shows at any depth.
    const Vector3 at7 = persp->ScreenToWorldPoint(Vector3(1000, 500, 7));
    // The length is taken from the ray's origin on the near plane, not from the camera. Here it
    // runs from (2, 1, -9) to (14, 7, -3).
    ExpectNear(r.GetPoint(glm::length(at7 - r.origin)), at7);
}

TEST_F(WorldTest, MainIsTheTaggedCameraAndAllAreByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("UICamera", true, Vector3(0));
    ui->SetDepth(10);
    // The tagged camera is made second and the depths are set out of creation order, so neither
    // lookup can pass by returning cameras as they were made.
    Camera* map = MakeCamera("MapCamera", true, Vector3(0), "MainCamera");
    map->SetDepth(0);
    Camera* garden = MakeCamera("GardenCamera", false, Vector3(0));
    garden->SetDepth(5);
    EXPECT_EQ(Camera::main(), map);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{map, garden, ui}));
    // With the tagged camera disabled, main gives null and does not fall back to one of the two
    // cameras still enabled.
    map->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    map->SetEnabled(true);
    // Deactivating the object takes its camera off the list just as disabling the component does.
    garden->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{map, ui}));
    Object::DestroyImmediate(map->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(WorldTest, CameraReadsItsTemplateEntry) {
    auto tpl = Template::FromJson("Test/Cam", nlohmann::json{
                                                  {"name", "MapCamera"},
                                                  {"tag", "MainCamera"},
                                                  {"components", {{{"type", "Camera"},
                                                                   {"orthographic", true},
                                                                   {"orthographicSize", 20},
                                                                   {"depth", -1},
                                                                   {"cullingMask", {"Default", "Stone"}},
                                                                   {"rect", {0, 0, 1, 0.5}}}}}});
    // Instantiating is what applies the entry, so the values are read from the component of the
    // new object and not from the template.
    GameObject* g = Object::Instantiate(tpl);
    ASSERT_NE(g, nullptr);
    Camera* c = g->GetComponent<Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->orthographic());
    EXPECT_FLOAT_EQ(c->orthographicSize(), 20);
    EXPECT_FLOAT_EQ(c->depth(), -1);
    EXPECT_EQ(c->cullingMask(), LayerMask::GetMask("Default", "Stone"));
    // The rect covers the full width and half the height, 1000 by 250 pixels, hence 4.
    EXPECT_FLOAT_EQ(c->aspect(), 4.0f);
    EXPECT_EQ(Camera::main(), c);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WorldTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("CompObj"), kCompObj);
    // An unknown name gives -1, which must not be used as a shift count; GetMask leaves such a
    // name out and returns no bits for it.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(kStone), "Stone");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Stone", "Ant").value, (1u << kStone) | (1u << kAnt));
    EXPECT_EQ(LayerMask::GetMask("Nope").value, 0u);
    // A mask has 32 bits, so 31 is the last valid layer. Layer 32 gives a mask that does not
    // contain it, and naming it is refused.
    EXPECT_TRUE(LayerMask::Layer(31).Contains(31));
    EXPECT_FALSE(LayerMask::Layer(32).Contains(32));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "x"));
    bool ok = false;
    // As a number, -1 has each bit set, so it reads as the mask of everything.
    EXPECT_EQ(LayerMask::FromJson(nlohmann::json(-1), &ok), LayerMask::Everything());
    EXPECT_TRUE(ok);
    // An array may mix names and layer numbers; the 0 here is layer 0, which adds the bit 1u.
    EXPECT_EQ(LayerMask::FromJson(nlohmann::json::array({"Ant", 0}), &ok).value, (1u << kAnt) | 1u);
    // One unknown name is enough to clear ok, even though "Ant" is known. The flag was true before
    // this call, so the call itself must write false.
    LayerMask::FromJson(nlohmann::json::array({"Ant", "Nope"}), &ok);
    EXPECT_FALSE(ok);
    // Templates may name the layer.
    auto tpl = Template::FromJson("Test/L", nlohmann::json{{"name", "Rock"}, {"layer", "CompObj"}});
    GameObject* g = Object::Instantiate(tpl);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->layer(), kCompObj);
}

} // namespace
} // namespace EngineTests
