#include "platform/desktop/OffscreenRenderer.h"

#include <SDL_image.h>

#include "platform/desktop/Painter.h"
#include "platform/engine/Engine.h"

namespace vantorra {

struct OffscreenRenderer::Canvas {
    Canvas(Vec2 size, const std::string& dataFolder, const Fonts& fonts)
        : size(size),
          surface(owned(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                       SDL_PIXELFORMAT_XRGB8888),
                        "make a canvas")),
          renderer(owned(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer")),
          painter(*renderer, dataFolder, fonts) {}

    Vec2 size;
    SdlPtr<SDL_Surface> surface;
    SdlPtr<SDL_Renderer> renderer;
    Painter painter;
};

OffscreenRenderer::OffscreenRenderer(const std::string& dataFolder, const Fonts& fonts)
    : dataFolder_(dataFolder), fonts_(fonts) {}

OffscreenRenderer::~OffscreenRenderer() = default;

Bitmap OffscreenRenderer::render(Engine& engine) {
    // Held here meanwhile, so that a frame that throws leaves no half-made textures for the next.
    auto canvas = std::move(canvas_);
    if (!canvas || canvas->size != engine.screenSize())
        canvas = std::make_unique<Canvas>(engine.screenSize(), dataFolder_, fonts_);
    canvas->painter.paint(engine, std::nullopt);
    canvas_ = std::move(canvas);
    return Bitmap(*canvas_->surface);
}

void OffscreenRenderer::savePng(Engine& engine, const std::string& file) {
    render(engine);
    if (IMG_SavePNG(canvas_->surface.get(), file.c_str()) != 0) throwSdlError("write " + file);
}

}  // namespace vantorra
