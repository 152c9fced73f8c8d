/*
 * Draws a tree for a species and a growth step, with the foot at the origin and y pointing up.
 * PaintTree clamps the step, derives a growth from 0 to 1, the size and a random seed, packs them
 * into a Step and hands it to the painter of the look's shape. The painters combine shared helpers
 * for trunk, crown, fruit and glints with strokes of their own and work from back to front,
 * because later strokes cover earlier ones. They all share the Step's jitter, so adding, removing
 * or reordering a random draw changes the strokes that draw after it.
 */
#include "content/looks/TreeArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::looks {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float kPi = 3.14159265f;
// About 137.5 degrees. Successive points turned by this angle spread round a centre without lining
// up in rays, whatever their number.
constexpr float kGoldenAngle = 2.39996323f;

// A small deterministic jitter so that every species and step has its own, repeatable leaf layout.
class Jitter {
public:
    // An xorshift generator that reaches zero stays there and gives only zeros; the added constant
    // keeps seed 0 away from that state.
    explicit Jitter(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float Next() {  // in [0, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and never
        // rounds up to 1.
        return static_cast<float>(state_ & 0xFFFFFFu) / 16777216.0f;
    }
    float Range(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t state_;
};

// Everything a shape painter needs about the step it paints.
struct Step {
    // Held by reference, so the look must outlive the step; PaintTree's local Step meets this.
    const TreeLook& look;
    int number;     // 1..kGrowthSteps
    float growth;   // 0 at step 1, 1 at the last step
    TreeSize size;
    // Part of the Step so that the helpers advance one common sequence, which is why those that
    // draw from it take the Step by non-const reference.
    Jitter jitter;

    float H() const { return size.height; }
    float W() const { return size.halfWidth; }
    const TreePalette& palette() const { return look.palette; }
};

Shade Leaf(const TreePalette& p) { return {p.leafLight, p.leafDark, Darker(p.leafDark, 0.38f), 1.1f}; }
// Begins a little past halfway from the light to the dark leaf colour, so clusters in this shade
// recede behind those painted with Leaf.
Shade BackLeaf(const TreePalette& p) {
    return {Color::Lerp(p.leafLight, p.leafDark, 0.55f), Darker(p.leafDark, 0.28f), Darker(p.leafDark, 0.45f), 1.1f};
}
Shade LeafGloss(const TreePalette& p) {
    // The negative amount makes Darker lighten, which gives a highlight brighter than the lightest
    // leaf colour.
    const Color gloss = Darker(p.leafLight, -0.4f).WithAlpha(0.75f);
    return {gloss, p.leafLight.WithAlpha(0.4f), gloss, 0.0f};
}
Shade Bark(const TreePalette& p) { return {p.bark, p.barkDark, Darker(p.barkDark, 0.45f), 1.2f}; }
Shade Accent(Color color) { return {Darker(color, -0.35f), Darker(color, 0.3f), Darker(color, 0.55f), 1.0f}; }

// A crown of leaf clusters that fills the ellipse of half sizes rx, ry round `centre`: a darker
// ring of clusters at the edge, the main clusters inside it, glossy highlights on the lit side.
void Crown(TreeBrush& brush, Step& s, Vector2 centre, float rx, float ry, int clusters) {
    const TreePalette& p = s.palette();
    // Clusters shrink relative to the crown as the tree grows, from 0.475 of the smaller half size
    // at step 1 to 0.4 at step 4, so older crowns look finer.
    const float size = std::min(rx, ry) * (0.5f - 0.025f * static_cast<float>(s.number));
    // Cluster centres stay one cluster radius inside the ellipse, so that the crown ends near rx
    // and ry. With rx 40, ry 30 and step 1 the size is 14.25 and the reach 25.75 by 15.75.
    const Vector2 reach{rx - size, ry - size};
    const int ring = 4 + s.number;
    for (int i = 0; i < ring; ++i) {
        // The half step starts the ring off the horizontal axis: with five clusters the first sits
        // near 36 degrees, give or take the jitter.
        const float angle = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(ring) + s.jitter.Range(-0.15f, 0.15f);
        const Vector2 at = centre + Vector2{std::cos(angle) * reach.x, std::sin(angle) * reach.y};
        brush.Blob(at, size * s.jitter.Range(0.92f, 1.06f), BackLeaf(p));
    }
    std::vector<Vector2> spots;
    for (int i = 0; i < clusters; ++i) {
        // The square root gives equal areas equal numbers of clusters. Three clusters lie at about
        // 0.41, 0.71 and 0.91 of the reach; without the root they would crowd the centre.
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(clusters));
        const float angle = static_cast<float>(i) * kGoldenAngle + s.jitter.Range(-0.3f, 0.3f);
        spots.push_back(centre + Vector2{std::cos(angle) * reach.x * r * 0.8f, std::sin(angle) * reach.y * r * 0.75f + size * 0.12f});
    }
    // Lower clusters go first, so that each higher one overlaps the one beneath it. The sizes are
    // drawn after sorting and so follow this order.
    std::sort(spots.begin(), spots.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
    for (Vector2 at : spots) brush.Blob(at, size * s.jitter.Range(0.88f, 1.0f), Leaf(p));
    const int glints = 1 + s.number / 2;
    for (int i = 0; i < glints; ++i) {
        // The ranges favour the upper left, where the light comes from. Braces evaluate their
        // items from left to right, so x takes its random number before y on every compiler.
        const Vector2 at = centre + Vector2{s.jitter.Range(-0.5f, 0.05f) * reach.x, s.jitter.Range(0.2f, 0.65f) * reach.y};
        brush.Oval(at, size * 0.36f, size * 0.22f, LeafGloss(p));
    }
}

// Fruit or flowers scattered over a crown from the step `from` on, more at every later step.
void Fruit(TreeBrush& brush, Step& s, Vector2 centre, float rx, float ry, int from, float radius) {
    if (s.number < from) return;
    // With `from` = 3 this gives 2 fruits at step 3, 5 at step 4 and 8 at step 5.
    const int count = 2 + 3 * (s.number - from);
    for (int i = 0; i < count; ++i) {
        // No jitter here: fruit number i keeps its direction at every step, and only its distance
        // from the centre shifts as the count grows.
        const float angle = static_cast<float>(i) * kGoldenAngle + 0.7f;
        // Stays between 0.25 and 0.85, which with the factors below keeps fruit centres within
        // 0.68 of rx and 0.64 of ry, well inside the leaves.
        const float r = 0.25f + 0.6f * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const Vector2 at = centre + Vector2{std::cos(angle) * rx * r * 0.8f, std::sin(angle) * ry * r * 0.75f};
        brush.Blob(at, radius, Accent(s.palette().accent));
        brush.Dot(at + Vector2{-radius * 0.35f, radius * 0.35f}, radius * 0.3f, Color::White().WithAlpha(0.8f));
    }
}

// Soft glints that make special and gift trees look enchanted.
void Magic(TreeBrush& brush, Step& s, Vector2 centre, float rx, float ry) {
    // Leaves before drawing from the jitter, so ordinary trees spend no random numbers here.
    if (!s.look.magical) return;
    const int count = 1 + s.number;
    for (int i = 0; i < count; ++i) {
        const Vector2 at = centre + Vector2{s.jitter.Range(-0.8f, 0.8f) * rx, s.jitter.Range(-0.7f, 0.8f) * ry};
        const float r = s.jitter.Range(2.5f, 4.0f);
        brush.Glow(at, r * 3.2f, s.palette().glow, 0.55f);
        brush.Dot(at, r * 0.7f, Color::White());
    }
}

// `top` is a height above the ground, not a length. The roots are painted before the trunk, which
// then covers the place where they join.
void Trunk(TreeBrush& brush, Step& s, float top, float baseRadius, float topRadius) {
    const TreePalette& p = s.palette();
    if (s.number >= 3) {  // roots flare out at the foot of older trees
        brush.Limb({0, baseRadius * 0.4f}, {-baseRadius * 1.6f, 0.5f}, baseRadius * 0.55f, baseRadius * 0.25f, Bark(p));
        brush.Limb({0, baseRadius * 0.4f}, {baseRadius * 1.6f, 0.5f}, baseRadius * 0.55f, baseRadius * 0.25f, Bark(p));
    }
    brush.Limb({0, 0}, {0, top}, baseRadius, topRadius, Bark(p));
}

// The crown's ellipse of a tree whose crown starts at `bottomShare` of its height.
struct Ellipse {
    Vector2 centre;
    float rx;
    float ry;
};
Ellipse CrownOf(const Step& s, float bottomShare) {
    const float bottom = s.H() * bottomShare;
    return {{0, (bottom + s.H()) * 0.5f}, s.W(), (s.H() - bottom) * 0.5f};
}

void Branches(TreeBrush& brush, Step& s, const Ellipse& crown) {
    if (s.number < 2) return;
    const float g = s.growth;
    const Shade bark = Bark(s.palette());
    // The fork lies just inside the lower edge of the crown and the tips deeper in it, so callers
    // paint the branches before the crown, whose leaves then hide the ends.
    const float fork = crown.centre.y - crown.ry * 0.9f;
    brush.Limb({0, fork}, {-crown.rx * 0.5f, crown.centre.y - crown.ry * 0.1f}, 2.5f + 2.5f * g, 1.5f, bark);
    brush.Limb({0, fork + 4.0f}, {crown.rx * 0.45f, crown.centre.y}, 2.2f + 2.2f * g, 1.5f, bark);
}

void Broadleaf(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    // The crown starts at 0.36 of the height on a sapling and 0.32 on a full-grown tree.
    const Ellipse crown = CrownOf(s, 0.36f - 0.04f * g);
    // The trunk runs up to the centre of the crown, so its blunt end disappears under the leaves
    // painted next.
    Trunk(brush, s, crown.centre.y, 4.5f + 6.5f * g, 2.5f + 3.5f * g);
    Branches(brush, s, crown);
    Crown(brush, s, crown.centre, crown.rx, crown.ry, 1 + 2 * s.number);
    Fruit(brush, s, crown.centre, crown.rx, crown.ry, s.look.fruitFrom, 5.5f + 3.0f * g);
    Magic(brush, s, crown.centre, crown.rx, crown.ry);
}

void Vase(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const Ellipse crown = CrownOf(s, 0.42f);
    // The fork at 0.2 of the height is well below the crown's start at 0.42, which leaves the
    // spreading limbs in view.
    const float fork = s.H() * 0.2f;
    // Reaches 4 units past the fork to cover the point where the limbs set out.
    Trunk(brush, s, fork + 4.0f, 4.5f + 6.0f * g, 3.5f + 4.0f * g);
    const Shade bark = Bark(s.palette());
    for (float u : {-0.62f, -0.2f, 0.25f, 0.65f}) {
        // The same u places both ends: 0.65 starts 1.95 to the right of the axis and ends at 0.65
        // of the crown's half width.
        const Vector2 tip{u * crown.rx, crown.centre.y - crown.ry * 0.2f};
        brush.Limb({u * 3.0f, fork}, tip, 2.2f + 2.8f * g, 1.5f + g, bark);
    }
    Crown(brush, s, crown.centre + Vector2{0, crown.ry * 0.05f}, crown.rx * 1.08f, crown.ry, 1 + 2 * s.number);
    Fruit(brush, s, crown.centre, crown.rx, crown.ry, s.look.fruitFrom, 3.5f + g);
}

void Dome(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const Ellipse crown = CrownOf(s, 0.3f);
    Trunk(brush, s, crown.centre.y, 4.5f + 6.0f * g, 2.5f + 3.0f * g);
    Branches(brush, s, crown);
    // A wide lower crown and a narrower one above it make the dome rise to a rounded point.
    const float lowerRy = crown.ry * 0.78f;
    // Sits on the bottom of the full ellipse, while the upper crown hangs from its top. Their
    // heights of 1.56 and 1.1 ry share a span of 2 ry, so they overlap by 0.66 ry and leave no
    // gap.
    Crown(brush, s, {0, crown.centre.y - crown.ry + lowerRy}, crown.rx, lowerRy, 1 + 2 * s.number);
    const float upperRy = crown.ry * 0.55f;
    Crown(brush, s, {0, crown.centre.y + crown.ry - upperRy}, crown.rx * 0.62f, upperRy, 1 + s.number);
    // Fruit gets a smaller ellipse than the crown, because the dome narrows towards the top and
    // would leave fruit hanging in the air.
    Fruit(brush, s, crown.centre, crown.rx * 0.8f, crown.ry * 0.9f, s.look.fruitFrom, 3.0f + g);
}

void Blossom(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const Ellipse crown = CrownOf(s, 0.36f - 0.04f * g);
    Trunk(brush, s, crown.centre.y, 4.5f + 6.0f * g, 2.5f + 3.0f * g);
    Branches(brush, s, crown);
    Crown(brush, s, crown.centre, crown.rx, crown.ry, 1 + 2 * s.number);
    // Flowers: five petals round a bright centre, more at every step.
    const int flowers = 2 * s.number + 1;
    const float petal = 3.2f + 2.0f * g;
    for (int i = 0; i < flowers; ++i) {
        const float angle = static_cast<float>(i) * kGoldenAngle;
        const float r = 0.15f + 0.75f * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(flowers));
        const Vector2 at = crown.centre + Vector2{std::cos(angle) * crown.rx * r * 0.78f, std::sin(angle) * crown.ry * r * 0.75f};
        for (int k = 0; k < 5; ++k) {
            // Petals stand 72 degrees apart, and adding the flower's own angle turns each flower
            // differently.
            const float a = 2.0f * kPi * static_cast<float>(k) / 5.0f + angle;
            brush.Dot(at + Vector2{std::cos(a), std::sin(a)} * petal, petal * 1.05f, Darker(s.palette().accent, 0.12f));
            // The lighter disc is smaller and pulled a tenth towards the centre, so the darker one
            // beneath stays visible as the petal's outer edge.
            brush.Dot(at + Vector2{std::cos(a), std::sin(a)} * petal * 0.9f, petal * 0.85f, s.palette().accent);
        }
        brush.Dot(at, petal * 0.7f, s.palette().accent2);
    }
    Magic(brush, s, crown.centre, crown.rx, crown.ry);
}

void Birch(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    // One stem up to step 2, two up to step 4, then three. `leans` has three entries, so a fourth
    // stem would read past its end.
    const int stems = s.number <= 2 ? 1 : (s.number <= 4 ? 2 : 3);
    const Ellipse crown = CrownOf(s, 0.4f);
    const float leans[] = {0.0f, -0.3f, 0.28f};
    // Counts down so that the upright main stem, index 0, is painted last and stands in front of
    // the thinner leaning ones.
    for (int i = stems - 1; i >= 0; --i) {
        const float lean = leans[i];
        const Vector2 foot{lean * 10.0f, 0};
        const Vector2 top{lean * crown.rx, crown.centre.y + crown.ry * 0.3f};
        const float base = (3.2f + 3.8f * g) * (i == 0 ? 1.0f : 0.75f);
        brush.Limb(foot, top, base, base * 0.55f, {p.bark, Darker(p.bark, 0.2f), p.barkDark, 1.1f});
        // The dark marks of birch bark.
        for (int k = 1; k < 3 + s.number; ++k) {
            // Marks stay on the lower three quarters of the stem, since the crown hides the rest.
            // At step 1 there are three, at about 0.19, 0.38 and 0.56 of its length.
            const float t = static_cast<float>(k) / static_cast<float>(3 + s.number) * 0.75f;
            const Vector2 at = Vector2::Lerp(foot, top, t) + Vector2{s.jitter.Range(-0.4f, 0.4f) * base, 0};
            brush.Oval(at, base * 0.6f, 1.2f + 0.5f * g, {p.barkDark, p.barkDark, p.barkDark, 0.0f});
        }
    }
    Crown(brush, s, crown.centre, crown.rx, crown.ry, 2 + 2 * s.number);
    // The starting step is fixed at 4 here, so the look's `fruitFrom` has no effect on this shape.
    Fruit(brush, s, crown.centre, crown.rx, crown.ry, 4, 2.8f + g);  // catkins
}

void Willow(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    const Ellipse crown = CrownOf(s, 0.48f);
    const int strands = 4 + 2 * s.number;
    // Strands hang from about 0.69 of the height and are at most 0.44 of it long, so the tips stay
    // about a quarter of the height above the ground.
    const float length = s.H() * (0.34f + 0.1f * g);
    const Shade hanging{p.leafLight, Color::Lerp(p.leafLight, p.leafDark, 0.7f), p.leafDark, 0.0f};
    const Shade hangingBack{Color::Lerp(p.leafLight, p.leafDark, 0.5f), Darker(p.leafDark, 0.2f), p.leafDark, 0.0f};
    auto strand = [&](float u, const Shade& shade, float radius) {
        const float x = u * crown.rx * 0.95f;
        const float rootY = crown.centre.y - crown.ry * 0.2f;
        // The middle strand has the full length and one at the very edge would have 0.65 of it, so
        // the hem curves up at the sides.
        const float droop = length * (1.0f - 0.35f * u * u);
        brush.Limb({x, rootY}, {x * 1.1f, rootY - droop}, radius, radius * 0.55f, shade);
    };
    for (int i = 0; i < strands; ++i) {  // curtains behind the trunk
        strand(-1.0f + 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(strands), hangingBack, 5.0f + 2.5f * g);
    }
    Trunk(brush, s, crown.centre.y, 5.0f + 7.0f * g, 3.0f + 3.5f * g);
    Crown(brush, s, crown.centre, crown.rx, crown.ry, 1 + 2 * s.number);
    for (int i = 0; i < strands - 1; ++i) {  // and in front of it
        // One strand fewer and a narrower spread put the front strands into the gaps of the back
        // row: at step 1 the back has u = 0.17, 0.5 and 0.83 on the right, the front 0, 0.37 and
        // 0.74.
        strand(-0.92f + 1.84f * (static_cast<float>(i) + 0.5f) / static_cast<float>(strands - 1), hanging, 4.2f + 2.0f * g);
    }
}

void Conifer(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    const float trunkTop = s.H() * 0.3f;
    brush.Limb({0, 0}, {0, trunkTop}, 4.0f + 6.0f * g, 3.0f + 3.0f * g, Bark(p));
    const int tiers = 2 + s.number;
    const float bottom = s.H() * 0.14f;
    const float span = s.H() - bottom;
    // Tiers go from the ground up, so each one covers the tip of the tier below.
    for (int i = 0; i < tiers; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(tiers);
        const float baseY = bottom + span * t * 0.82f;
        const float half = s.W() * (1.0f - 0.78f * t);
        // The cap matters once there are many tiers: at step 4 the last of six would otherwise end
        // at about 1.02 of the height.
        const float apexY = std::min(s.H(), baseY + span * (0.42f - 0.1f * t));
        // The second point dips below the two corners, which gives the tier a sagging hem.
        const std::array<Vector2, 4> tier{Vector2{-half, baseY + 2.0f}, Vector2{0, baseY - 3.0f - 3.0f * g},
                                          Vector2{half, baseY + 2.0f}, Vector2{0, apexY}};
        brush.Polygon(tier, i % 2 == 0 ? Leaf(p) : Shade{Color::Lerp(p.leafLight, p.leafDark, 0.25f), p.leafDark,
                                                         Darker(p.leafDark, 0.5f), 1.3f});
        if (p.accent.a > 0.0f && s.look.magical) {  // snow on every tier
            // The tier's sides run straight to its apex, so 0.45 of the way up it is 0.55 of its
            // width. The two factors add up to 1 to keep the snow on the outline; change them
            // together.
            const float capHalf = half * 0.55f;
            const float capY = baseY + (apexY - baseY) * 0.45f;
            const std::array<Vector2, 4> cap{Vector2{-capHalf, capY}, Vector2{0, capY - 3.0f}, Vector2{capHalf, capY},
                                             Vector2{0, apexY}};
            brush.Polygon(cap, {Color::White(), p.accent, Darker(p.accent, 0.25f), 1.0f});
        }
    }
    // Magical conifers use the accent colour for snow, so only the others carry cones: 3 at step 4
    // and 5 at step 5.
    if (!s.look.magical && s.number >= 4) {  // cones
        for (int i = 0; i < 2 * (s.number - 3) + 1; ++i) {
            const float y = bottom + span * s.jitter.Range(0.15f, 0.6f);
            // The sideways range shrinks with height like the tree's outline, so y has to be drawn
            // first.
            const float x = s.W() * (1.0f - (y - bottom) / span) * s.jitter.Range(-0.6f, 0.6f);
            brush.Oval({x, y}, 2.6f + g, 4.0f + 1.5f * g, Accent(p.accent));
        }
    }
    Magic(brush, s, {0, s.H() * 0.5f}, s.W() * 0.6f, s.H() * 0.4f);
}

void Tiered(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    brush.Limb({0, 0}, {0, s.H() * 0.92f}, 4.5f + 6.0f * g, 2.0f, Bark(p));
    const int layers = 1 + s.number;
    for (int i = 0; i < layers; ++i) {
        // There are at least two layers because the step is at least 1, so t runs from 0 to
        // exactly 1 and the layers from 0.32 to 0.87 of the height.
        const float t = static_cast<float>(i) / static_cast<float>(std::max(1, layers - 1));
        const float y = s.H() * (0.32f + 0.55f * t);
        const float half = s.W() * (1.0f - 0.6f * t);
        const float thick = 9.0f + 6.0f * g;
        // Two dark pads at the sides go under the bright middle one, which makes a layer look like
        // several tufts.
        brush.Oval({-half * 0.45f, y - 2.0f}, half * 0.6f, thick, BackLeaf(p));
        brush.Oval({half * 0.45f, y - 2.0f}, half * 0.6f, thick, BackLeaf(p));
        brush.Oval({0, y + 1.0f}, half * 0.7f, thick * 1.15f, Leaf(p));
        brush.Oval({-half * 0.25f, y + thick * 0.45f}, half * 0.3f, thick * 0.35f, LeafGloss(p));
    }
    // Covers the end of the trunk at 0.92 of the height. It rises at most 3 units above the tree's
    // height, within the margin of 10 that SizeOf leaves.
    brush.Blob({0, s.H() - 8.0f}, 8.0f + 3.0f * g, Leaf(p));
}

void Cypress(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    brush.Limb({0, 0}, {0, s.H() * 0.2f}, 3.5f + 4.0f * g, 3.0f + 2.0f * g, Bark(p));
    const int puffs = 4 + 2 * s.number;
    const float bottom = s.H() * 0.12f;
    // Gives 0.155 of the half width at both ends and the widest point, 0.62, near t = 0.39, so the
    // tree bulges below its middle. Keep t at or below 1: a negative base with this exponent
    // yields NaN.
    auto radiusAt = [&](float t) { return s.W() * (0.25f + 0.75f * std::sin(kPi * std::pow(1.0f - t, 1.4f))) * 0.62f; };
    for (int i = 0; i < puffs; ++i) {  // the back edge
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(puffs);
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        brush.Blob({side * radiusAt(t) * 0.45f, bottom + (s.H() - bottom) * t * 0.9f}, radiusAt(t) * 0.75f, BackLeaf(p));
    }
    for (int i = 0; i < puffs; ++i) {
        const float t = (static_cast<float>(i) + 0.3f) / static_cast<float>(puffs);
        // The front puffs lean to the side opposite the back ones of the same index, so dark edges
        // stay visible on both sides.
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        brush.Blob({side * radiusAt(t) * 0.2f, bottom + 4.0f + (s.H() - bottom - 8.0f) * t * 0.92f}, radiusAt(t) * 0.7f,
                   Leaf(p));
    }
    for (int i = 0; i < 1 + s.number / 2; ++i) {
        const float t = s.jitter.Range(0.2f, 0.7f);
        brush.Oval({-radiusAt(t) * 0.4f, bottom + (s.H() - bottom) * t}, radiusAt(t) * 0.16f, radiusAt(t) * 0.24f,
                   LeafGloss(p));
    }
}

void Baobab(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    const float bodyTop = s.H() * 0.72f;
    // The girth grows from 8 to 30 units and ignores the look's crown width, which only moves the
    // arms.
    const float fat = 8.0f + 22.0f * g;
    const Shade bark = Bark(p);
    brush.Oval({0, bodyTop * 0.42f}, fat, bodyTop * 0.44f, bark);
    brush.Limb({0, bodyTop * 0.5f}, {0, bodyTop}, fat * 0.8f, fat * 0.45f, bark);
    const int arms = 2 + s.number;
    std::vector<Vector2> tips;
    for (int i = 0; i < arms; ++i) {
        const float u = -1.0f + 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(arms);
        // Arms near the middle rise higher: at u = 0 the tip is 0.7 of the way from the body to
        // the full height, at the edge it would be 0.45, so the canopy is gently domed.
        const Vector2 tip{u * s.W() * 0.8f, bodyTop + (s.H() - bodyTop) * (0.45f + 0.25f * (1.0f - u * u))};
        brush.Limb({u * fat * 0.3f, bodyTop - 4.0f}, tip, 2.5f + 3.0f * g, 1.5f + g, bark);
        tips.push_back(tip);
    }
    // All dark pads are painted before the bright ones; in a single loop a pad would cover the
    // bright leaves of its neighbour.
    for (Vector2 tip : tips) {
        brush.Oval(tip + Vector2{0, 6.0f}, 14.0f + 13.0f * g, 9.0f + 8.0f * g, BackLeaf(p));
    }
    for (Vector2 tip : tips) {
        brush.Oval(tip + Vector2{-2.0f, 10.0f}, 11.0f + 10.0f * g, 7.0f + 6.0f * g, Leaf(p));
    }
    // Lines of the swollen bark.
    for (int k = -1; k <= 1; ++k) {
        const float x = static_cast<float>(k) * fat * 0.45f;
        brush.Limb({x, bodyTop * 0.12f}, {x * 0.7f, bodyTop * 0.8f}, 0.8f + 0.4f * g, 0.6f, {p.barkDark, p.barkDark, p.barkDark, 0.0f});
    }
    // A flat band just under the top of the body, so fruit hangs below the canopy, from step 4
    // whatever the look says.
    Fruit(brush, s, {0, bodyTop - 4.0f}, s.W() * 0.8f, 8.0f, 4, 3.0f + g);
}

void Sequoia(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    const float base = 5.0f + 9.0f * g;
    Trunk(brush, s, s.H() * 0.9f, base, base * 0.35f);
    for (int k = -1; k <= 1; ++k) {  // furrows of the thick bark
        // The furrows draw together upwards, from 0.45 of the base radius to 0.18, so they stay on
        // the tapering trunk.
        const float x = static_cast<float>(k) * base * 0.45f;
        brush.Limb({x, 2.0f}, {x * 0.4f, s.H() * 0.6f}, 0.7f + 0.3f * g, 0.5f, {p.barkDark, p.barkDark, p.barkDark, 0.0f});
    }
    const int clouds = 3 + s.number;
    for (int i = 0; i < clouds; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(clouds);
        const float y = s.H() * (0.42f + 0.5f * t);
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Foliage reaches less far out as it climbs, which gives the crown its narrow, pointed
        // outline.
        const float reach = s.W() * (0.85f - 0.5f * t);
        const float r = 11.0f + 12.0f * g - 3.0f * t;
        const Vector2 at{side * reach * 0.55f, y};
        // The limb goes first, so the leaf cluster at its end hides the tip.
        brush.Limb({0, y - 6.0f}, at, 1.8f + g, 1.2f, Bark(p));
        brush.Blob(at + Vector2{-side * r * 0.6f, -1.0f}, r * 0.85f, BackLeaf(p));
        brush.Blob(at + Vector2{side * r * 0.5f, 0.0f}, r * 0.9f, BackLeaf(p));
        brush.Blob(at + Vector2{0, r * 0.35f}, r, Leaf(p));
    }
    brush.Blob({0, s.H() - 7.0f - 3.0f * g}, 7.0f + 4.0f * g, Leaf(p));
}

void Ginkgo(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    const float fork = s.H() * 0.32f;
    Trunk(brush, s, fork, 4.0f + 5.5f * g, 3.0f + 3.0f * g);
    const Shade bark = Bark(p);
    brush.Limb({0, fork}, {-s.W() * 0.5f, s.H() * 0.7f}, 2.5f + 2.5f * g, 1.5f, bark);
    brush.Limb({0, fork}, {s.W() * 0.5f, s.H() * 0.72f}, 2.5f + 2.5f * g, 1.5f, bark);
    brush.Limb({0, fork}, {0, s.H() * 0.78f}, 2.5f + 2.0f * g, 1.5f, bark);
    // The crown is a fan that opens upwards from the fork.
    const int clusters = 4 + 4 * s.number;
    const float inner = (s.H() - fork) * 0.4f;
    const float outer = (s.H() - fork) * 0.8f;
    const float r = 10.0f + 11.0f * g;
    std::vector<Vector2> spots;
    for (int i = 0; i < clusters; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(clusters);
        // Adding 0.618 each time and keeping the fraction scatters the angles evenly for any
        // number of clusters. They stay between about 32 and 148 degrees, so the fan opens
        // upwards.
        const float angle = kPi * (0.18f + 0.64f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f));
        const float reach = inner + (outer - inner) * std::sqrt(u);
        // The reach is measured along the height, so x is rescaled by the ratio of half width to
        // fan height. The factor 1.5 brings the outermost centres to about the full half width.
        spots.push_back({std::cos(angle) * reach * (s.W() / (s.H() - fork)) * 1.5f, fork + std::sin(angle) * reach});
    }
    std::sort(spots.begin(), spots.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
    // The dark pass finishes before the bright one starts, so no dark cluster lands on bright
    // leaves.
    for (Vector2 at : spots) brush.Blob(at + Vector2{0, -2.0f}, r * 1.1f, BackLeaf(p));
    for (Vector2 at : spots) brush.Blob(at + Vector2{s.jitter.Range(-2, 2), 1.0f}, r * 0.85f, Leaf(p));
    for (int i = 0; i < s.number + 1; ++i) {
        // There are 4 + 4n spots at step n and the highest index is 3n, so the remainder changes
        // nothing at present; it guards against a change of the counts.
        const Vector2 at = spots[static_cast<size_t>(i * 3) % spots.size()];
        brush.Oval(at + Vector2{-2.0f, 3.0f}, r * 0.4f, r * 0.25f, LeafGloss(p));
    }
    Fruit(brush, s, {0, fork + (s.H() - fork) * 0.6f}, s.W() * 0.9f, (s.H() - fork) * 0.35f, 5, 3.0f);
}

void Palm(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    const float lean = s.W() * 0.22f;
    const Vector2 crown{lean, s.H() * 0.74f};
    const int segments = 3 + s.number;
    const float base = 4.5f + 5.0f * g;
    // The sideways shift grows with the square of t, so the trunk leaves the ground upright and
    // bends more towards the top. At t = 1 it ends exactly at the crown.
    auto trunkAt = [&](float t) { return Vector2{lean * t * t, crown.y * t}; };
    for (int i = 0; i < segments; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(segments);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const float r0 = base * (1.0f - 0.35f * t0);
        brush.Limb(trunkAt(t0), trunkAt(t1), r0, r0 * 0.92f, Bark(p));
    }
    const int fronds = 5 + s.number;
    const float length = s.W() * (0.9f + 0.15f * g);
    // A frond arches out from the crown and droops; leaflets hang from both its edges.
    auto frond = [&](float angle, float reach, const Shade& shade) {
        constexpr int kPieces = 5;
        Vector2 from = crown;
        for (int k = 1; k <= kPieces; ++k) {
            const float t = static_cast<float>(k) / kPieces;
            // The droop also grows with the square of t. A frond that sets out level ends 0.55 of
            // its reach below the crown, and one that sets out straight up ends 0.25 above it.
            const Vector2 to = crown + Vector2{std::cos(angle) * reach * t,
                                               std::sin(angle) * reach * t * 0.8f - reach * 0.55f * t * t};
            // The lower bound prevents a division by zero should two successive points coincide.
            const Vector2 along = (to - from) / std::max((to - from).Length(), 1e-3f);
            // Leaflets are longest near the second of the five joints and shrink to nothing at the
            // tip, where the sine reaches zero.
            const float leaflet = reach * 0.26f * std::sin(kPi * (0.2f + 0.8f * t));
            for (float side : {-1.0f, 1.0f}) {
                const Vector2 out = Vector2{-along.y, along.x} * side;
                const Vector2 down = Vector2{out.x * 0.55f, out.y * 0.55f - 0.8f} + along * 0.35f;
                brush.Limb(to, to + down * leaflet, 3.4f + 2.0f * g, 1.2f, shade);
            }
            // The rib goes over the leaflets to cover their roots.
            brush.Limb(from, to, 2.4f + 1.2f * g, 1.8f + 0.8f * g, shade);
            from = to;
        }
    };
    for (int pass = 0; pass < 2; ++pass) {  // fronds behind, then in front
        // Even fronds form the dark back layer and odd ones the bright front layer, so neighbours
        // differ in shade.
        for (int i = pass; i < fronds; i += 2) {
            const float u = static_cast<float>(i) / static_cast<float>(fronds - 1);
            // The fronds fan from about 14 degrees below the horizontal on the right to the same
            // on the left.
            const float angle = kPi * (-0.08f + 1.16f * u);
            const float reach = length * (0.8f + 0.2f * std::sin(kPi * u));
            frond(angle, reach, pass == 0 ? BackLeaf(p) : Leaf(p));
        }
    }
    if (s.number >= 3) {  // coconuts under the crown
        for (int i = 0; i < s.number - 1; ++i) {
            // The row is centred on the crown: at step 3 two coconuts sit 3 units to either side
            // of it.
            const float x = crown.x + (static_cast<float>(i) - static_cast<float>(s.number - 2) * 0.5f) * 6.0f;
            brush.Blob({x, crown.y - 6.0f - static_cast<float>(i % 2) * 3.0f}, 4.0f + g, Accent(p.accent));
        }
    }
    // Covers the point where the fronds meet.
    brush.Blob(crown, 4.0f + 2.0f * g, Leaf(p));
    Magic(brush, s, crown, length * 0.6f, length * 0.35f);
}

void Cactus(TreeBrush& brush, Step& s) {
    const float g = s.growth;
    const TreePalette& p = s.palette();
    // The pot.
    const float potHalf = 16.0f + 12.0f * g;
    const float potTop = 14.0f + 8.0f * g;
    // Only the outline is made here; the pot is painted after the stem, so that it hides the
    // stem's lower end.
    const std::array<Vector2, 4> pot{Vector2{-potHalf * 0.75f, 0}, Vector2{-potHalf, potTop}, Vector2{potHalf, potTop},
                                     Vector2{potHalf * 0.75f, 0}};
    const Shade clay = Accent(p.accent2);
    const float radius = 10.0f + 11.0f * g;
    const Shade skin = Leaf(p);
    // One radius below the full height, which leaves room for the rounded end of the stem.
    const float top = s.H() - radius;
    // Arms: out sideways, then up.
    auto arm = [&](float side, float y, float reach, float rise) {
        const Vector2 elbow{side * reach, y};
        brush.Limb({0, y}, elbow, radius * 0.6f, radius * 0.55f, skin);
        brush.Limb(elbow, elbow + Vector2{0, rise}, radius * 0.55f, radius * 0.5f, skin);
    };
    // Arms come before the stem, which covers the places where they join.
    if (s.number >= 2) arm(-1.0f, s.H() * 0.45f, s.W() * 0.55f, s.H() * 0.25f);
    if (s.number >= 4) arm(1.0f, s.H() * 0.58f, s.W() * 0.5f, s.H() * 0.2f);
    brush.Limb({0, potTop}, {0, top}, radius, radius * 0.92f, skin);
    for (int k = -1; k <= 1; k += 2) {  // ribs
        const float x = static_cast<float>(k) * radius * 0.45f;
        brush.Limb({x, potTop + 4.0f}, {x * 0.9f, top}, 1.0f + 0.4f * g, 0.8f, {Darker(p.leafDark, 0.15f), Darker(p.leafDark, 0.15f), p.leafDark, 0.0f});
    }
    for (int i = 0; i < 4 + 3 * s.number; ++i) {  // spines
        // The range runs half a radius past the end of the stem's axis, so spines also dot its
        // rounded top.
        const Vector2 at{s.jitter.Range(-0.8f, 0.8f) * radius, s.jitter.Range(potTop + 6.0f, top + radius * 0.5f)};
        brush.Dot(at, 1.1f, Color::White().WithAlpha(0.9f));
    }
    brush.Polygon(pot, clay);
    brush.Limb({-potHalf - 1.0f, potTop}, {potHalf + 1.0f, potTop}, 4.0f + 1.5f * g, 4.0f + 1.5f * g, clay);
    // Flowers on the crown from the third step on.
    if (s.number >= 3) {
        const int flowers = s.number - 2;
        for (int i = 0; i < flowers; ++i) {
            // Centres the row: one flower at step 3 sits on the axis, two at step 4 sit 0.4 of the
            // stem radius to either side.
            const Vector2 at{(static_cast<float>(i) - static_cast<float>(flowers - 1) * 0.5f) * radius * 0.8f,
                             top + radius * 0.8f};
            for (int k = 0; k < 5; ++k) {
                const float a = 2.0f * kPi * static_cast<float>(k) / 5.0f;
                brush.Dot(at + Vector2{std::cos(a), std::sin(a)} * (3.0f + g), 3.0f + g, p.accent);
            }
            brush.Dot(at, 2.2f, Color::Bytes(255, 236, 120));
        }
    }
    Magic(brush, s, {0, s.H() * 0.55f}, s.W() * 0.6f, s.H() * 0.4f);
}

}  // namespace

TreeSize SizeOf(const TreeLook& look, int step) {
    // Clamped here as well, because callers can ask for a size without painting. A step of 0
    // counts as 1.
    const int number = std::clamp(step, 1, kGrowthSteps);
    // Needs at least two growth steps, or this divides by zero.
    const float g = static_cast<float>(number - 1) / static_cast<float>(kGrowthSteps - 1);
    TreeSize size;
    // From 92 units at the first step to 280 at the last, before the look's own factor.
    size.height = (92.0f + 188.0f * g) * look.crownHeight;
    size.halfWidth = (40.0f + 70.0f * g) * look.crownWidth;
    // Leaves a side margin for clusters that pass the crown's edge, up to a limit of 138. A half
    // width of 40 gives 60; beyond 102.4 the limit applies and the margin shrinks.
    const float reach = std::min(size.halfWidth * 1.25f + 10.0f, 138.0f);
    size.left = -reach;
    size.right = reach;
    size.bottom = -8.0f;
    size.top = size.height + 10.0f;
    return size;
}

void PaintTree(TreeBrush& brush, const TreeLook& look, int step) {
    const int number = std::clamp(step, 1, kGrowthSteps);
    // The seed depends on the step and the species name alone, so a tree looks the same each time
    // it is painted, and renaming a species changes its leaf layout.
    uint32_t seed = static_cast<uint32_t>(number) * 7919u;
    // Going through unsigned char gives bytes above 127 the same value whether or not the
    // platform's char is signed.
    for (char c : look.name) seed = seed * 31u + static_cast<uint32_t>(static_cast<unsigned char>(c));
    Step s{look, number, static_cast<float>(number - 1) / static_cast<float>(kGrowthSteps - 1), SizeOf(look, number),
           Jitter(seed)};
    // There is no default, so a shape added to the enum paints nothing until it has a case here.
    switch (look.shape) {
        case TreeShape::Broadleaf: Broadleaf(brush, s); break;
        case TreeShape::Vase: Vase(brush, s); break;
        case TreeShape::Dome: Dome(brush, s); break;
        case TreeShape::Blossom: Blossom(brush, s); break;
        case TreeShape::Birch: Birch(brush, s); break;
        case TreeShape::Willow: Willow(brush, s); break;
        case TreeShape::Conifer: Conifer(brush, s); break;
        case TreeShape::Tiered: Tiered(brush, s); break;
        case TreeShape::Cypress: Cypress(brush, s); break;
        case TreeShape::Baobab: Baobab(brush, s); break;
        case TreeShape::Sequoia: Sequoia(brush, s); break;
        case TreeShape::Ginkgo: Ginkgo(brush, s); break;
        case TreeShape::Palm: Palm(brush, s); break;
        case TreeShape::Cactus: Cactus(brush, s); break;
    }
}

}  // namespace content::looks
