/*
 * Holds what the backends share: the factories that choose one, the 9:16 letterbox arithmetic, and
 * image files in and out of a Bitmap. The null backend lives here whole, while the windowed and
 * offscreen factories hand over to their own classes. Letterbox works on plain numbers, so it
 * needs no window.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// Reports a 0 × 0 screen, yet Present returns true so that a frame loop does not take it for a
// backend that has failed.
class NullRenderer final : public Renderer {
public:
    bool IsNull() const override { return true; }
    int screenWidth() const override { return 0; }
    int screenHeight() const override { return 0; }
    void SetClearColor(Color) override {}
    void Render(const DrawList&, const Camera&) override {}
    bool Present() override { return true; }
    Bitmap ReadPixels() override { return {}; }
};

constexpr float kPortraitAspect = 9.0f / 16.0f;

}  // namespace

Letterbox Letterbox::For(int windowWidth, int windowHeight) {
    // A zero or negative size becomes 1, so the area is never empty.
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    Letterbox area{0, 0, windowWidth, windowHeight};
    // Too wide for 9:16 means bars at the sides: 1920 × 1080 gives a width of 607.5, rounded to
    // 608, and x = 656. Otherwise they go above and below: 900 × 2000 gives a height of 1600 and y
    // = 200.
    if (static_cast<float>(windowWidth) > static_cast<float>(windowHeight) * kPortraitAspect) {
        area.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * kPortraitAspect)));
        area.x = (windowWidth - area.width) / 2;
    } else {
        area.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) / kPortraitAspect)));
        area.y = (windowHeight - area.height) / 2;
    }
    return area;
}

// Flips the vertical axis around the area's bottom edge. With y = 200 and height = 1600, window
// row 1800 becomes 0 and row 1000 becomes 800.
Vector2 Letterbox::WindowToScreen(float windowX, float windowY) const {
    return {windowX - static_cast<float>(x), static_cast<float>(y + height) - windowY};
}

// The left and bottom edges count as inside, the right and top edges do not.
bool Letterbox::Contains(Vector2 screen) const {
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x < static_cast<float>(width) &&
           screen.y < static_cast<float>(height);
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height) {
    return detail::MakeSdlWindowRenderer(title, width, height);
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    return std::make_unique<detail::SoftwareRenderer>(width, height);
}

std::unique_ptr<Renderer> Renderer::CreateNull() { return std::make_unique<NullRenderer>(); }

bool Renderer::SavePng(const Bitmap& pixels, const std::string& path) {
    if (pixels.Empty()) {
        Log::Error("SavePng: nothing to save to " + path);
        return false;
    }
    // SDL only reads the pixels; the surface borrows them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                                              pixels.height, 32, pixels.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(std::string("SavePng: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("SavePng: cannot write " + path + ": " + IMG_GetError());
    // Frees only the surface header; the pixels still belong to the bitmap.
    SDL_FreeSurface(surface);
    return saved;
}

std::optional<Bitmap> Renderer::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("LoadPng: cannot read " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means bytes in the order R, G, B, A on any platform, the layout SavePng also assumes
    // for a Bitmap.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Error("LoadPng: cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    Bitmap bitmap(rgba->w, rgba->h);
    const auto rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because the surface's pitch may exceed the bitmap's tightly packed width *
    // 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.rgba[static_cast<size_t>(y) * rowBytes],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    rowBytes);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace engine
