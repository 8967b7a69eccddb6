#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/Canvas.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Time.h"

namespace vantorra {

class Engine;
class Fonts;

/// What drawing a frame took.
struct DrawnFrame {
    Seconds prepare;  ///< The draw list, the art and the changed area.
    Seconds paint;
    Seconds present;  ///< Handing the pixels to the display.
    int width = 0;    ///< Of the part of the window that was painted.
    int height = 0;
};

struct WindowOptions {
    std::string title;
    std::string dataFolder;    ///< Holds assets/.
    std::optional<Vec2> size;  ///< By default, the reference shape fitted to the desktop's height.
    /// Without a graphics card.
    SoftwarePainter painter = SoftwarePainter::Compositor;
    /// Told of each frame that was drawn, if set.
    std::function<void(const DrawnFrame&)> onFrameDrawn;
};

/// The game's resizable window and its frame loop. The screen stays awake while it is open.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, if there is no display or no assets folder.
    /// `fonts` must outlive the window.
    Window(const WindowOptions& options, const Fonts& fonts);
    ~Window();

    /// The screen size to give the engine.
    Vec2 pixelSize() const;
    /// The first picture, which waits longer than any other for its art, has been drawn.
    bool hasDrawn() const;

    /// Runs until the engine quits, which closing the window, SIGINT and SIGTERM make it do. Each turn hands it the
    /// input, calls `frame`, which must call `Engine::update`, and draws if anything changed. Turns come 60 times a
    /// second while something moves, and at least 30 times when nothing does.
    /// Throws `std::runtime_error` if an asset is missing.
    void run(Engine& engine, const std::function<void(Seconds elapsed)>& frame);

private:
    class Display;
    std::unique_ptr<Display> display_;
};

}  // namespace vantorra
