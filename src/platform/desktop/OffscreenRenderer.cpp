/*
 * Paints engine frames into a memory surface, to be returned as a bitmap, saved as PNG or just
 * kept. One canvas is reused from call to call, and its painter repaints only what changed unless
 * a whole repaint is asked for.
 */
#include "platform/desktop/OffscreenRenderer.h"

#include <SDL_image.h>

#include "platform/desktop/Painter.h"
#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

SdlPtr<SDL_Surface> surfaceOfSize(Vec2 size) {
    return owned(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                SDL_PIXELFORMAT_XRGB8888),
                 "make a canvas");
}

}  // namespace

// The order of the fields matters: the surface is made from `size`, and on destruction the painter
// goes first, then the renderer, then the surface whose pixels they use.
struct OffscreenRenderer::Surface {
    Surface(Vec2 size, const std::string& dataFolder, const Fonts& fonts, SoftwarePainter kind) : size(size) {
        if (kind == SoftwarePainter::Sdl) {
            renderer = owned(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer");
            painter.emplace(*renderer, dataFolder, fonts);
        } else {
            painter.emplace(dataFolder, fonts);
            // The compositor writes straight into the surface's pixels, so no copy is needed after
            // a frame.
            painter->useCanvas({surface->pixels, surface->w, surface->h, surface->pitch});
        }
    }

    Vec2 size;
    SdlPtr<SDL_Surface> surface = surfaceOfSize(size);
    SdlPtr<SDL_Renderer> renderer;
    std::optional<Painter> painter;
};

OffscreenRenderer::OffscreenRenderer(const std::string& dataFolder, const Fonts& fonts, SoftwarePainter painter)
    : dataFolder_(dataFolder), fonts_(fonts), painter_(painter) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::paint(Engine& engine, bool isWhole) {
    // Held here meanwhile, so that a frame that throws leaves no half-made textures for the next.
    auto canvas = std::move(canvas_);
    if (!canvas || canvas->size != engine.screenSize())
        canvas = std::make_unique<Surface>(engine.screenSize(), dataFolder_, fonts_, painter_);
    // With no remembered strokes, the painter takes the whole screen as changed.
    if (isWhole) canvas->painter->forgetScreen();
    // No deadline, so the painter waits for all art and the frame is complete.
    canvas->painter->paint(engine, std::nullopt);
    canvas_ = std::move(canvas);
}

Bitmap OffscreenRenderer::render(Engine& engine) {
    paint(engine, false);
    return Bitmap(*canvas_->surface);
}

void OffscreenRenderer::repaint(Engine& engine) {
    paint(engine, true);
}

void OffscreenRenderer::savePng(Engine& engine, const std::string& file) {
    paint(engine, false);
    if (IMG_SavePNG(canvas_->surface.get(), file.c_str()) != 0) throwSdlError("write " + file);
}

}  // namespace vantorra
