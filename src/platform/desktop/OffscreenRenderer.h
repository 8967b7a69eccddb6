#pragma once

#include <memory>
#include <string>

#include "platform/desktop/Canvas.h"

namespace vantorra {

class Engine;
class Fonts;
struct Bitmap;

/// Draws the frames of any number of engines into files. Needs no display.
class OffscreenRenderer {
public:
    /// `dataFolder` holds assets/. `fonts` must outlive the renderer. By default it paints as a window without a
    /// graphics card does.
    OffscreenRenderer(const std::string& dataFolder, const Fonts& fonts,
                      SoftwarePainter painter = SoftwarePainter::Compositor);
    ~OffscreenRenderer();

    /// The scene at the engine's screen size. Throws `std::runtime_error` if an asset is missing.
    Bitmap render(Engine& engine);
    /// Also throws if the file cannot be written.
    void savePng(Engine& engine, const std::string& file);
    /// Paints the whole scene again, as in a frame in which all of it changed, and keeps the pixels.
    void repaint(Engine& engine);

private:
    struct Surface;
    void paint(Engine& engine, bool isWhole);

    std::string dataFolder_;
    const Fonts& fonts_;
    SoftwarePainter painter_;
    std::unique_ptr<Surface> canvas_;
};

}  // namespace vantorra
