// Window events as input: a window that loses focus with the mouse button held releases it, so a
// press in progress ends as if the button had come up where the pointer was.

#include "engine/app/WindowLoop.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace {

engine::WindowEvent Mouse(engine::WindowEvent::Type type, float x, float y) {
    engine::WindowEvent event;
    event.type = type;
    event.button = 1;
    event.screen = {x, y};
    return event;
}

TEST(WindowLoopTest, LosingFocusReleasesAHeldMouseButtonWhereThePointerWas) {
    testing_support::TestWorld test;
    engine::World& world = test.world();
    engine::Input& input = world.GetSystem<engine::Input>();
    engine::ApplyWindowEvent(world, Mouse(engine::WindowEvent::Type::MouseDown, 100, 200));
    engine::ApplyWindowEvent(world, Mouse(engine::WindowEvent::Type::MouseMove, 150, 260));
    test.Step();
    ASSERT_TRUE(input.IsPointerHeld(engine::kMousePointerId));

    engine::WindowEvent lost;
    lost.type = engine::WindowEvent::Type::FocusLost;
    engine::ApplyWindowEvent(world, lost);
    test.Step();
    EXPECT_FALSE(input.IsPointerHeld(engine::kMousePointerId));
    ASSERT_FALSE(input.pointerChanges().empty());
    EXPECT_EQ(input.pointerChanges().back().phase, engine::PointerPhase::Up);
    EXPECT_EQ(input.pointerChanges().back().position, (engine::Vector2{150, 260}));

    // Without a held button, losing focus changes nothing.
    engine::ApplyWindowEvent(world, lost);
    test.Step();
    EXPECT_TRUE(input.pointerChanges().empty());
}

}  // namespace
