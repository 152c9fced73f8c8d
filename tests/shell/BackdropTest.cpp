// The backdrop: the hill strip follows the board's scroll view by a fraction of its movement and
// recycles its tiles at both ends; the clouds turn at their limits; the art and the sky gradient
// follow "Theme_Changed" (other values change nothing).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "shell/BackGroundItem.h"
#include "shell/BackgroundController.h"
#include "shell/CloudItemMoved.h"
#include "shell/GradientController.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::UiFactory;

// A 1000-high scroll view at the canvas centre over tall content, and a strip of three 400-high tiles
// (centres at -400, 0 and 400) beside it.
struct StripScene {
    // Members initialise in declaration order, so the world must come first, then the canvas, then
    // the objects built under it.
    testing_support::TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& view = UiFactory::MakeObject(canvas, "Board", {1080, 1000});
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    GameObject& content = UiFactory::MakeObject(view, "Content", {1080, 8000});
    GameObject& strip = UiFactory::MakeObject(canvas, "Hills", {1080, 1920});
    std::vector<RectTransform*> tiles;
    BackGroundItem* item = nullptr;

    // The component's fields are filled in before the single step, so the strip has its scroll
    // view, tile size and thresholds when it starts. A caller gets a scene that has already
    // measured itself.
    explicit StripScene(float distanceUp = 2.0f, bool rotate = false) {
        scroll.SetContent(static_cast<RectTransform*>(&content.transform()));
        scroll.SetMovementType(engine::MovementType::Unrestricted);  // the content stays where the test puts it
        for (int i = 0; i < 3; ++i) {
            GameObject& tile = UiFactory::MakeObject(strip, "Tile" + std::to_string(i), {1080, 400}, {0, -400.0f + 400.0f * static_cast<float>(i)});
            tiles.push_back(static_cast<RectTransform*>(&tile.transform()));
        }
        item = &strip.AddComponent<BackGroundItem>();
        item->scrollRect = scroll;
        item->backgroundSize = 400.0f;
        item->distanceUp = distanceUp;
        item->rotateWhenReset = rotate;
        test.Step();
    }
    // The shift is relative to where the content stands now, so successive calls add up. The step
    // afterwards gives the strip one frame to notice the movement.
    void MoveContentBy(float dy) {
        auto& rect = static_cast<RectTransform&>(content.transform());
        rect.SetAnchoredPosition({0, rect.anchoredPosition().y + dy});
        test.Step();
    }
    // TileY counts tiles in the order they were created, while ListAt reads the component's own
    // list, which is reordered by recycling. Comparing the two shows which tile went where.
    float TileY(int i) const { return tiles[static_cast<size_t>(i)]->anchoredPosition().y; }
    const RectTransform* ListAt(size_t i) const { return item->childTransform[i].Get(); }
};

TEST(BackGroundItem, StartMeasuresTheStripAndOneStepMovesTheTilesByTheFactor) {
    StripScene scene;
    ASSERT_EQ(scene.item->childTransform.size(), 3u);
    EXPECT_FLOAT_EQ(scene.item->distanceDown, 4.0f);  // the top tile is 400 units = 4 world units above the view
    scene.MoveContentBy(1000.0f);
    // The tiles move by a hundredth of the content's movement: 1000 units give 10, so the tiles
    // stand at -390, 10 and 410.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(scene.TileY(i), -400.0f + 400.0f * static_cast<float>(i) + 10.0f, 1e-3f);
    scene.MoveContentBy(-3000.0f);
    // The two moves add up to -2000, hence -20 from the starting place and not -30.
    EXPECT_NEAR(scene.TileY(0), -400.0f - 20.0f, 1e-3f);
    // The top tile is now at 380, or 3.8 world units. That is still above distanceUp (2) and below
    // distanceDown + 2 (6), so neither end recycles.
    EXPECT_EQ(scene.ListAt(0), scene.tiles[0]) << "small moves recycle nothing";
}

TEST(BackGroundItem, TilesRecycleToTheTopAndBackToTheBottom) {
    StripScene scene(1.0f, true);
    // Content down by 35000: tiles down by 350, the top tile 0.5 world units above the view, below 1.
    scene.MoveContentBy(-35000.0f);
    EXPECT_EQ(scene.ListAt(2), scene.tiles[0]) << "the lowest tile went on top";
    EXPECT_EQ(scene.ListAt(0), scene.tiles[1]);
    // The former top tile sits at 400 - 350 = 50, and the recycled one is placed one
    // backgroundSize above it, at 450.
    EXPECT_NEAR(scene.TileY(0), 50.0f + 400.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scene.tiles[0]->localRotation(), 180.0f);
    // Up by 25000: +250, the top tile 7 world units above the view, past distanceDown + 2 = 6.
    scene.MoveContentBy(25000.0f);
    EXPECT_EQ(scene.ListAt(0), scene.tiles[0]) << "the highest tile went back under the lowest";
    // Tile 0 rose from 450 to 700, while the lowest tile, tile 1, went from -350 - 0 to -100.
    // Going one tile size below that gives -500.
    EXPECT_NEAR(scene.TileY(0), -100.0f - 400.0f, 1e-3f);
    // A second recycling adds another half turn. The remainder accepts 0 and a full turn alike,
    // whichever way the tile was turned.
    EXPECT_NEAR(std::fmod(scene.tiles[0]->localRotation() + 360.0f, 360.0f), 0.0f, 1e-3f);
}

TEST(BackGroundItem, WithoutAScrollViewOrTilesNothingMoves) {
    testing_support::TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& strip = UiFactory::MakeObject(canvas, "Hills");
    GameObject& tile = UiFactory::MakeObject(strip, "Tile", {1080, 400}, {0, 123});
    // No scrollRect is assigned, so the component has a tile but nothing to follow. It must come
    // through its start and later updates without touching the tile.
    strip.AddComponent<BackGroundItem>();
    test.Step(3);
    EXPECT_FLOAT_EQ(static_cast<RectTransform&>(tile.transform()).anchoredPosition().y, 123.0f);
}

TEST(CloudItemMoved, DriftsAndTurnsAtItsLimits) {
    testing_support::TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& cloud = UiFactory::MakeObject(canvas, "Cloud");
    auto& drift = cloud.AddComponent<CloudItemMoved>();
    drift.xMin = -30.0f;
    drift.xMax = 30.0f;
    drift.moveSpeed = 60.0f;
    test.Step();
    // Either starting direction is accepted, and the later check compares with whichever one was
    // found here.
    const int first = drift.direction;
    ASSERT_TRUE(first == 1 || first == -1);
    float lowest = 0.0f, highest = 0.0f;
    bool turned = false;
    // At 60 units a second and 60 frames a second the cloud covers 1 unit a frame. The 60 units
    // between the limits take about 60 frames, so 240 frames reach both limits whichever way it
    // set out.
    for (int frame = 0; frame < 240; ++frame) {
        test.Step();
        const float x = cloud.transform().localPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        turned = turned || drift.direction != first;
    }
    EXPECT_TRUE(turned);
    EXPECT_GE(lowest, -31.1f);  // at most one frame's step (1 unit) past a limit
    EXPECT_LE(highest, 31.1f);
    // These two lower bounds catch a cloud that turns too early, which the limit checks above
    // would let through.
    EXPECT_LT(lowest, -29.0f);
    EXPECT_GT(highest, 29.0f);
}

struct ThemeScene {
    testing_support::TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& day = UiFactory::MakeObject(canvas, "Day");
    GameObject& night = UiFactory::MakeObject(canvas, "Night");
    engine::Image& sky = UiFactory::MakeImage(canvas, "Sky", {10, 10});
    engine::Sprite daySprite;
    engine::Sprite nightSprite;
    engine::Sprite sceneSprite;

    // The constructor does not step the world, so a test can still store a theme before the
    // components start. The scene's own sprite differs from both theme sprites, which makes an
    // early swap visible.
    ThemeScene() {
        sky.SetSprite(&sceneSprite);
        auto& art = canvas.AddComponent<BackgroundController>();
        art.dayObject = day;
        art.nightObject = night;
        auto& gradient = canvas.AddComponent<GradientController>();
        gradient.gradientImage = sky;
        gradient.dayGradient = &daySprite;
        gradient.nightGradient = &nightSprite;
    }
};

TEST(BackdropTheme, TheArtStartsInTheStoredThemeAndFollowsEveryChange) {
    ThemeScene scene;
    // Theme 1 is night. It has to be stored before the first step, because the art picks its
    // starting state from it.
    GameSetting::SetCurrentTheme(1);
    scene.test.Step();
    EXPECT_FALSE(scene.day.activeSelf());
    EXPECT_TRUE(scene.night.activeSelf());
    EXPECT_EQ(scene.sky.sprite(), &scene.sceneSprite) << "the gradient keeps the scene's sprite until a change";

    struct Step {
        int theme;
        bool dayShown;
        const engine::Sprite* sky;
    };
    // The unknown values 7 and -1 are sent once while day shows and once while night shows. A
    // handler that fell back to a fixed theme would therefore fail one of the two rows.
    const Step steps[] = {{0, true, &scene.daySprite}, {7, true, &scene.daySprite}, {1, false, &scene.nightSprite},
                          {-1, false, &scene.nightSprite}, {0, true, &scene.daySprite}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.theme);
        // No step follows the dispatch, so the listeners must have applied the change by the time
        // it returns.
        EventDispacher<int>::Dispatch(EventName::Theme_Changed, step.theme);
        EXPECT_EQ(scene.day.activeSelf(), step.dayShown);
        EXPECT_EQ(scene.night.activeSelf(), !step.dayShown);
        EXPECT_EQ(scene.sky.sprite(), step.sky);
    }
}

}  // namespace
