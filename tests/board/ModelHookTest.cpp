// Model hooks: a handler is called only while its owner's registration lives; a second owner is
// logged and takes over; ending a registration never touches another owner's.

#include "board/ModelHook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/BoardManager.h"
#include "board/TreeManager.h"
#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

namespace {

// A view that answers a hook for as long as it exists.
struct Owner {
    Owner(ModelHook<int(int)>& hook, int added)
        : offset(added), registration(hook.Register([this](int value) {
              ++calls;
              return value + offset;
          })) {}
    int offset;
    int calls = 0;
    HookRegistration registration;
};

TEST(ModelHook, CallsItsOwnerOnlyWhileTheOwnerLives) {
    ModelHook<int(int)> hook("test hook");
    EXPECT_FALSE(hook.IsSet());
    EXPECT_EQ(hook(1), 0);  // nobody registered
    auto owner = std::make_unique<Owner>(hook, 10);
    EXPECT_EQ(hook(1), 11);
    EXPECT_EQ(owner->calls, 1);
    owner.reset();
    EXPECT_FALSE(hook.IsSet());
    EXPECT_EQ(hook(1), 0);

    HookRegistration early = hook.Register([](int value) { return value; });
    early.Reset();
    EXPECT_FALSE(hook.IsSet());
    EXPECT_FALSE(early.Active());
}

TEST(ModelHook, ASecondOwnerIsLoggedAndTakesOverForGood) {
    ModelHook<int(int)> hook("test hook");
    auto first = std::make_unique<Owner>(hook, 10);
    engine::LogCapture log;
    auto second = std::make_unique<Owner>(hook, 20);
    EXPECT_TRUE(log.Contains("test hook: a second owner registered; it replaces the first"));
    EXPECT_FALSE(first->registration.Active());
    EXPECT_TRUE(second->registration.Active());
    first.reset();  // the replaced owner goes away: the new one stays
    EXPECT_EQ(hook(1), 21);
    second.reset();
    EXPECT_EQ(hook(1), 0);
}

TEST(ModelHook, AMovedRegistrationEndsWithItsNewHolder) {
    ModelHook<int(int)> hook("test hook");
    HookRegistration moved;
    {
        HookRegistration made = hook.Register([](int value) { return value * 2; });
        moved = std::move(made);
    }
    EXPECT_EQ(hook(4), 8);
    moved = hook.Register([](int value) { return value * 3; });  // ends the old one, keeps the new
    EXPECT_EQ(hook(4), 12);
    moved = HookRegistration();
    EXPECT_EQ(hook(4), 0);
}

TEST(ModelHook, AnOwnerDestroyedByItsOwnCallFinishesThatCall) {
    ModelHook<std::string()> hook("test hook");
    struct Popup {
        HookRegistration registration;
    };
    auto popup = std::make_unique<Popup>();
    std::string text = "still here";
    popup->registration = hook.Register([&popup, text] {
        popup.reset();  // ends the registration while its handler runs
        return text;    // the handler's own captures are still alive
    });
    EXPECT_EQ(hook(), "still here");
    EXPECT_FALSE(hook.IsSet());
}

TEST(ModelHook, ANewWorldEndsEveryRegistrationOfTheModels) {
    auto world = std::make_unique<testing_support::TestWorld>();
    HookRegistration old = BoardManager::collaborators.BoxTreeDps.Register([] { return 7.0; });
    HookRegistration oldTab = TreeManager::collaborators.SortListSpecialTree.Register([] {});
    world = std::make_unique<testing_support::TestWorld>();
    EXPECT_FALSE(BoardManager::collaborators.BoxTreeDps.IsSet());
    EXPECT_FALSE(TreeManager::collaborators.SortListSpecialTree.IsSet());
    // The new World's box registers; the old ticket ending later leaves it alone.
    const HookRegistration box = BoardManager::collaborators.BoxTreeDps.Register([] { return 3.0; });
    old.Reset();
    EXPECT_EQ(BoardManager::collaborators.BoxTreeDps(), 3.0);
}

}  // namespace
