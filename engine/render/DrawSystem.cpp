/*
 * Turns the scene trees into a sorted list of drawables for the renderer, and uses the same walk
 * to find the graphics under a point. BuildFrame and RaycastAllWorld both lay out the canvases
 * first, then call CollectAll, which sends Collect down from the roots to fill entries_ or hits_.
 * KindOf tells Collect what each component is. The raycast sort is the reverse of the drawing
 * sort, so what is drawn last is hit first. Both walks share treeCounter_, so one must finish
 * before another begins.
 */
#include "engine/render/DrawSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

// What an object inherits from its ancestors. Collect changes a copy, so siblings do not see each
// other's canvas or clip.
struct DrawSystem::WalkState {
    SortingKey key;
    std::optional<WorldRect> clip;
    bool underCanvas = false;
};

namespace {

// Bit flags, since one type can be several kinds: a Graphic is also a Drawable, giving 1 | 2 = 3.
constexpr uint8_t kDrawable = 1;
constexpr uint8_t kGraphic = 2;
constexpr uint8_t kCanvas = 4;
constexpr uint8_t kMask = 8;

bool Inside(const std::optional<WorldRect>& clip, Vector2 point) {
    // The right and top edges are excluded, so a point on the border between two adjoining clips
    // falls in just one of them.
    return !clip || (point.x >= clip->xMin && point.x < clip->xMax && point.y >= clip->yMin && point.y < clip->yMax);
}

template <class Visit>
void ForEachRoot(World& world, Visit visit) {
    // The persistent scene comes second, so its drawables get higher tree orders and win ties
    // against the active scene.
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        // Index loop: a root list does not change during the walk (nothing runs game code).
        for (size_t i = 0; i < scene->rootCount(); ++i) visit(scene->root(i));
    }
}

}  // namespace

// Starting with the null renderer means renderer_ can be dereferenced without a check.
DrawSystem::DrawSystem(World& world) : world_(world), renderer_(Renderer::CreateNull()),
                                       textCache_(std::make_unique<TextCache>()) {
    hookId_ = world_.AddPhaseHook(FramePhase::Render, [this] { RenderFrame(); });
}

// Defined here because destroying the unique_ptr needs the full TextCache type, which the header
// only declares.
DrawSystem::~DrawSystem() = default;

void DrawSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = renderer != nullptr ? std::move(renderer) : Renderer::CreateNull();
    if (renderer_->screenWidth() > 0 && renderer_->screenHeight() > 0) {
        camera_.SetScreenSize(renderer_->screenWidth(), renderer_->screenHeight());
    }
}

double DrawSystem::frameTime() const { return world_.time().RealtimeSinceStartup(); }

void DrawSystem::LayoutCanvases() {
    if (renderer_->screenWidth() > 0 && renderer_->screenHeight() > 0) {
        camera_.SetScreenSize(renderer_->screenWidth(), renderer_->screenHeight());
    }
    // The stored revision starts at 0 and the camera's at 1, so the first call always lays out.
    if (canvasLayoutRevision_ == camera_.screenRevision()) return;
    canvasLayoutRevision_ = camera_.screenRevision();
    ForEachRoot(world_, [this](GameObject& root) {
        // Root canvases are rarely deep: stop at the first canvas on each branch.
        auto layOut = [this](auto& self, GameObject& object) -> void {
            // Activity is not tested, so canvases on inactive objects are laid out too.
            if (!object.IsAlive()) return;
            if (Canvas* canvas = object.GetComponent<Canvas>()) {
                canvas->ApplyScreenLayout(camera_);
                return;
            }
            for (size_t i = 0; i < object.childCount(); ++i) self(self, object.child(i));
        };
        layOut(layOut, root);
    });
}

// Goes over the components twice: canvases and masks first, then drawables, because a canvas may
// sit after the drawable whose sorting key it sets. Children come last and inherit the result.
void DrawSystem::Collect(GameObject& object, const WalkState& above, bool forRaycast) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    WalkState here = above;
    std::optional<WorldRect> ownClip;
    bool hideOwnGraphics = false;
    // Component 0 is always the Transform, which is none of these.
    const size_t count = object.componentCount();
    uint8_t present = 0;
    for (size_t i = 1; i < count; ++i) {
        Component& component = object.component(i);
        const uint8_t kinds = KindOf(component);
        present |= kinds;
        if ((kinds & (kCanvas | kMask)) == 0 || !component.IsAlive()) continue;
        if ((kinds & kCanvas) != 0) {
            auto& canvas = static_cast<Canvas&>(component);
            // A disabled canvas shows nothing below it, and nothing below it is hit.
            if (!canvas.isActiveAndEnabled()) return;
            // A nested canvas keeps the key of the canvas above it unless it overrides sorting;
            // the outermost one always sets the key.
            if (!here.underCanvas || canvas.overrideSorting()) here.key = {canvas.sortingLayerIndex(), canvas.sortingOrder()};
            here.underCanvas = true;
        } else {
            auto& mask = static_cast<RectMask&>(component);
            // Several masks on one object narrow each other. The result applies to the children;
            // the object's own drawables use the clip from above.
            ownClip = RectMask::Intersect(ownClip, mask.WorldClipRect());
            if (mask.isActiveAndEnabled() && !mask.ShowsOwnGraphic()) hideOwnGraphics = true;
        }
    }
    for (size_t i = 1; (present & kDrawable) != 0 && i < count; ++i) {
        Component& component = object.component(i);
        const uint8_t kinds = KindOf(component);
        if ((kinds & kDrawable) == 0 || !component.IsAlive() || !component.isActiveAndEnabled()) continue;
        auto& drawable = static_cast<Drawable&>(component);
        // Numbered before the filters below, so drawing and raycast walks give the same tree the
        // same orders. Gaps do no harm, as only the comparison counts.
        const uint32_t order = treeCounter_++;
        if (forRaycast) {
            if ((kinds & kGraphic) == 0) continue;
            auto& graphic = static_cast<Graphic&>(drawable);
            // hideOwnGraphics is not consulted here, so a graphic hidden by its own mask can still
            // be hit.
            if (!graphic.raycastTarget() || !Inside(above.clip, rayPoint_) || !graphic.RaycastHit(rayPoint_)) continue;
            hits_.push_back({&graphic, here.key, order});
        } else {
            if (!drawable.HasStarted()) continue;
            if (hideOwnGraphics && (kinds & kGraphic) != 0) continue;
            entries_.push_back({&drawable, here.key, order, above.clip});
        }
    }
    if (object.childCount() == 0) return;
    WalkState below = here;
    below.clip = RectMask::Intersect(above.clip, ownClip);
    for (size_t i = 0; i < object.childCount(); ++i) Collect(object.child(i), below, forRaycast);
}

// Looks the type up in a hash table keyed by the address of its type_info, and runs the
// dynamic_casts only on a miss.
uint8_t DrawSystem::KindOf(Component& component) {
    const std::type_info* type = &typeid(component);
    auto slotOf = [](const std::type_info* t, size_t size) {
        // Masking with size - 1 picks a slot only while the size is a power of two.
        return (reinterpret_cast<uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull & (size - 1);
    };
    if (!kinds_.empty()) {
        // Linear probing ends at a match or an empty slot; keeping half the table free guarantees
        // there is one.
        for (size_t slot = slotOf(type, kinds_.size());; slot = (slot + 1) & (kinds_.size() - 1)) {
            if (kinds_[slot].type == type) return kinds_[slot].kinds;
            if (kinds_[slot].type == nullptr) break;
        }
    }
    uint8_t kinds = 0;
    if (dynamic_cast<Drawable*>(&component) != nullptr) kinds |= kDrawable;
    if (dynamic_cast<Graphic*>(&component) != nullptr) kinds |= kGraphic;
    if (dynamic_cast<Canvas*>(&component) != nullptr) kinds |= kCanvas;
    if (dynamic_cast<RectMask*>(&component) != nullptr) kinds |= kMask;
    // The first type allocates 64 slots; the 33rd makes 33 * 2 = 66 > 64 and doubles them to 128.
    // A slot depends on the table size, so the old entries are placed afresh.
    if ((kindCount_ + 1) * 2 > kinds_.size()) {  // keep the table at most half full
        std::vector<KindEntry> old = std::move(kinds_);
        kinds_.assign(std::max<size_t>(64, old.size() * 2), KindEntry{});
        kindCount_ = 0;
        for (const KindEntry& entry : old) {
            if (entry.type == nullptr) continue;
            size_t slot = slotOf(entry.type, kinds_.size());
            while (kinds_[slot].type != nullptr) slot = (slot + 1) & (kinds_.size() - 1);
            kinds_[slot] = entry;
            ++kindCount_;
        }
    }
    size_t slot = slotOf(type, kinds_.size());
    while (kinds_[slot].type != nullptr) slot = (slot + 1) & (kinds_.size() - 1);
    kinds_[slot] = {type, kinds};
    ++kindCount_;
    return kinds;
}

void DrawSystem::CollectAll(bool forRaycast) {
    treeCounter_ = 0;
    const WalkState top;
    ForEachRoot(world_, [&](GameObject& root) { Collect(root, top, forRaycast); });
}

const DrawList& DrawSystem::BuildFrame() {
    LayoutCanvases();
    entries_.clear();
    drawOrder_.clear();
    list_.Clear();
    CollectAll(false);
    // std::sort is not stable, so the unique tree order is what keeps drawables with equal keys in
    // walk order.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.treeOrder < b.treeOrder;
    });
    for (const Entry& entry : entries_) {
        list_.SetClip(entry.clip);
        entry.drawable->Draw(list_);
        drawOrder_.push_back(entry.drawable);
    }
    // Otherwise triangles added to the list afterwards would be cut by the last drawable's clip.
    list_.SetClip(std::nullopt);
    textCache_->EvictUnused(frameTime());
    return list_;
}

void DrawSystem::RenderFrame() {
    if (renderer_->IsNull()) {
        // Layout still runs without drawing, so canvases follow the screen size in headless runs.
        LayoutCanvases();
        if (!screenshotPath_.empty()) {
            Log::Warning("Screenshot " + screenshotPath_ + " not taken: nothing is drawn without a renderer");
            screenshotPath_.clear();
        }
        return;
    }
    BuildFrame();
    renderer_->Render(list_, camera_);
    if (!screenshotPath_.empty()) {
        if (Renderer::SavePng(renderer_->ReadPixels(), screenshotPath_)) Log::Info("Screenshot saved: " + screenshotPath_);
        // Cleared even when saving fails, so a bad path is not tried again every frame.
        screenshotPath_.clear();
    }
    renderer_->Present();
}

// A second request before the next frame replaces the first.
void DrawSystem::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

const std::vector<UiRaycastHit>& DrawSystem::RaycastAllWorld(Vector2 worldPoint) {
    LayoutCanvases();
    hits_.clear();
    // Collect reads the point from this member, so it must be set before the walk.
    rayPoint_ = worldPoint;
    CollectAll(true);
    std::sort(hits_.begin(), hits_.end(), [](const UiRaycastHit& a, const UiRaycastHit& b) {
        if (a.key != b.key) return a.key > b.key;
        return a.treeOrder > b.treeOrder;
    });
    return hits_;
}

const std::vector<UiRaycastHit>& DrawSystem::RaycastAll(Vector2 screenPoint) {
    // The depth of 0 affects only z, which XY() drops. Pixel (540, 960) on a 1080 × 1920 screen is
    // world (0, 0).
    return RaycastAllWorld(camera_.ScreenToWorld({screenPoint.x, screenPoint.y, 0.0f}).XY());
}

}  // namespace engine
