// Unchanged text is not rasterised again and costs no allocation per frame; idle textures go.
//
// Allocations are counted at malloc, which this file replaces for the whole test program with a
// counting front to glibc's own allocator: every operator new ends there, whichever replacement of
// operator new another test file brings. Under AddressSanitizer (its own allocator) nothing is
// replaced and the count is skipped.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/render/DrawSystem.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

namespace {

std::atomic<bool> countingTextAllocations{false};
std::atomic<long> textAllocations{0};

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) noexcept {
    if (countingTextAllocations.load(std::memory_order_relaxed)) textAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

namespace {

using namespace engine;

long CountAllocations(const std::function<void()>& work) {
    textAllocations = 0;
    countingTextAllocations = true;
    work();
    countingTextAllocations = false;
    return textAllocations.load();
}

struct TextCacheTest : testing::Test {
    testing_support::TestWorld test;
    World& world = test.world();
    DrawSystem& drawing = world.GetSystem<DrawSystem>();
    TextCache& cache = drawing.textCache();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    Text& score = UiFactory::MakeText(canvas, "Score", "Score 120", 48, {600, 100});
    Text& twin = UiFactory::MakeText(canvas, "Twin", "Score 120", 48, {600, 100}, Color(1, 0, 0));
    Text& offer = UiFactory::MakeText(canvas, "Offer", "Get <color=#FFD700>+5</color> now", 48, {600, 100});

    void Frame() {
        test.Step();
        drawing.BuildFrame();  // the null renderer skips the pass; tests build it by hand
    }
};

TEST_F(TextCacheTest, UnchangedTextIsPaintedOnceAndSharedByEqualTexts) {
    Frame();
    EXPECT_EQ(cache.paintCount(), 2u);  // "Score 120" twice (only tinted differently), and the offer
    EXPECT_EQ(drawing.drawList().Commands().size(), 2u);  // the twins share one texture, so one command
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(cache.paintCount(), 2u);
}

TEST_F(TextCacheTest, SteadyFramesAllocateNothing) {
    const long probe = CountAllocations([] { ::operator delete(::operator new(16)); });
    if (probe < 1) GTEST_SKIP() << "allocations cannot be counted in this build (sanitizer allocator)";
    Frame();
    Frame();
    const long steady = CountAllocations([&] {
        for (int i = 0; i < 5; ++i) drawing.BuildFrame();
    });
    EXPECT_EQ(steady, 0);
    // The count does see the draw pass allocate when a text changes.
    score.SetText("Score 9999999");
    EXPECT_GT(CountAllocations([&] { drawing.BuildFrame(); }), 0);
}

TEST_F(TextCacheTest, ACounterThatKeepsChangingPaintsWithoutAllocatingOnceWarm) {
    const long probe = CountAllocations([] { ::operator delete(::operator new(16)); });
    if (probe < 1) GTEST_SKIP() << "allocations cannot be counted in this build (sanitizer allocator)";
    drawing.SetRenderer(Renderer::CreateOffscreen(540, 960));  // frames now render and upload too
    int value = 1000;
    const auto countFrames = [&](int frames) {
        long allocations = 0;
        for (int i = 0; i < frames; ++i) {
            if (i % 6 == 0) score.SetText("Score " + std::to_string(++value));  // short: no heap string
            allocations += CountAllocations([&] { test.Step(); });
        }
        return allocations;
    };
    countFrames(60 * 6);  // longer than textures stay idle: the first values' entries are dropped
    const uint64_t painted = cache.paintCount();
    const long allocations = countFrames(60 * 3);
    EXPECT_EQ(cache.paintCount(), painted + 30);  // every new value was painted
    // The cache, the text and the renderer reuse what dropped textures leave, and the digits come
    // from the glyphs rasterised while warming up.
    EXPECT_EQ(allocations, 0);
    EXPECT_LE(cache.entryCount(), 2u + 60u / 6u * 5u);  // the old values do go
}

TEST_F(TextCacheTest, AnEntryReusedForALongerKeyAllocatesNothingWhileTheKeyFitsItsRoom) {
    const long probe = CountAllocations([] { ::operator delete(::operator new(16)); });
    if (probe < 1) GTEST_SKIP() << "allocations cannot be counted in this build (sanitizer allocator)";
    TextCache own;
    const auto paint = [](Bitmap& pixels) { pixels.Reset(4, 4); };
    own.Acquire(std::string(20, 'a'), paint, 0.0);
    own.EvictUnused(10.0);  // dropped: its key, map node and pixels wait for the next text
    const std::string longer(24, 'b');  // a counter that gained digits
    EXPECT_EQ(CountAllocations([&] { own.Acquire(longer, paint, 10.0); }), 0);
    EXPECT_TRUE(own.Find(longer, 10.0).has_value());
}

TEST_F(TextCacheTest, ChangesThatAlterThePixelsPaintAgainOthersDoNot) {
    Frame();
    const uint64_t painted = cache.paintCount();
    score.SetColor(Color(0, 1, 0, 0.5f));  // plain text is tinted, not repainted
    twin.rectTransform()->SetAnchoredPosition({0, 300});
    Frame();
    EXPECT_EQ(cache.paintCount(), painted);

    offer.SetColor(Color(0, 0, 1));  // its plain parts are baked beside the tagged colour
    score.SetText("Score 121");
    Frame();
    EXPECT_EQ(cache.paintCount(), painted + 2);

    drawing.camera().SetScreenSize(540, 960);  // new pixel size for every text
    Frame();
    EXPECT_EQ(cache.paintCount(), painted + 5);
}

TEST_F(TextCacheTest, TexturesUnusedForAFewSecondsAreDroppedAndComeBackWhenNeeded) {
    Frame();
    ASSERT_EQ(cache.entryCount(), 2u);
    const TextureHandle texture = drawing.drawList().Commands()[0].texture;
    ASSERT_NE(Sprites::Pixels(texture), nullptr);
    EXPECT_FALSE(Sprites::Pixels(texture)->Empty());

    canvas.SetActive(false);
    for (int i = 0; i < 60 * 5; ++i) Frame();
    EXPECT_EQ(cache.entryCount(), 0u);
    EXPECT_TRUE(Sprites::Pixels(texture)->Empty());

    canvas.SetActive(true);
    const uint64_t painted = cache.paintCount();
    Frame();
    EXPECT_EQ(cache.paintCount(), painted + 2);
    EXPECT_EQ(drawing.drawList().Commands().size(), 2u);
}

}  // namespace
