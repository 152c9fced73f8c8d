// The look of every species the shipped catalogue names, in catalogue order.

#include "content/looks/TreeLook.h"

namespace content::looks {
namespace {

using engine::Color;
using S = TreeShape;

// Keeps the table rows short. Being constexpr, it lets kLooks be built at compile time. Arguments
// are red, green and blue bytes, so C(255, 214, 64) is a warm yellow.
constexpr Color C(int r, int g, int b) { return Color::Bytes(r, g, b); }
// Fills palette slots for which a row gives no colour, such as the accent of Willow or Cedar. The
// slot still has to be written, because the rows are initialised by position: leaving out accent2
// would move the glow colour into its place.
constexpr Color kNone = Color::Clear();
// Shared by the rows not marked magical, so a change here recolours the glow of them all; each
// magical row brings its own. After the palette a row gives crown width and height, then
// optionally magical and fruitFrom, which otherwise stay false and 4. Position matters here too:
// Emberoak has to state true before it can set fruitFrom to 2.
constexpr Color kWarmGlow = C(255, 214, 64);

//                  bark            barkDark        leafLight       leafDark        accent          accent2         glow
constexpr TreeLook kLooks[] = {
    {"Sprout", S::Broadleaf, {C(150, 100, 56), C(96, 60, 34), C(168, 232, 96), C(58, 150, 62), C(232, 60, 60), kNone, kWarmGlow}, 1.0f, 0.95f},
    {"Birch", S::Birch, {C(246, 243, 232), C(54, 48, 44), C(216, 236, 110), C(120, 168, 58), C(150, 120, 60), kNone, kWarmGlow}, 0.8f, 1.05f},
    {"Maple", S::Broadleaf, {C(132, 84, 52), C(84, 50, 30), C(255, 176, 72), C(212, 66, 36), C(255, 226, 92), kNone, kWarmGlow}, 1.1f, 0.95f},
    {"Willow", S::Willow, {C(138, 104, 70), C(86, 62, 40), C(196, 226, 128), C(92, 146, 72), kNone, kNone, kWarmGlow}, 1.1f, 1.0f},
    {"Cedar", S::Tiered, {C(128, 84, 58), C(78, 48, 32), C(112, 190, 132), C(30, 100, 78), kNone, kNone, kWarmGlow}, 1.15f, 0.95f},
    {"Ash", S::Broadleaf, {C(160, 150, 136), C(96, 88, 78), C(190, 214, 110), C(98, 132, 54), C(214, 176, 90), kNone, kWarmGlow}, 0.8f, 1.1f},
    {"Linden", S::Dome, {C(124, 92, 66), C(76, 54, 38), C(226, 240, 108), C(120, 178, 52), C(255, 248, 190), kNone, kWarmGlow}, 1.15f, 0.9f},
    {"Elm", S::Vase, {C(116, 86, 64), C(70, 50, 36), C(120, 206, 110), C(34, 116, 62), C(178, 224, 120), kNone, kWarmGlow}, 1.2f, 1.0f},
    {"Larch", S::Conifer, {C(146, 92, 60), C(88, 54, 34), C(218, 220, 96), C(136, 140, 40), C(150, 94, 52), kNone, kWarmGlow}, 0.9f, 1.0f},
    {"Cypress", S::Cypress, {C(120, 86, 60), C(72, 50, 34), C(96, 178, 106), C(22, 82, 52), kNone, kNone, kWarmGlow}, 0.8f, 1.05f},
    {"Redwood", S::Conifer, {C(190, 88, 52), C(116, 46, 28), C(92, 170, 110), C(26, 86, 60), C(160, 70, 44), kNone, kWarmGlow}, 0.72f, 1.1f},
    {"Baobab", S::Baobab, {C(214, 170, 132), C(140, 100, 74), C(170, 214, 92), C(82, 134, 46), C(246, 236, 210), kNone, kWarmGlow}, 1.1f, 0.9f},
    {"Sequoia", S::Sequoia, {C(176, 80, 48), C(104, 42, 26), C(118, 188, 96), C(38, 104, 58), kNone, kNone, kWarmGlow}, 0.95f, 1.12f},
    {"Ginkgo", S::Ginkgo, {C(140, 104, 74), C(86, 62, 42), C(255, 240, 130), C(220, 172, 36), C(255, 250, 200), kNone, kWarmGlow}, 1.05f, 1.0f},
    {"Moonleaf", S::Broadleaf, {C(126, 118, 160), C(70, 62, 104), C(206, 244, 250), C(72, 142, 196), C(255, 246, 168), kNone, C(170, 236, 255)}, 1.05f, 1.0f, true},
    {"Sunpetal", S::Blossom, {C(136, 82, 64), C(84, 46, 36), C(255, 212, 228), C(232, 112, 160), C(255, 246, 250), C(255, 212, 72), C(255, 214, 130)}, 1.1f, 0.95f, true},
    {"Frostpine", S::Conifer, {C(120, 104, 132), C(70, 58, 84), C(196, 238, 255), C(70, 146, 200), C(214, 242, 255), kNone, C(190, 244, 255)}, 0.92f, 1.05f, true},
    {"Emberoak", S::Broadleaf, {C(70, 46, 44), C(36, 22, 22), C(255, 110, 90), C(140, 18, 48), C(255, 230, 110), kNone, C(255, 150, 70)}, 1.3f, 0.9f, true, 2},
    {"Starbloom", S::Blossom, {C(90, 70, 122), C(48, 34, 74), C(222, 186, 255), C(118, 62, 196), C(255, 250, 220), C(255, 214, 90), C(230, 182, 255)}, 1.05f, 1.0f, true},
    {"OLLY", S::Palm, {C(206, 160, 104), C(132, 94, 56), C(156, 226, 96), C(40, 140, 66), C(128, 80, 44), kNone, C(255, 232, 140)}, 1.1f, 1.0f, true},
    {"OCTUS", S::Cactus, {C(120, 90, 60), C(80, 60, 40), C(160, 222, 110), C(52, 140, 76), C(255, 110, 170), C(224, 122, 76), C(190, 255, 150)}, 0.9f, 0.95f, true},
    {"CPAIN", S::Broadleaf, {C(136, 96, 60), C(84, 56, 34), C(130, 210, 96), C(34, 118, 58), C(255, 170, 40), kNone, C(255, 210, 100)}, 1.05f, 0.95f, true, 2},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// callers may keep references to its rows. Its length follows the array, so a new row is picked up
// by RegisterTreeLooks without further changes. Row names become part of the registered sprite and
// rig names and therefore have to be unique.
std::span<const TreeLook> TreeLookTable() { return kLooks; }

}  // namespace content::looks
