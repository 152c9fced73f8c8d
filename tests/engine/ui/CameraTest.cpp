/*
 * Checks how the camera converts between screen pixels, viewport fractions and world units, and
 * how it takes a new screen size. The view is 19.2 world units high at each tested size, and only
 * its width follows the aspect ratio. World x and y are zero at the centre of the screen, while
 * screen coordinates start at the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"

using namespace engine;

namespace {

struct ScreenCase {
    int width, height;
};

TEST(CameraTest, ConversionsAtTheScreenSizesTheGameRunsAt) {
    for (const ScreenCase screen : {ScreenCase{540, 960}, ScreenCase{720, 1280}, ScreenCase{1080, 1920},
                                    ScreenCase{1440, 2560}, ScreenCase{1080, 2340}}) {
        Camera camera;
        camera.SetScreenSize(screen.width, screen.height);
        const std::string label = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
        const auto w = static_cast<float>(screen.width);
        const auto h = static_cast<float>(screen.height);

        EXPECT_FLOAT_EQ(camera.viewHeight(), 19.2f) << label;
        // At 1080 x 1920 the aspect is 0.5625 and the width 10.8; at 1080 x 2340 it drops to about
        // 8.86.
        EXPECT_FLOAT_EQ(camera.viewWidth(), 19.2f * aspect) << label;
        // A height of 960 pixels gives 2 canvas units per pixel, 1920 gives 1.
        EXPECT_FLOAT_EQ(camera.CanvasUnitsPerPixel(), 1920.0f / h) << label;

        // Depth 10 lands on the canvas plane, depth 0 on the camera plane.
        const Vector3 topRight = camera.ScreenToWorld({w, h, 10});
        EXPECT_NEAR(topRight.x, 9.6f * aspect, 1e-4f) << label;
        EXPECT_NEAR(topRight.y, 9.6f, 1e-4f) << label;
        EXPECT_NEAR(topRight.z, 0.0f, 1e-6f) << label;
        const Vector3 bottomLeft = camera.ScreenToWorld({0, 0, 0});
        EXPECT_NEAR(bottomLeft.x, -9.6f * aspect, 1e-4f) << label;
        EXPECT_NEAR(bottomLeft.y, -9.6f, 1e-4f) << label;
        EXPECT_NEAR(bottomLeft.z, -10.0f, 1e-6f) << label;

        // Viewport fractions are measured from the corner, so 0.25 and 0.75 lie a quarter of the
        // view left of and above the centre: y is 4.8.
        const Vector2 quarter = camera.ViewportToWorld({0.25f, 0.75f});
        EXPECT_NEAR(quarter.x, -0.25f * 19.2f * aspect, 1e-4f) << label;
        EXPECT_NEAR(quarter.y, 0.25f * 19.2f, 1e-4f) << label;

        const Vector3 back = camera.WorldToScreen(camera.ScreenToWorld({w * 0.3f, h * 0.6f, 10}));
        EXPECT_NEAR(back.x, w * 0.3f, 1e-2f) << label;
        EXPECT_NEAR(back.y, h * 0.6f, 1e-2f) << label;
        EXPECT_NEAR(back.z, 10.0f, 1e-5f) << label;

        EXPECT_TRUE(camera.IsInView({9.6f * aspect - 0.01f, -9.59f})) << label;
        EXPECT_FALSE(camera.IsInView({0, 9.7f})) << label;
        // The margin widens the view on the far side of its edge: 9.7 is outside 9.6 but inside
        // 9.6 + 0.2.
        EXPECT_TRUE(camera.IsInView({0, 9.7f}, 0.2f)) << label;
    }
}

TEST(CameraTest, ScreenSizeChangesAreCountedAndNeverReachZero) {
    Camera camera;
    EXPECT_EQ(camera.screenWidth(), 1080);
    EXPECT_EQ(camera.screenHeight(), 1920);
    const uint32_t revision = camera.screenRevision();
    camera.SetScreenSize(1080, 1920);
    // Setting the same size again is no change, so anything watching the revision has nothing to
    // redo.
    EXPECT_EQ(camera.screenRevision(), revision);
    camera.SetScreenSize(0, -5);
    // Zero and negative sizes are raised to 1, which keeps divisions by the height valid.
    EXPECT_EQ(camera.screenWidth(), 1);
    EXPECT_EQ(camera.screenHeight(), 1);
    EXPECT_GT(camera.screenRevision(), revision);
}

}  // namespace
