#include "platform/desktop/Window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/desktop/ImageFiles.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/WindowEvents.h"
#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A little under a 60 Hz display's period, so that where there is vsync, it sets the pace.
constexpr auto framePeriod = 16ms;
constexpr Ticks idlePeriod = 30ms;
/// How long a frame waits for art that is still being drawn: a quarter of the frame, which leaves the rest for painting
/// a whole new screen and handing it over. The first waits longer, so as not to open half empty.
constexpr auto artWait = 4ms;
constexpr auto firstArtWait = 300ms;
/// Leaves room for the title bar.
constexpr float shareOfDesktopHeight = 0.94f;
constexpr Vec2 smallestWindow = referenceSize / 5;

/// Without a graphics card, OpenGL is emulated: slower to start, and far larger, than SDL's own software renderer.
bool hasGraphicsCard() {
    std::error_code error;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, error); });
}

struct Video {
    explicit Video(bool isSoftware) {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (isSoftware) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("open a display");
        SDL_DisableScreenSaver();
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2 sizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return referenceSize;
    return referenceSize * (static_cast<float>(desktop.h) * shareOfDesktopHeight / referenceSize.y);
}

void setIcon(SDL_Window& window, const std::string& file) {
    constexpr int side = 128;
    Bitmap icon = rasteriseSvg(file, {}, side, side, 1);
    const auto surface = owned(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), side, side, 32,
                                                                  side * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
                               "make the window's icon");
    SDL_SetWindowIcon(&window, surface.get());
}

SdlPtr<SDL_Window> openWindow(const WindowOptions& options) {
    const Vec2 size = options.size ? *options.size : sizeForDesktop();
    auto window = owned(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(size.x), static_cast<int>(size.y),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        "open a window");
    SDL_SetWindowMinimumSize(window.get(), static_cast<int>(smallestWindow.x), static_cast<int>(smallestWindow.y));
    setIcon(*window, options.dataFolder + "/assets/pictures/app-icon.svg");
    return window;
}

SdlPtr<SDL_Renderer> openRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    return owned(renderer ? renderer : SDL_CreateRenderer(&window, -1, 0), "draw in the window");
}

/// The window's own pixels, if the compositor can paint them.
SDL_Surface* compositableSurface(SDL_Window& window) {
    SDL_Surface* surface = SDL_GetWindowSurface(&window);
    if (!surface) return nullptr;
    const auto format = surface->format->format;
    return format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

Canvas canvasOf(SDL_Surface& surface) {
    return {surface.pixels, surface.w, surface.h, surface.pitch};
}

}  // namespace

class Window::Display {
public:
    Display(const WindowOptions& options, const Fonts& fonts)
        : video_(!hasGraphicsCard()), window_(openWindow(options)), onFrameDrawn_(options.onFrameDrawn) {
        if (!hasGraphicsCard() && options.painter == SoftwarePainter::Compositor && compositableSurface(*window_)) {
            painter_ = std::make_unique<Painter>(options.dataFolder, fonts);
        } else {
            renderer_ = openRenderer(*window_);
            painter_ = std::make_unique<Painter>(*renderer_, options.dataFolder, fonts);
        }
    }

    Vec2 pixelSize() const {
        int width = 0, height = 0;
        if (renderer_)
            SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        else
            SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    void handleEvents(Engine& engine) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            const bool isScreenLost =
                event.type == SDL_WINDOWEVENT &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
            if (isScreenLost) {
                painter_->forgetScreen();
                engine.setScreenSize(pixelSize());
            }
            forwardEvent(event, *window_, engine);
        }
        // Left on, an input method would pop up over a game that has no text to edit.
        const bool wantsText = engine.input().focused() != nullptr;
        if (wantsText != static_cast<bool>(SDL_IsTextInputActive()))
            wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    bool hasDrawn() const { return hasDrawn_; }

    void prepareHidden(const Engine& engine) {
        if (hasDrawn_) painter_->prepareHidden(engine);
    }

    bool isVisible() const {
        return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    }

    void draw(Engine& engine) {
        if (!renderer_) {
            // A new size gives the window new pixels.
            SDL_Surface* surface = compositableSurface(*window_);
            if (!surface) throwSdlError("paint the window");
            painter_->useCanvas(canvasOf(*surface));
        }
        // The first picture waits for its art, so as not to open half empty; that wait is the launch's, not a frame's.
        if (!std::exchange(hasDrawn_, true)) painter_->prepareArt(engine, SteadyClock::now() + firstArtWait);
        const PaintedFrame frame = painter_->paint(engine, SteadyClock::now() + artWait);
        if (SDL_RectEmpty(&frame.area)) return;
        const auto presenting = SteadyClock::now();
        if (painter_->keepsPixels())
            SDL_UpdateWindowSurfaceRects(window_.get(), &frame.area, 1);
        else
            SDL_RenderPresent(renderer_.get());
        if (onFrameDrawn_)
            onFrameDrawn_({frame.prepare, frame.paint, SteadyClock::now() - presenting, frame.area.w, frame.area.h});
    }

private:
    Video video_;
    SdlPtr<SDL_Window> window_;
    std::function<void(const DrawnFrame&)> onFrameDrawn_;
    SdlPtr<SDL_Renderer> renderer_;  ///< None for the compositor, which paints the window's own pixels.
    std::unique_ptr<Painter> painter_;
    bool hasDrawn_ = false;
};

Window::Window(const WindowOptions& options, const Fonts& fonts) {
    const std::string assets = options.dataFolder + "/assets";
    if (std::error_code error; !std::filesystem::is_directory(assets, error))
        throw std::runtime_error("missing assets: " + assets);
    display_ = std::make_unique<Display>(options, fonts);
}

Window::~Window() = default;

Vec2 Window::pixelSize() const {
    return display_->pixelSize();
}

bool Window::hasDrawn() const {
    return display_->hasDrawn();
}

void Window::run(Engine& engine, const std::function<void(Seconds elapsed)>& frame) {
    auto turnStart = SteadyClock::now();
    // Once the scene has come to rest after drawing, the frame's thread has time to look at what it hides.
    bool isRestNew = false;
    while (!engine.hasQuit()) {
        const auto lastTurnStart = std::exchange(turnStart, SteadyClock::now());
        display_->handleEvents(engine);
        if (engine.hasQuit()) return;
        frame(turnStart - lastTurnStart);

        const bool draws = engine.needsRedraw() && display_->isVisible();
        if (draws) display_->draw(engine);
        if (draws || engine.isAnimating()) {
            isRestNew = true;
            std::this_thread::sleep_until(turnStart + framePeriod);
        } else {
            if (std::exchange(isRestNew, false)) display_->prepareHidden(engine);
            const Ticks wait = std::min(engine.timeUntilDue().value_or(idlePeriod), idlePeriod);
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
        }
    }
}

}  // namespace vantorra
