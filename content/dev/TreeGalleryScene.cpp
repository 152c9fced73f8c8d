/*
 * Lays out the tree looks on full-size pages of one canvas and shows one page at a time. The page
 * builders add their page, its title and its skeletons to the lists of a gallery component, so the
 * order in which they are called is the order of paging. When the component starts it shows page
 * 0; from then on the bar's buttons turn pages or change the animation of all the trees together.
 * The bar and the title are built last, so they lie above the pages.
 */
#include "content/dev/TreeGalleryScene.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/looks/TreeLook.h"
#include "content/looks/TreeLooks.h"
#include "content/looks/TreeRig.h"
#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::SkeletonAnimation;
using engine::UiFactory;
using engine::Vector2;
namespace looks = content::looks;

constexpr float kWidth = 1080.0f;
constexpr float kHeight = 1920.0f;
constexpr float kBarHeight = 150.0f;
constexpr int kSpeciesPerPage = 4;
const Color kSoilLight = Color::Bytes(168, 214, 110);
const Color kSoilDark = Color::Bytes(148, 198, 96);
const Color kInk = Color::Bytes(40, 64, 30);

// Turns pages and drives every tree of the scene.
class TreeGallery : public engine::Component {
public:
    // Pages and titles run in step: entry i of one belongs to entry i of the other, which MakePage
    // keeps by adding to both.
    std::vector<Ref<GameObject>> pages;
    std::vector<std::string> titles;
    // Holds the trees of all the pages, hidden ones too, so a boost or a tap is sent to each of
    // them and not just to the page in view.
    std::vector<Ref<SkeletonAnimation>> trees;
    Ref<engine::Text> title;
    int page = 0;
    bool boosted = false;

    // Until this runs the pages are all active, because the builders do not hide them.
    void Start() override { Show(0); }
    void Show(int index) {
        const int count = static_cast<int>(pages.size());
        // Wraps in both directions. With 5 pages, -1 gives (-1 + 5) % 5 = 4 and 5 gives 0; the
        // added count is needed because the remainder of a negative number is negative in C++. At
        // least one page must exist, or this divides by zero.
        page = ((index % count) + count) % count;
        for (int i = 0; i < count; ++i) {
            if (GameObject* p = pages[static_cast<size_t>(i)].Get()) p->SetActive(i == page);
        }
        if (engine::Text* text = title.Get()) text->SetText(titles[static_cast<size_t>(page)]);
    }
    // Replaces the looping animation on track 0. New trees start with the idle one there, which
    // matches boosted being false at first.
    void ToggleBoost() {
        boosted = !boosted;
        for (const Ref<SkeletonAnimation>& tree : trees) {
            if (SkeletonAnimation* skeleton = tree.Get()) {
                skeleton->SetAnimation(0, boosted ? looks::kBuffedAnimation : looks::kIdleAnimation, true);
            }
        }
    }
    // Plays once on track 1, above the looping animation, which carries on underneath on track 0.
    // The zero mix duration makes it start at full strength, without blending in.
    void Tap() {
        for (const Ref<SkeletonAnimation>& tree : trees) {
            if (SkeletonAnimation* skeleton = tree.Get()) skeleton->SetAnimation(1, looks::kTapAnimation, false).SetMixDuration(0.0f);
        }
    }
};

// Rows of soil in two tones, like the board's.
void MakeRows(GameObject& page, int rows, float top, float rowHeight) {
    // Positions are row middles counted down from the top: with top 810 and a height of 354, row 0
    // lies at 633 and row 1 at 279.
    for (int i = 0; i < rows; ++i) {
        const float y = top - rowHeight * (static_cast<float>(i) + 0.5f);
        UiFactory::MakeImage(page, "Row" + std::to_string(i), {kWidth, rowHeight}, i % 2 == 0 ? kSoilLight : kSoilDark,
                             nullptr, {0, y});
    }
}

// The object's position is where the tree's foot goes, so the small 10 by 10 rect does not limit
// the drawing; the scale sets the size. The object carries the name of its rig.
void MakeTree(TreeGallery& gallery, GameObject& parent, const looks::TreeLook& look, int step, Vector2 foot, float scale) {
    GameObject& object = UiFactory::MakeObject(parent, looks::TreeRigName(look.name, step), {10, 10}, foot);
    object.transform().SetLocalScale({scale, scale, 1.0f});
    SkeletonAnimation& skeleton = object.AddComponent<SkeletonAnimation>();
    // The rig must be set before an animation is chosen, since animations are found by name in the
    // rig's data.
    skeleton.Initialize(engine::Rigs::Find(looks::TreeRigName(look.name, step)));
    skeleton.SetAnimation(0, looks::kIdleAnimation, true);
    gallery.trees.emplace_back(skeleton);
}

// Page and title are added together to keep the two lists in step. The title goes to the bar's
// text when the page is shown, not onto the page.
GameObject& MakePage(TreeGallery& gallery, GameObject& canvas, std::string name, std::string heading) {
    GameObject& page = UiFactory::MakeObject(canvas, std::move(name), {kWidth, kHeight});
    UiFactory::Stretch(*page.GetComponent<engine::RectTransform>());
    gallery.pages.emplace_back(page);
    gallery.titles.push_back(std::move(heading));
    return page;
}

// Four species, one to a row, their five steps across.
void MakeSpeciesPage(TreeGallery& gallery, GameObject& canvas, size_t first) {
    const auto table = looks::TreeLookTable();
    // Stops at the end of the table: with 10 species, the page that starts at 8 gets entries 8 and
    // 9.
    const size_t last = std::min(first + kSpeciesPerPage, table.size());
    GameObject& page = MakePage(gallery, canvas, "Species" + std::to_string(first), std::string(table[first].name) + " …");
    const float top = kHeight * 0.5f - kBarHeight;
    const float rowHeight = (kHeight - kBarHeight) / kSpeciesPerPage;
    MakeRows(page, kSpeciesPerPage, top, rowHeight);
    for (size_t i = first; i < last; ++i) {
        // Rows are counted from the first species of this page, not from the start of the table.
        // The page starts at 960 - 150 = 810, below the bar, and a row is 1770 / 4 = 442.5 high.
        const float rowTop = top - rowHeight * static_cast<float>(i - first);
        UiFactory::MakeText(page, "Name" + std::to_string(i), std::string(table[i].name), 40, {400, 60}, kInk,
                            engine::TextAnchor::MiddleLeft, {-kWidth * 0.5f + 220.0f, rowTop - 36.0f});
        for (int step = 1; step <= looks::kGrowthSteps; ++step) {
            // Five columns of 216 across the width: step 1 stands at -432, step 3 at 0 and step 5
            // at 432. The foot is 40 above the lower edge of the row.
            const float x = -kWidth * 0.5f + kWidth / 5.0f * (static_cast<float>(step) - 0.5f);
            MakeTree(gallery, page, table[i], step, {x, rowTop - rowHeight + 40.0f}, 0.78f);
        }
    }
}

// Every species and step, small: two species to a row.
void MakeOverviewPage(TreeGallery& gallery, GameObject& canvas) {
    const auto table = looks::TreeLookTable();
    GameObject& page = MakePage(gallery, canvas, "Overview", "Every tree");
    // Rounds up, so an odd species count still gets a row for its last entry: 9 species need 5
    // rows.
    const int rows = static_cast<int>((table.size() + 1) / 2);
    const float top = kHeight * 0.5f - kBarHeight;
    const float rowHeight = (kHeight - kBarHeight) / static_cast<float>(rows);
    MakeRows(page, rows, top, rowHeight);
    for (size_t i = 0; i < table.size(); ++i) {
        const float rowTop = top - rowHeight * static_cast<float>(i / 2);
        for (int step = 1; step <= looks::kGrowthSteps; ++step) {
            // Ten columns of 108 fill the width of 1080, and a species with an odd index takes the
            // right five. Index 3 at step 2 gives column 5 + 1 = 6, in row 3 / 2 = 1, at x = -540
            // + 108 * 6.5 = 162.
            const float column = static_cast<float>((i % 2) * 5 + static_cast<size_t>(step - 1));
            MakeTree(gallery, page, table[i], step, {-kWidth * 0.5f + 108.0f * (column + 0.5f), rowTop - rowHeight + 12.0f},
                     0.4f);
        }
    }
}

// Rows of four slots at the board's own scale, mixed species and steps.
void MakeBoardPage(TreeGallery& gallery, GameObject& canvas) {
    const auto table = looks::TreeLookTable();
    GameObject& page = MakePage(gallery, canvas, "Board", "On the board");
    constexpr int kRows = 5;
    const float top = kHeight * 0.5f - kBarHeight;
    const float rowHeight = (kHeight - kBarHeight) / kRows;
    MakeRows(page, kRows, top, rowHeight);
    for (int row = 0; row < kRows; ++row) {
        for (int slot = 0; slot < 4; ++slot) {
            const int n = row * 4 + slot;
            // A fixed mix without random numbers, so the page looks the same at each start.
            // Neighbouring slots are seven species apart, and the remainder keeps the index inside
            // the table.
            const looks::TreeLook& look = table[static_cast<size_t>(n * 7) % table.size()];
            // Steps run from 1, hence the added one. With five steps, row 0 shows 1, 4, 2, 5 and
            // row 1 shows 4, 2, 5, 3.
            const int step = 1 + (n * 3 + row) % looks::kGrowthSteps;
            const float x = -kWidth * 0.5f + kWidth / 4.0f * (static_cast<float>(slot) + 0.5f);
            MakeTree(gallery, page, look, step, {x, top - rowHeight * static_cast<float>(row + 1) + 40.0f}, 1.0f);
        }
    }
}

// Every tab icon (two species to a row, their five steps) and every card.
void MakeIconPage(TreeGallery& gallery, GameObject& canvas) {
    const auto table = looks::TreeLookTable();
    GameObject& page = MakePage(gallery, canvas, "Icons", "Tab icons");
    const float top = kHeight * 0.5f - kBarHeight - 70.0f;
    constexpr float kCell = 104.0f;
    for (size_t i = 0; i < table.size(); ++i) {
        for (int step = 1; step <= looks::kGrowthSteps; ++step) {
            // Same column rule as on the overview page; the icons are 96 wide in columns of 108,
            // and rows follow each other at 104.
            const float column = static_cast<float>((i % 2) * 5 + static_cast<size_t>(step - 1));
            const std::string name = looks::TreeIconName(table[i].name, step);
            // The sprite is looked up by the same name the object gets, so a picture can be traced
            // to its species and step.
            UiFactory::MakeImage(page, name, {96, 96}, Color::White(), engine::Sprites::Find(name),
                                 {-kWidth * 0.5f + 108.0f * (column + 0.5f), top - kCell * static_cast<float>(i / 2)});
        }
    }
}

void MakeCardPage(TreeGallery& gallery, GameObject& canvas) {
    const auto table = looks::TreeLookTable();
    GameObject& page = MakePage(gallery, canvas, "Cards", "Cards");
    const float top = kHeight * 0.5f - kBarHeight - 200.0f;
    for (size_t i = 0; i < table.size(); ++i) {
        const std::string name = looks::TreeCardName(table[i].name);
        // Six cards to a row, 180 apart. Card 7 falls in column 1 of row 1, at x = -540 + 180 *
        // 1.5 = -270, and 250 below the first row.
        const float x = -kWidth * 0.5f + 180.0f * (static_cast<float>(i % 6) + 0.5f);
        UiFactory::MakeImage(page, name, {170, 221}, Color::White(), engine::Sprites::Find(name),
                             {x, top - 250.0f * static_cast<float>(i / 6)});
    }
}

// The name serves as both the object's name and the caption on the button.
void MakeButton(GameObject& bar, const char* name, float x, std::function<void()> action) {
    engine::Image& image = UiFactory::MakeImage(bar, name, {230, 100}, Color::Bytes(70, 130, 60), nullptr, {x, 0});
    UiFactory::MakeText(image.gameObject(), "Caption", name, 44, {220, 90});
    image.gameObject().AddComponent<engine::Button>().onClick.AddSceneListener(std::move(action));
}

// Must come after the pages: they cover the whole canvas, and later children are drawn over
// earlier ones. The callbacks hold a Ref to the gallery and do nothing once it yields null.
void MakeBar(TreeGallery& gallery, GameObject& canvas) {
    engine::Image& bar = UiFactory::MakeImage(canvas, "Bar", {kWidth, kBarHeight}, Color::Bytes(46, 92, 48), nullptr,
                                              {0, kHeight * 0.5f - kBarHeight * 0.5f});
    GameObject& barObject = bar.gameObject();
    Ref<TreeGallery> owner(gallery);
    // On the first page this asks for -1; Show wraps it to the last page, so no check is needed
    // here.
    MakeButton(barObject, "Prev", -410, [owner] { if (TreeGallery* g = owner.Get()) g->Show(g->page - 1); });
    MakeButton(barObject, "Next", 410, [owner] { if (TreeGallery* g = owner.Get()) g->Show(g->page + 1); });
    MakeButton(barObject, "Boost", -150, [owner] { if (TreeGallery* g = owner.Get()) g->ToggleBoost(); });
    MakeButton(barObject, "Tap", 110, [owner] { if (TreeGallery* g = owner.Get()) g->Tap(); });
    // Left empty here; the gallery fills it when it starts, so the field has to be set before
    // then.
    gallery.title = UiFactory::MakeText(canvas, "Title", "", 40, {600, 50}, Color::White(), engine::TextAnchor::MiddleCenter,
                                        {0, kHeight * 0.5f - kBarHeight - 30.0f});
}

}  // namespace

void BuildTreeGalleryScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    UiFactory::Stretch(*UiFactory::MakeImage(canvas, "Background", {kWidth, kHeight}, Color::Bytes(150, 214, 240)).rectTransform());
    TreeGallery& gallery = world.CreateObject("Gallery").AddComponent<TreeGallery>();
    MakeOverviewPage(gallery, canvas);
    // One page for each group of four species: with 10 in the table, first takes 0, 4 and 8, which
    // makes three pages.
    for (size_t first = 0; first < looks::TreeLookTable().size(); first += kSpeciesPerPage) {
        MakeSpeciesPage(gallery, canvas, first);
    }
    MakeBoardPage(gallery, canvas);
    MakeIconPage(gallery, canvas);
    MakeCardPage(gallery, canvas);
    MakeBar(gallery, canvas);
}

}  // namespace content
