/*
 * Checks the triangles an image builds against areas and points worked out by hand. A fixture
 * makes a canvas with a 400 × 200 image, the tests set fill, slice and size options on it, and the
 * local mesh is measured by total area and by probing points. Those two measures don't depend on
 * how a shape is split into triangles, but the checks on single vertices rely on their order. The
 * last test reads a draw list instead, where positions are in world units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Half the cross product of two edges; the absolute value makes it the same for either winding.
float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// The point splits the triangle into three, whose areas add up to the whole only when it is inside
// or on an edge; outside, the sum is larger. A triangle of no area is refused, since it would
// otherwise accept points along its line.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const float whole = TriangleArea(a, b, c);
    return whole > 0 && std::abs(TriangleArea(p, b, c) + TriangleArea(a, p, c) + TriangleArea(a, b, p) - whole) < 1e-2f;
}

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    float Area() const {
        float area = 0;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            area += TriangleArea(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                 vertices[indices[i + 2]].position);
        }
        return area;
    }
    bool Covers(Vector2 p) const {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (InTriangle(p, vertices[indices[i]].position, vertices[indices[i + 1]].position,
                           vertices[indices[i + 2]].position)) {
                return true;
            }
        }
        return false;
    }
};

struct ImageGeometryTest : testing::Test {
    // Members are initialised in the order they are declared, and each one from the world down
    // needs the one before it.
    testing_support::TestWorld test;
    World& world = test.world();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    // 400 × 200, centred on its pivot: x −200..200, y −100..100.
    Image& image = UiFactory::MakeImage(canvas, "Image", {400, 200});

    Mesh Build() {
        Mesh mesh;
        image.BuildLocalMesh(mesh.vertices, mesh.indices);
        return mesh;
    }

    // Sets the five fill properties together, so nothing carries over from an earlier call in the
    // same test.
    void Fill(FillMethod method, FillOrigin origin, float amount, bool clockwise = true) {
        image.SetType(ImageType::Filled);
        image.SetFillMethod(method);
        image.SetFillOrigin(origin);
        image.SetFillClockwise(clockwise);
        image.SetFillAmount(amount);
    }
};

TEST_F(ImageGeometryTest, RadialFillCoversItsShareOfTheRectFromItsOrigin) {
    const float whole = 400.0f * 200.0f;
    // At these eighths the sweep ends at a corner or the middle of an edge. At 0.125 from the
    // bottom it covers the triangle of centre, bottom middle and corner: 200 × 100 / 2 = 10000, an
    // eighth of 80000. A true 45° angle would stop at x −100 and give only 5000.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.75f, 0.875f, 1.0f}) {
        Fill(FillMethod::Radial360, FillOrigin::Bottom, amount);
        EXPECT_NEAR(Build().Area(), whole * amount, 1.0f) << amount;
    }
    struct Quadrant {
        FillOrigin origin;
        bool clockwise;
        Vector2 covered;     // a point in the one quadrant a quarter fill covers
    };
    const Quadrant quarters[] = {
        {FillOrigin::Top, true, {100, 50}},      {FillOrigin::Top, false, {-100, 50}},
        {FillOrigin::Bottom, true, {-100, -50}}, {FillOrigin::Right, true, {100, -50}},
        {FillOrigin::Left, false, {-100, -50}},
    };
    for (const Quadrant& q : quarters) {
        Fill(FillMethod::Radial360, q.origin, 0.25f, q.clockwise);
        const Mesh mesh = Build();
        int coveredQuadrants = 0;
        for (const Vector2 p : {Vector2{100, 50}, Vector2{-100, 50}, Vector2{-100, -50}, Vector2{100, -50}}) {
            if (mesh.Covers(p)) ++coveredQuadrants;
        }
        EXPECT_TRUE(mesh.Covers(q.covered)) << static_cast<int>(q.origin) << q.clockwise;
        EXPECT_EQ(coveredQuadrants, 1);
    }
    Fill(FillMethod::Radial360, FillOrigin::Bottom, 0.0f);
    EXPECT_TRUE(Build().indices.empty());
}

TEST_F(ImageGeometryTest, BarFillsGrowFromTheirEdge) {
    Fill(FillMethod::Horizontal, FillOrigin::Right, 0.25f);
    Mesh mesh = Build();
    // A quarter from the right is x 100..200, so 150 is inside and 50 outside.
    EXPECT_NEAR(mesh.Area(), 100 * 200, 1e-2f);
    EXPECT_TRUE(mesh.Covers({150, 0}));
    EXPECT_FALSE(mesh.Covers({50, 0}));
    EXPECT_NEAR(mesh.vertices[0].uv.x, 0.75f, 1e-5f);  // the sprite is cut, not squashed

    Fill(FillMethod::Vertical, FillOrigin::Bottom, 0.5f);
    mesh = Build();
    EXPECT_TRUE(mesh.Covers({0, -50}));
    EXPECT_FALSE(mesh.Covers({0, 50}));
}

TEST_F(ImageGeometryTest, FillAmountIsClampedToZeroToOne) {
    // NaN fails ordered comparisons, so what a clamp makes of it depends on how it is written;
    // here it has to become 0.
    for (const auto& [given, kept] : {std::pair{2.0f, 1.0f}, std::pair{-1.0f, 0.0f}, std::pair{0.4f, 0.4f},
                                      std::pair{std::nanf(""), 0.0f}}) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.fillAmount(), kept) << given;
    }
}

TEST_F(ImageGeometryTest, SlicedKeepsCornersAtBorderSizeAndPreserveAspectFits) {
    Sprites::Register("ImageGeometryTest.Frame", 40, 20, [](Bitmap&) {});
    Sprites::SetBorder("ImageGeometryTest.Frame", 10, 5, 10, 5);
    const Sprite* frame = Sprites::Find("ImageGeometryTest.Frame");
    ASSERT_NE(frame, nullptr);
    image.SetSprite(frame);
    image.SetType(ImageType::Sliced);
    Mesh mesh = Build();
    // Four by four vertices, stored row by row from the bottom left; nine cells of two triangles
    // give 54 indices. The size is asserted because the lines below index into the list.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.indices.size(), 54u);
    // Second column and row sit one border in from the edges, with uv at the border in the sprite.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, -190);
    EXPECT_FLOAT_EQ(mesh.vertices[4].position.y, -95);
    EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 0.25f);
    EXPECT_NEAR(mesh.Area(), 400 * 200, 1e-1f);

    image.SetType(ImageType::Simple);
    image.SetPreserveAspect(true);
    image.rectTransform()->SetSizeDelta({200, 200});
    mesh = Build();
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, -50);  // a 2:1 sprite in a square: 200 × 100
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 100);

    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform()->rect().size(), Vector2(40, 20));
}

TEST_F(ImageGeometryTest, DrawPutsTheTintedMeshInWorldUnitsAndATransparentImageDrawsNothing) {
    image.SetColor(Color(1, 0, 0, 0.5f));
    // Moved by 100, the image spans x −100..300 and y −100..100; at 100 canvas units per world
    // unit its left edge is at −1 and its top at 1.
    image.rectTransform()->SetAnchoredPosition({100, 0});
    DrawList list;
    image.Draw(list);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_NEAR(list.Vertices()[0].position.x, -1.0f, 1e-5f);  // (100 − 200) canvas units
    EXPECT_NEAR(list.Vertices()[2].position.y, 1.0f, 1e-5f);
    EXPECT_EQ(list.Vertices()[0].color, Color(1, 0, 0, 0.5f));
    // Vertices left from the first draw would make the emptiness check below fail.
    list.Clear();
    image.SetColor(Color::Clear());
    image.Draw(list);
    EXPECT_TRUE(list.Vertices().empty());
}

}  // namespace
