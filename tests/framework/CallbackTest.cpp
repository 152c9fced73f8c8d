/*
 * Checks Callback as a value that holds an ordered list of handlers. Adding and subtracting lists
 * gives new values and leaves earlier copies alone, and calling one runs its entries in order. A
 * closure can also be tied to an owner object, after whose destruction it is skipped.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Callback.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

struct Listener {
    Journal* journal;
    std::string label;
    void OnEvent() { journal->push_back(label); }
};

TEST(CallbackTest, ListsCombineInOrderRemoveTheLastRunAndNeverChange) {
    Journal journal;
    Listener a{&journal, "A"}, b{&journal, "B"}, c{&journal, "C"};
    const Callback<> A(a, &Listener::OnEvent), B(b, &Listener::OnEvent), C(c, &Listener::OnEvent);

    Callback<> list = A + B + C + A + B;
    const Callback<> before = list;
    // From A B C A B the trailing A B goes, leaving A B C; removing the first run would leave C A
    // B.
    list -= A + B;  // the last run of A, B
    list();
    EXPECT_THAT(journal, ElementsAre("A", "B", "C"));
    EXPECT_EQ(before.Count(), 5u) << "copies keep the value they had";
    EXPECT_EQ(list - (B + A), list) << "no such run: unchanged";
    EXPECT_TRUE((A - A).IsEmpty());
    EXPECT_TRUE(Callback<>()()) << "an empty list does nothing";
}

TEST(CallbackTest, AGuardedClosureDiesWithItsGuard) {
    testing_support::TestWorld test;
    int calls = 0;
    auto& owner = test.world().CreateObject("owner");
    const Callback<int> guarded(owner, [&](int n) { calls += n; });
    EXPECT_TRUE(guarded(2));
    test.world().Destroy(owner);
    EXPECT_FALSE(guarded(3)) << "reports the skipped entry";
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(guarded.WithoutDead().IsEmpty());
}

}  // namespace
