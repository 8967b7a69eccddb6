#pragma once

#include <memory>
#include <string>

namespace vantorra {

class Engine;
class Fonts;
struct Bitmap;

/// Draws the frames of any number of engines into files. Needs no display.
class OffscreenRenderer {
public:
    /// `dataFolder` holds assets/. `fonts` must outlive the renderer.
    OffscreenRenderer(const std::string& dataFolder, const Fonts& fonts);
    ~OffscreenRenderer();

    /// The scene at the engine's screen size. Throws `std::runtime_error` if an asset is missing.
    Bitmap render(Engine& engine);
    /// Also throws if the file cannot be written.
    void savePng(Engine& engine, const std::string& file);

private:
    struct Canvas;
    std::string dataFolder_;
    const Fonts& fonts_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace vantorra
