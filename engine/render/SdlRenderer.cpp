/*
 * Shows a DrawList in an SDL window and turns SDL's events into WindowEvents. Render converts the
 * vertices to output pixels once, then for each command sets the clip, finds or uploads the
 * texture and hands SDL the triangles. When SDL offers only a software renderer, the engine's own
 * rasteriser draws the frame instead and it is copied to the window as one texture. Both paths and
 * the pointer conversion rely on viewport_, the centred 9:16 area, which is refreshed at each
 * Render and on a size change.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprites.h"

namespace engine::detail {
namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

class SdlRenderer final : public Renderer {
public:
    // Takes over both handles; the destructor destroys them and gives back the video subsystem
    // started by MakeSdlWindowRenderer.
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        // Asks the renderer what it really is. The 1 × 1 size only gets the rasteriser built;
        // RenderSoftware resizes it to the viewport.
        if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
            software_ = std::make_unique<SoftwareRenderer>(1, 1);
        }
        // Gives screenWidth and screenHeight real values before the first Render.
        UpdateViewport();
    }

    ~SdlRenderer() override {
        // Textures belong to the renderer and the renderer to the window, so they are destroyed in
        // that order.
        for (GpuTexture& texture : textures_) {
            if (texture.texture != nullptr) SDL_DestroyTexture(texture.texture);
        }
        for (SDL_Texture* spare : spareTextures_) SDL_DestroyTexture(spare);
        if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Nothing else of SDL in use (audio keeps it going): shut it down whole, which also
        // closes its session-bus connection.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    int screenWidth() const override { return viewport_.w; }
    int screenHeight() const override { return viewport_.h; }
    void SetClearColor(Color color) override {
        clear_ = color;
        if (software_ != nullptr) software_->SetClearColor(color);
    }

    void Render(const DrawList& list, const Camera& camera) override {
        UpdateViewport();
        // A clip left set would cut the background fill or the frame copy.
        SDL_RenderSetClipRect(renderer_, nullptr);
        // The fill must replace the old frame, not mix with it; DrawTriangles turns blending back
        // on.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        int outputWidth = 0;
        int outputHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        // When the area fills the whole output there are no bars, and the extra clear is skipped.
        if (viewport_.w != outputWidth || viewport_.h != outputHeight) {  // black bars
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        if (software_ != nullptr) {
            RenderSoftware(list, camera);
            return;
        }
        // Wipes the per-frame counts. The number of live textures outlasts a frame, so it is kept
        // in liveTextures_ and copied in at the end.
        stats_ = {};
        // Done once for the whole list, before any command, because commands index into this
        // shared array.
        ConvertVertices(list, camera);
        SDL_SetRenderDrawColor(renderer_, ToByte(clear_.r), ToByte(clear_.g), ToByte(clear_.b), 255);
        SDL_RenderFillRect(renderer_, &viewport_);
        for (const DrawCommand& command : list.Commands()) DrawCommandOf(command, list.Indices(), camera);
        SDL_RenderSetClipRect(renderer_, nullptr);
        stats_.liveTextures = liveTextures_;
    }

    bool Present() override {
        // SDL2 returns no result here, so there is no failure to pass on.
        SDL_RenderPresent(renderer_);
        return true;
    }

    Bitmap ReadPixels() override {
        if (software_ != nullptr) return software_->ReadPixels();
        Bitmap pixels(viewport_.w, viewport_.h);
        // Reads only the drawn area, without the bars. Call it between Render and Present: SDL
        // treats the back buffer's contents as invalid once presented.
        if (SDL_RenderReadPixels(renderer_, &viewport_, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), viewport_.w * 4) != 0) {
            Log::Error(std::string("ReadPixels: ") + SDL_GetError());
            return {};
        }
        // The frame is opaque whatever the target's alpha channel holds.
        for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
        return pixels;
    }

    void PollEvents(std::vector<WindowEvent>& out) override {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) Translate(event, out);
    }

    RenderStats stats() const override { return software_ != nullptr ? software_->stats() : stats_; }

private:
    // `revision` is the last one seen, whether or not it produced a texture. A new slot holds 0,
    // so a handle reporting revision 0 gets nullptr without an upload.
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        uint32_t revision = 0;
    };

    void UpdateViewport() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        // Worked out in renderer output pixels, not window units; PlacePointer scales the pointer
        // to match.
        const Letterbox box = Letterbox::For(std::max(width, 1), std::max(height, 1));
        viewport_ = {box.x, box.y, box.width, box.height};
    }

    // SDL's software renderer rasterises triangles slowly and pays per call: the frame is drawn by
    // the engine's rasteriser and shown as one texture.
    void RenderSoftware(const DrawList& list, const Camera& camera) {
        // The rasteriser, the frame texture and the viewport must agree in size, since the update
        // below copies a full frame with a pitch of viewport_.w * 4. The old texture is dropped
        // here and remade at the new size.
        if (software_->screenWidth() != viewport_.w || software_->screenHeight() != viewport_.h) {
            software_->Resize(viewport_.w, viewport_.h);
            if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
            frameTexture_ = nullptr;
        }
        if (frameTexture_ == nullptr) frameTexture_ = MakeFrameTexture();
        // Drawn even without a frame texture, so ReadPixels still returns the frame.
        software_->Render(list, camera);
        if (frameTexture_ == nullptr) return;
        SDL_UpdateTexture(frameTexture_, nullptr, software_->frame().data(), viewport_.w * 4);
        SDL_RenderCopy(renderer_, frameTexture_, nullptr, &viewport_);
    }

    SDL_Texture* MakeFrameTexture() {
        // Streaming access suits a texture whose contents are replaced each frame.
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                 viewport_.w, viewport_.h);
        if (texture == nullptr) {
            // Creation is tried again on each Render, so the flag keeps one lasting failure from
            // filling the log.
            if (!frameTextureFailed_) Log::Error(std::string("No frame texture, the window shows nothing: ") + SDL_GetError());
            frameTextureFailed_ = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // the frame is opaque
        return texture;
    }

    // The camera gives fractions of the screen with y upwards, while SDL's y runs down. In an area
    // at x = 656 of 608 × 1080, the point (0.5, 0.25) lands at x = 656 + 304 = 960 and y = 0.75 *
    // 1080 = 810.
    SDL_FPoint ToPixels(Vector2 world, const Camera& camera) const {
        const Vector2 viewport = camera.WorldToViewport(world);
        return {static_cast<float>(viewport_.x) + viewport.x * static_cast<float>(viewport_.w),
                static_cast<float>(viewport_.y) + (1.0f - viewport.y) * static_cast<float>(viewport_.h)};
    }

    void ConvertVertices(const DrawList& list, const Camera& camera) {
        const std::vector<Vertex>& source = list.Vertices();
        vertices_.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            const Vertex& v = source[i];
            vertices_[i].position = ToPixels(v.position, camera);
            vertices_[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
            vertices_[i].tex_coord = {v.uv.x, v.uv.y};
        }
    }

    // Sets the clip for one command and returns false when nothing of it could show. Without a
    // clip of its own, a command is still held to the drawn area, so nothing spills onto the bars.
    bool ApplyClip(const DrawCommand& command, const Camera& camera) {
        SDL_Rect clip = viewport_;
        if (command.clip) {
            // The largest world y is the top edge on screen, hence yMax goes with the top-left
            // corner.
            const SDL_FPoint topLeft = ToPixels({command.clip->xMin, command.clip->yMax}, camera);
            const SDL_FPoint bottomRight = ToPixels({command.clip->xMax, command.clip->yMin}, camera);
            // The edges are rounded and the size taken from them, so clips that share an edge meet
            // without a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11.
            const int left = static_cast<int>(std::lround(topLeft.x));
            const int top = static_cast<int>(std::lround(topLeft.y));
            const SDL_Rect wanted{left, top, std::max(0, static_cast<int>(std::lround(bottomRight.x)) - left),
                                  std::max(0, static_cast<int>(std::lround(bottomRight.y)) - top)};
            if (SDL_IntersectRect(&wanted, &viewport_, &clip) == SDL_FALSE) return false;
        }
        if (clip.w <= 0 || clip.h <= 0) return false;
        SDL_RenderSetClipRect(renderer_, &clip);
        return true;
    }

    void DrawCommandOf(const DrawCommand& command, const std::vector<uint32_t>& indices, const Camera& camera) {
        // The empty check also protects DrawTriangles, which dereferences the smallest and largest
        // index.
        if (command.indexCount == 0 || !ApplyClip(command, camera)) return;
        // Id 0 means untextured, drawn with vertex colours alone. A real id with no texture is
        // skipped, as it would otherwise show as a solid shape.
        SDL_Texture* texture = command.texture.id == 0 ? nullptr : TextureFor(command.texture);
        if (command.texture.id != 0 && texture == nullptr) return;
        ++stats_.drawCalls;
        stats_.triangles += command.indexCount / 3;
        DrawTriangles(texture, {indices.data() + command.firstIndex, command.indexCount});
    }

    // Hands SDL only the vertices the command uses: it walks every vertex it is given.
    void DrawTriangles(SDL_Texture* texture, std::span<const uint32_t> indices) {
        // Indices 40, 41, 42, 42, 43, 40 have a low of 40 and a high of 43, so SDL gets four
        // vertices starting at the 40th, and the indices become 0, 1, 2, 2, 3, 0.
        const auto [low, high] = std::minmax_element(indices.begin(), indices.end());
        const uint32_t first = *low;
        callIndices_.resize(indices.size());
        for (size_t i = 0; i < indices.size(); ++i) callIndices_[i] = static_cast<int>(indices[i] - first);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, texture, vertices_.data() + first, static_cast<int>(*high - first + 1),
                           callIndices_.data(), static_cast<int>(callIndices_.size()));
    }

    // Returns the texture for the handle's current revision, uploading if it changed, or nullptr
    // when there is nothing to draw.
    SDL_Texture* TextureFor(TextureHandle handle) {
        if (handle.id >= textures_.size()) textures_.resize(handle.id + 1);
        // Taken after the resize, which may move the slots.
        GpuTexture& slot = textures_[handle.id];
        const uint32_t revision = Sprites::Revision(handle);
        if (slot.revision == revision) return slot.texture;
        // Recorded before the upload, so an emptied image or a failed upload is not tried again
        // until the revision changes.
        slot.revision = revision;
        if (slot.texture != nullptr) {
            // Emptied or repainted: the texture goes to the spares, for an image of its size.
            if (spareTextures_.size() < kSpareTextures) {
                spareTextures_.push_back(slot.texture);
            } else {
                SDL_DestroyTexture(slot.texture);
            }
            // The slot lets go at once: the early return below would otherwise leave it pointing
            // at a texture now destroyed or waiting among the spares.
            slot.texture = nullptr;
            --liveTextures_;
        }
        const Bitmap* pixels = Sprites::Pixels(handle);
        if (pixels == nullptr || pixels->Empty()) return nullptr;
        slot.texture = Upload(*pixels);
        if (slot.texture != nullptr) {
            ++liveTextures_;
            ++stats_.textureUploads;
        }
        return slot.texture;
    }

    // A spare texture of exactly this size (nullptr when none), taken out of the spares.
    SDL_Texture* TakeSpare(int width, int height) {
        for (size_t i = 0; i < spareTextures_.size(); ++i) {
            int w = 0;
            int h = 0;
            // Only an exact match will do, because texture coordinates cover the whole texture and
            // Upload fills all of it.
            if (SDL_QueryTexture(spareTextures_[i], nullptr, nullptr, &w, &h) != 0 || w != width || h != height) continue;
            SDL_Texture* spare = spareTextures_[i];
            // The last spare fills the gap; their order has no meaning.
            spareTextures_[i] = spareTextures_.back();
            spareTextures_.pop_back();
            return spare;
        }
        return nullptr;
    }

    SDL_Texture* Upload(const Bitmap& pixels) {
        // Reusing a spare saves creating a texture when an image is repainted at the same size:
        // TextureFor has just put the old one there, if there was room.
        SDL_Texture* texture = TakeSpare(pixels.width, pixels.height);
        if (texture == nullptr) {
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                        pixels.height);
        }
        if (texture == nullptr) {
            Log::Error(std::string("Texture upload failed: ") + SDL_GetError());
            return nullptr;
        }
        // Bitmap bytes are in RGBA order and the texture is ARGB8888, so they are converted in a
        // buffer that keeps its memory between uploads.
        upload_.resize(pixels.rgba.size());
        SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, upload_.data(), pixels.width * 4);
        // Overwrites the full texture, so nothing of a spare's former image remains.
        SDL_UpdateTexture(texture, nullptr, upload_.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    // Window pixels (from the top-left) into the drawn area's pixels (from its bottom-left).
    void PlacePointer(int x, int y, WindowEvent& out) const {
        out.windowX = x;
        out.windowY = y;
        int windowWidth = 1;
        int windowHeight = 1;
        int outputWidth = 1;
        int outputHeight = 1;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        // Events come in window units and the viewport is in output pixels. With a window 800 wide
        // and an output of 1600, x = 100 becomes 200. The lower limit of 1 avoids dividing by
        // zero.
        const float px = static_cast<float>(x) * static_cast<float>(outputWidth) / static_cast<float>(std::max(windowWidth, 1));
        const float py = static_cast<float>(y) * static_cast<float>(outputHeight) / static_cast<float>(std::max(windowHeight, 1));
        const Letterbox box{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
        out.screen = box.WindowToScreen(px, py);
        out.insideScreen = box.Contains(out.screen);
    }

    // Appends at most one WindowEvent; kinds not handled here return before the push and are
    // dropped.
    void Translate(const SDL_Event& event, std::vector<WindowEvent>& out) {
        WindowEvent translated;
        switch (event.type) {
            case SDL_QUIT:
                translated.type = WindowEvent::Type::Quit;
                break;
            case SDL_WINDOWEVENT:
                if (!TranslateWindowEvent(event.window, translated)) return;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                translated.type = event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::MouseDown : WindowEvent::Type::MouseUp;
                translated.button = event.button.button;
                PlacePointer(event.button.x, event.button.y, translated);
                break;
            case SDL_MOUSEMOTION:
                translated.type = WindowEvent::Type::MouseMove;
                PlacePointer(event.motion.x, event.motion.y, translated);
                break;
            case SDL_MOUSEWHEEL: {
                translated.type = WindowEvent::Type::MouseWheel;
                translated.wheelX = event.wheel.preciseX;
                translated.wheelY = event.wheel.preciseY;
                int x = 0;
                int y = 0;
                // The position is SDL's current mouse state, not one read from the wheel event.
                SDL_GetMouseState(&x, &y);
                PlacePointer(x, y, translated);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                translated.type = event.type == SDL_KEYDOWN ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp;
                translated.key = SDL_GetKeyName(event.key.keysym.sym);
                translated.repeat = event.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                translated.type = WindowEvent::Type::TextInput;
                // Copied into a string, as PollEvents reuses the same SDL_Event for the next
                // event.
                translated.text = event.text.text;
                break;
            default:
                return;
        }
        out.push_back(std::move(translated));
    }

    // Returns false for window changes the caller is not told about, and Translate then appends
    // nothing.
    bool TranslateWindowEvent(const SDL_WindowEvent& event, WindowEvent& out) {
        switch (event.event) {
            // SDL also sends SDL_QUIT when the last window closes, so one closing can yield two
            // Quit events.
            case SDL_WINDOWEVENT_CLOSE:
                out.type = WindowEvent::Type::Quit;
                return true;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                out.type = WindowEvent::Type::Minimized;
                return true;
            case SDL_WINDOWEVENT_RESTORED:
                // Also sent after un-maximising; only a minimise is paired with a resume.
                if (!minimized_) return false;
                minimized_ = false;
                out.type = WindowEvent::Type::Restored;
                return true;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.type = WindowEvent::Type::FocusLost;
                return true;
            // SDL sends this for size changes made by the user and by the program alike. The
            // viewport is refreshed right away so that pointer events later in the same queue are
            // placed in the new area.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                out.type = WindowEvent::Type::Resized;
                out.width = event.data1;
                out.height = event.data2;
                UpdateViewport();
                return true;
            default:
                return false;
        }
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Rect viewport_{0, 0, 1, 1};
    Color clear_ = Color::Black();
    std::unique_ptr<SoftwareRenderer> software_;  // set when SDL's renderer is a software one
    SDL_Texture* frameTexture_ = nullptr;         // the software frame, shown each Render
    bool frameTextureFailed_ = false;             // logged once
    // Indexed by texture id, and grown when a higher id is first drawn.
    std::vector<GpuTexture> textures_;
    static constexpr size_t kSpareTextures = 16;
    std::vector<SDL_Texture*> spareTextures_;  // emptied textures, reused for images of their size
    // This and the two buffers below are scratch space, kept as members so their memory is reused
    // from call to call.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> callIndices_;
    std::vector<uint8_t> upload_;
    RenderStats stats_;
    uint32_t liveTextures_ = 0;
    bool minimized_ = false;
};

}  // namespace

// Builds up in the order video, window, renderer; each failure undoes the earlier steps before
// returning nullptr.
std::unique_ptr<Renderer> MakeSdlWindowRenderer(const std::string& title, int width, int height) {
    // SDL reads this hint when a renderer is created, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(width, 1), std::max(height, 1), SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here the object owns the window, the renderer and the video subsystem reference, and
    // its destructor releases all three.
    return std::make_unique<SdlRenderer>(window, renderer);
}

}  // namespace engine::detail
