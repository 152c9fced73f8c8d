// A plain object's life, as owners and guards see it.

#include "framework/Lifetime.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/Callback.h"

namespace {

TEST(LifetimeTest, ACopyIsANewLifeAndAGuardedClosureEndsWithItsLife) {
    auto original = std::make_unique<Lifetime>();
    const Lifetime copy = *original;
    Lifetime assigned;
    const engine::ObjectId assignedId = assigned.Id();
    assigned = *original;
    EXPECT_NE(copy.Id(), original->Id());
    EXPECT_EQ(assigned.Id(), assignedId);

    int runs = 0;
    const Callback<> guarded(*original, [&runs] { ++runs; });
    EXPECT_TRUE(guarded());
    original.reset();
    EXPECT_FALSE(guarded());  // skipped, and reported so holders can drop it
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(copy.IsAlive());
}

}  // namespace
