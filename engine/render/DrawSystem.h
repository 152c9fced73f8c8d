#pragma once
// DrawSystem: the World's drawing pass, its camera and its renderer; also the UI raycaster.
//
//   DrawSystem& draw = world.GetSystem<DrawSystem>();
//   draw.SetRenderer(Renderer::CreateOffscreen(540, 960));   // default: the null renderer
//
// Each frame (the Render phase) it:
//   1. matches the camera's screen to the renderer's drawn area and re-lays root canvases when the
//      screen size changed;
//   2. walks the scene trees — the active scene's roots, then the persistent scene's, each depth
//      first in child order — collecting every Drawable that is alive, active in the hierarchy,
//      enabled and started, with the clip of the masks above it;
//   3. orders them by (sorting layer, sorting order) of their canvas, then by that walk order, so a
//      "Popup" canvas is always over "Default", and among equals later in the tree is on top;
//   4. has each Draw into one DrawList (kept between frames: a steady frame allocates nothing) and
//      hands it to the renderer, then presents.
// With the null renderer, steps 2–4 are skipped (headless runs pay nothing for drawing); BuildFrame
// still builds the list on demand (tests).
//
// Raycasts: RaycastAll lists the graphics under a point front-first — later sorting layer, then
// higher order, then later in the walk — keeping only raycast targets that are active and enabled
// and whose RaycastHit is true (masks above clip them). Graphics need not have started to be hit.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Component;
class Drawable;
class GameObject;
class Graphic;
class TextCache;
class World;

struct UiRaycastHit {
    Graphic* graphic = nullptr;  // valid until the next frame's flush
    SortingKey key;
    uint32_t treeOrder = 0;      // place in the scene walk (higher: later)
};

class DrawSystem : public WorldSystem {
public:
    explicit DrawSystem(World& world);
    ~DrawSystem() override;

    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }

    // Replaces the renderer (nullptr: the null renderer). A renderer with a drawn area sets the
    // camera's screen size from it.
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    Renderer& renderer() { return *renderer_; }

    // The Render phase: lay out, build, render, (screenshot,) present.
    void RenderFrame();
    // Saves the next rendered frame as a PNG at `path` (read back before the frame is shown, so it
    // works for the window too). Nothing is saved with the null renderer (logged).
    void RequestScreenshot(std::string path);
    // Steps 1–4 without the renderer: the frame's list, in drawing order.
    const DrawList& BuildFrame();
    const DrawList& drawList() const { return list_; }
    // The drawables of the last built frame, in drawing order.
    std::span<Drawable* const> lastDrawOrder() const { return drawOrder_; }
    // Re-lays root canvases if the screen size changed since they were laid out.
    void LayoutCanvases();

    // Front-first hits at a screen point (pixels from the bottom-left) or a world point. The list is
    // reused by the next call.
    const std::vector<UiRaycastHit>& RaycastAll(Vector2 screenPoint);
    const std::vector<UiRaycastHit>& RaycastAllWorld(Vector2 worldPoint);

    TextCache& textCache() { return *textCache_; }
    // Real time of the frame being drawn (text texture eviction runs on it).
    double frameTime() const;

private:
    struct Entry {
        Drawable* drawable;
        SortingKey key;
        uint32_t treeOrder;
        std::optional<WorldRect> clip;
    };
    struct WalkState;
    void Collect(GameObject& object, const WalkState& above, bool forRaycast);
    void CollectAll(bool forRaycast);
    // What a component is to the walk (drawable, graphic, canvas, mask), found once per type: the
    // walk visits every component of the scene each frame, and dynamic_cast is slow.
    uint8_t KindOf(Component& component);
    struct KindEntry {
        const std::type_info* type = nullptr;
        uint8_t kinds = 0;
    };

    World& world_;
    Camera camera_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextCache> textCache_;
    DrawList list_;
    std::vector<Entry> entries_;
    std::vector<Drawable*> drawOrder_;
    std::vector<UiRaycastHit> hits_;
    std::vector<KindEntry> kinds_;  // open-addressed by type, a power of two long
    size_t kindCount_ = 0;
    uint32_t treeCounter_ = 0;
    Vector2 rayPoint_;
    uint32_t canvasLayoutRevision_ = 0;
    std::string screenshotPath_;
    uint64_t hookId_ = 0;
};

}  // namespace engine
