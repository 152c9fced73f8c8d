#pragma once
// Renderer: draws a frame's DrawList through the camera. Three backends:
//
//   CreateWindowed(title, w, h)  an SDL window (resizable) with an SDL_Renderer, accelerated when it
//                                can be, software otherwise; vsync off. A window that is not 9:16
//                                shows the largest centred 9:16 area with black bars: that area is
//                                the screen the camera sees.
//   CreateOffscreen(w, h)        the engine's software rasteriser on a frame of w × h in memory
//                                (SoftwareRenderer.h): needs no display; for headless screenshots
//                                and benchmarks.
//   CreateNull()                 draws nothing and costs nothing (headless runs and tests).
//
// Textures: sprite and text textures are uploaded from Sprites::Pixels on first use and again when
// Sprites::Revision changes; an emptied texture (Sprites::ReplaceTexture with an empty bitmap, or
// Sprites::TakeTexture) is released, a backend keeping a few released ones' storage to reuse for
// later textures that fit. Clip rects come from the draw commands.
//
// Window events (windowed backend only): PollEvents drains SDL's queue and appends what happened since
// the last call. Pointer positions come both in window pixels (from the top-left) and in screen pixels
// (from the bottom-left of the drawn area, what Camera::ScreenToWorld takes).
//
// Failures (no display, no renderer) are logged; the factories then return nullptr, and the caller
// falls back (CreateNull never fails).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

struct WindowEvent {
    enum class Type {
        Quit,          // the window was closed (or SDL_QUIT)
        Minimized,     // treat as pause
        Restored,      // treat as resume (after a Minimized)
        Resized,       // width, height: the new window size
        MouseDown,     // button, window/screen positions
        MouseUp,
        MouseMove,
        MouseWheel,    // wheelX, wheelY (positive y: away from the user)
        KeyDown,       // key: SDL's key name ("Escape", "Return", "A", "Space", "Left"...), repeat
        KeyUp,
        TextInput,     // text: what the keyboard typed, UTF-8 (for text fields)
        FocusLost,     // the window no longer has the keyboard and mouse focus
    };
    Type type = Type::Quit;
    int windowX = 0;             // pixels from the window's top-left
    int windowY = 0;
    Vector2 screen;              // pixels from the drawn area's bottom-left
    bool insideScreen = false;   // the pointer is over the drawn area, not a black bar
    int button = 0;              // 1 left, 2 middle, 3 right
    float wheelX = 0.0f;
    float wheelY = 0.0f;
    std::string key;
    std::string text;
    bool repeat = false;
    int width = 0;               // Resized
    int height = 0;
};

// The drawn area of a window: the largest centred 9:16 rectangle, in window pixels from the top-left.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    static Letterbox For(int windowWidth, int windowHeight);
    // A window pixel (from the top-left) as a screen pixel (from the drawn area's bottom-left).
    Vector2 WindowToScreen(float windowX, float windowY) const;
    bool Contains(Vector2 screen) const;
};

struct RenderStats {
    uint32_t drawCalls = 0;
    uint32_t triangles = 0;
    uint32_t textureUploads = 0;  // during the last Render
    uint32_t liveTextures = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int width, int height);
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    static std::unique_ptr<Renderer> CreateNull();

    // The null backend: nothing is drawn, so the draw pass skips building a frame for it.
    virtual bool IsNull() const { return false; }
    // The size of the drawn area in pixels (the camera's screen); 0 × 0 for the null backend, which
    // leaves the camera's screen as set (1080 × 1920 unless a test sets another).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    virtual void SetClearColor(Color color) = 0;
    // Clears (bars included) and draws the list through the camera.
    virtual void Render(const DrawList& list, const Camera& camera) = 0;
    // Shows the drawn frame (windowed); false when the backend cannot draw any more.
    virtual bool Present() = 0;
    // The pixels of the drawn area as last rendered (empty for the null backend).
    virtual Bitmap ReadPixels() = 0;
    virtual void PollEvents(std::vector<WindowEvent>& out) { (void)out; }
    virtual RenderStats stats() const { return {}; }

    // PNG files through SDL_image; false (logged) on failure.
    static bool SavePng(const Bitmap& pixels, const std::string& path);
    static std::optional<Bitmap> LoadPng(const std::string& path);
};

}  // namespace engine
