#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"

namespace engine::detail {
namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
        : window_(window), surface_(surface), renderer_(renderer) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        UpdateViewport();
    }

    ~SdlRenderer() override {
        for (GpuTexture& texture : textures_) {
            if (texture.texture != nullptr) SDL_DestroyTexture(texture.texture);
        }
        SDL_DestroyRenderer(renderer_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            // Nothing else of SDL in use (audio keeps it going): shut it down whole, which also
            // closes its session-bus connection.
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        }
    }

    int screenWidth() const override { return viewport_.w; }
    int screenHeight() const override { return viewport_.h; }
    void SetClearColor(Color color) override { clear_ = color; }

    void Render(const DrawList& list, const Camera& camera) override {
        UpdateViewport();
        stats_ = {};
        ConvertVertices(list, camera);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        int outputWidth = 0;
        int outputHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        if (viewport_.w != outputWidth || viewport_.h != outputHeight) {  // black bars
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        // A frame that starts with an opaque full-screen rectangle (a background) needs no clearing.
        if (!StartsWithOpaqueCover(list)) {
            SDL_SetRenderDrawColor(renderer_, ToByte(clear_.r), ToByte(clear_.g), ToByte(clear_.b), 255);
            SDL_RenderFillRect(renderer_, &viewport_);
        }
        for (const DrawCommand& command : list.Commands()) DrawCommandOf(command, camera);
        SDL_RenderSetClipRect(renderer_, nullptr);
        stats_.liveTextures = liveTextures_;
    }

    bool Present() override {
        SDL_RenderPresent(renderer_);
        return true;
    }

    Bitmap ReadPixels() override {
        Bitmap pixels(viewport_.w, viewport_.h);
        if (SDL_RenderReadPixels(renderer_, &viewport_, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), viewport_.w * 4) != 0) {
            Log::Error(std::string("ReadPixels: ") + SDL_GetError());
            return {};
        }
        // The frame is opaque whatever the target's alpha channel holds.
        for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
        return pixels;
    }

    void PollEvents(std::vector<WindowEvent>& out) override {
        if (window_ == nullptr) return;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) Translate(event, out);
    }

    RenderStats stats() const override { return stats_; }

private:
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        uint32_t revision = 0;
    };

    void UpdateViewport() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        width = std::max(width, 1);
        height = std::max(height, 1);
        if (window_ == nullptr) {
            viewport_ = {0, 0, width, height};
            return;
        }
        const Letterbox box = Letterbox::For(width, height);
        viewport_ = {box.x, box.y, box.width, box.height};
    }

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
        const std::vector<uint32_t>& sourceIndices = list.Indices();
        indices_.resize(sourceIndices.size());
        for (size_t i = 0; i < sourceIndices.size(); ++i) indices_[i] = static_cast<int>(sourceIndices[i]);
    }

    void ApplyClip(const DrawCommand& command, const Camera& camera) {
        SDL_Rect clip = viewport_;
        if (command.clip) {
            const SDL_FPoint topLeft = ToPixels({command.clip->xMin, command.clip->yMax}, camera);
            const SDL_FPoint bottomRight = ToPixels({command.clip->xMax, command.clip->yMin}, camera);
            const int left = static_cast<int>(std::lround(topLeft.x));
            const int top = static_cast<int>(std::lround(topLeft.y));
            const SDL_Rect wanted{left, top, std::max(0, static_cast<int>(std::lround(bottomRight.x)) - left),
                                  std::max(0, static_cast<int>(std::lround(bottomRight.y)) - top)};
            if (SDL_IntersectRect(&wanted, &viewport_, &clip) == SDL_FALSE) clip = {viewport_.x, viewport_.y, 0, 0};
        }
        if (clip.w <= 0 || clip.h <= 0) {
            clipEmpty_ = true;
            return;
        }
        clipEmpty_ = false;
        SDL_RenderSetClipRect(renderer_, &clip);
    }

    void DrawCommandOf(const DrawCommand& command, const Camera& camera) {
        if (command.indexCount == 0) return;
        ApplyClip(command, camera);
        if (clipEmpty_) return;
        SDL_Texture* texture = command.texture.id == 0 ? nullptr : TextureFor(command.texture);
        if (command.texture.id != 0 && texture == nullptr) return;
        ++stats_.drawCalls;
        stats_.triangles += command.indexCount / 3;
        if (software_) {
            DrawSoftware(command, texture);
        } else {
            DrawTriangles(texture, command.firstIndex, command.indexCount);
        }
    }

    void DrawTriangles(SDL_Texture* texture, uint32_t first, uint32_t count) {
        if (count == 0) return;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data() + first, static_cast<int>(count));
    }

    // SDL's software renderer rasterises triangles slowly but copies and fills rectangles fast, and
    // fills opaque ones without blending: upright one-colour quads (two triangles (a, b, c), (a, c, d),
    // as images emit them) become rectangle copies and fills, in order with the other triangles.
    void DrawSoftware(const DrawCommand& command, SDL_Texture* texture) {
        const uint32_t end = command.firstIndex + command.indexCount;
        uint32_t pending = command.firstIndex;  // first triangle not drawn yet
        uint32_t at = command.firstIndex;
        while (at + 3 <= end) {
            SDL_FRect target;
            SDL_Rect source;
            if (at + 6 <= end && UprightQuad(at, texture, target, source)) {
                DrawTriangles(texture, pending, at - pending);
                DrawRect(texture, vertices_[static_cast<size_t>(indices_[at])].color, target, source);
                at += 6;
                pending = at;
            } else {
                at += 3;
            }
        }
        DrawTriangles(texture, pending, end - pending);
    }

    bool StartsWithOpaqueCover(const DrawList& list) const {
        if (list.Commands().empty()) return false;
        const DrawCommand& first = list.Commands().front();
        if (first.texture.id != 0 || first.clip || first.indexCount < 6) return false;
        SDL_FRect target;
        SDL_Rect unused;
        if (!UprightQuad(first.firstIndex, nullptr, target, unused)) return false;
        if (vertices_[static_cast<size_t>(indices_[first.firstIndex])].color.a != 255) return false;
        constexpr float kSlack = 0.25f;  // world-to-pixel rounding
        return target.x <= static_cast<float>(viewport_.x) + kSlack && target.y <= static_cast<float>(viewport_.y) + kSlack &&
               target.x + target.w >= static_cast<float>(viewport_.x + viewport_.w) - kSlack &&
               target.y + target.h >= static_cast<float>(viewport_.y + viewport_.h) - kSlack;
    }

    bool UprightQuad(uint32_t at, SDL_Texture* texture, SDL_FRect& target, SDL_Rect& source) const {
        const int* i = indices_.data() + at;
        if (i[3] != i[0] || i[4] != i[2]) return false;
        const SDL_Vertex& bl = vertices_[static_cast<size_t>(i[0])];
        const SDL_Vertex& tl = vertices_[static_cast<size_t>(i[1])];
        const SDL_Vertex& tr = vertices_[static_cast<size_t>(i[2])];
        const SDL_Vertex& br = vertices_[static_cast<size_t>(i[5])];
        const bool upright = bl.position.x == tl.position.x && tl.position.y == tr.position.y &&
                             tr.position.x == br.position.x && br.position.y == bl.position.y &&
                             bl.position.x < tr.position.x && tr.position.y < bl.position.y;
        if (!upright) return false;
        auto sameColor = [](const SDL_Color& a, const SDL_Color& b) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        };
        if (!sameColor(bl.color, tl.color) || !sameColor(bl.color, tr.color) || !sameColor(bl.color, br.color)) return false;
        target = {bl.position.x, tr.position.y, tr.position.x - bl.position.x, bl.position.y - tr.position.y};
        if (texture == nullptr) return true;
        const bool straightUv = bl.tex_coord.x == tl.tex_coord.x && tl.tex_coord.y == tr.tex_coord.y &&
                                tr.tex_coord.x == br.tex_coord.x && br.tex_coord.y == bl.tex_coord.y &&
                                bl.tex_coord.x < tr.tex_coord.x && tr.tex_coord.y < bl.tex_coord.y;
        if (!straightUv) return false;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const auto texel = [](float uv, int size) { return static_cast<int>(std::lround(uv * static_cast<float>(size))); };
        source.x = texel(tl.tex_coord.x, width);
        source.y = texel(tl.tex_coord.y, height);
        source.w = texel(br.tex_coord.x, width) - source.x;
        source.h = texel(br.tex_coord.y, height) - source.y;
        return source.w > 0 && source.h > 0;
    }

    // Rounds each edge to a pixel (not the position and the size apart), so rects sharing an edge,
    // as nine-slice parts do, meet without a gap or an overlap.
    static SDL_Rect PixelEdges(const SDL_FRect& rect) {
        const int left = static_cast<int>(std::lround(rect.x));
        const int top = static_cast<int>(std::lround(rect.y));
        return {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left,
                static_cast<int>(std::lround(rect.y + rect.h)) - top};
    }

    void DrawRect(SDL_Texture* texture, const SDL_Color& color, const SDL_FRect& target, const SDL_Rect& source) {
        SDL_Rect pixels = PixelEdges(target);
        if (pixels.w <= 0 || pixels.h <= 0) return;
        if (texture == nullptr) {
            SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer_, &pixels);
            return;
        }
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        // Within half a pixel of the texture's own size (rasterised text): copy it 1:1, sharp and on
        // the renderer's fastest path.
        if (std::abs(target.w - static_cast<float>(source.w)) < 0.5f && std::abs(target.h - static_cast<float>(source.h)) < 0.5f) {
            pixels.w = source.w;
            pixels.h = source.h;
        }
        SDL_RenderCopy(renderer_, texture, &source, &pixels);
    }

    SDL_Texture* TextureFor(TextureHandle handle) {
        if (handle.id >= textures_.size()) textures_.resize(handle.id + 1);
        GpuTexture& slot = textures_[handle.id];
        const uint32_t revision = Sprites::Revision(handle);
        if (slot.revision == revision) return slot.texture;
        slot.revision = revision;
        if (slot.texture != nullptr) {
            SDL_DestroyTexture(slot.texture);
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

    SDL_Texture* Upload(const Bitmap& pixels) {
        // ARGB8888 is what SDL's software blitters are fastest with, and native for GPU renderers.
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 pixels.width, pixels.height);
        if (texture == nullptr) {
            Log::Error(std::string("Texture upload failed: ") + SDL_GetError());
            return nullptr;
        }
        upload_.resize(pixels.rgba.size());
        SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, upload_.data(), pixels.width * 4);
        SDL_UpdateTexture(texture, nullptr, upload_.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Software scaling with filtering goes through a temporary surface per copy: too slow.
        SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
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
        const float px = static_cast<float>(x) * static_cast<float>(outputWidth) / static_cast<float>(std::max(windowWidth, 1));
        const float py = static_cast<float>(y) * static_cast<float>(outputHeight) / static_cast<float>(std::max(windowHeight, 1));
        const Letterbox box{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
        out.screen = box.WindowToScreen(px, py);
        out.insideScreen = box.Contains(out.screen);
    }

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
            default:
                return;
        }
        out.push_back(std::move(translated));
    }

    bool TranslateWindowEvent(const SDL_WindowEvent& event, WindowEvent& out) {
        switch (event.event) {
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
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SDL_Rect viewport_{0, 0, 1, 1};
    Color clear_ = Color::Black();
    std::vector<GpuTexture> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<uint8_t> upload_;
    RenderStats stats_;
    uint32_t liveTextures_ = 0;
    bool clipEmpty_ = false;
    bool software_ = false;
    bool minimized_ = false;
};

}  // namespace

std::unique_ptr<Renderer> MakeSdlWindowRenderer(const std::string& title, int width, int height) {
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
    return std::make_unique<SdlRenderer>(window, nullptr, renderer);
}

std::unique_ptr<Renderer> MakeSdlOffscreenRenderer(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("Offscreen renderer: no surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(std::string("Offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(nullptr, surface, renderer);
}

}  // namespace engine::detail
