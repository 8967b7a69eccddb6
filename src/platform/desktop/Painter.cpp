#include "platform/desktop/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/Hash.h"
#include "platform/desktop/Placement.h"
#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

/// Textures are kept up to the memory of this many screens, or of as many reference screens if that is more.
constexpr float screensCached = 7;
/// How far filtering and rounding can carry an item past its bounds, in pixels.
constexpr float spill = 4;

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The colour of a box that is a plain upright rectangle, and so needs no texture.
std::optional<Color> flatColorOf(const DrawItem& item) {
    const auto* box = std::get_if<const BoxStyle*>(&item.content);
    if (!box || **box != BoxStyle{.fill = (*box)->fill} || item.fillAmount < 1 || !isUpright(item.state.transform))
        return std::nullopt;
    return (*box)->fill * item.state.color;
}

SDL_Rect pixelsOf(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    return {nearest(rect.left), nearest(rect.top), nearest(rect.right) - nearest(rect.left),
            nearest(rect.bottom) - nearest(rect.top)};
}

Rect united(const Rect& a, const Rect& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// All the pixels that painting an item can touch. The texture of a text is larger than its box.
Rect reachOf(const DrawState& state, const Texture* texture) {
    Vec2 size = state.size;
    if (texture)
        size = size * Vec2{texture->imageSize.x / texture->size.width, texture->imageSize.y / texture->size.height};
    const Rect bounds = state.transform.bounds(size);
    return Rect::around(bounds.centre(), bounds.size() + Vec2{spill, spill} * 2).intersection(state.clip);
}

/// The bytes of texture kept for a screen of `screen` pixels.
std::size_t cacheBudget(Vec2 screen) {
    const float screenBytes = std::max(screen.x * screen.y, referenceSize.x * referenceSize.y) * sizeof(Color);
    return static_cast<std::size_t>(screensCached * screenBytes);
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, std::string dataFolder, const Fonts& fonts)
    : renderer_(&renderer), keepsPixels_(isSoftware(renderer)), textures_(&renderer, std::move(dataFolder), fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::Painter(std::string dataFolder, const Fonts& fonts)
    : renderer_(nullptr),
      compositor_(std::in_place),
      keepsPixels_(true),
      textures_(nullptr, std::move(dataFolder), fonts) {}

void Painter::useCanvas(const Canvas& canvas) {
    if (compositor_->useCanvas(canvas)) forgetScreen();
}

PaintedFrame Painter::paint(Engine& engine, Deadline deadline) {
    const auto start = std::chrono::steady_clock::now();
    engine.draw(list_);
    const Vec2 screen = engine.screenSize();
    auto strokes = prepare(deadline);
    const Rect area = changedArea(strokes, {0, 0, screen.x, screen.y});
    const SDL_Rect painted = pixelsOf(area);
    const auto painting = std::chrono::steady_clock::now();

    if (compositor_) {
        compositor_->clear(painted);
    } else if (!SDL_RectEmpty(&painted)) {
        // Blending an opaque colour would only cost time.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer_, &painted);
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const DrawItem& item = list_.items()[i];
        const SDL_Rect clip = pixelsOf(item.state.clip.intersection(area));
        if (SDL_RectEmpty(&clip) || !strokes[i].bounds.overlaps(area)) continue;
        if (renderer_) SDL_RenderSetClipRect(renderer_, &clip);
        if (strokes[i].texture)
            paintTexture(item, *strokes[i].texture, clip);
        else if (const auto color = flatColorOf(item))
            paintFlat(item, *color, clip);
    }
    if (renderer_)
        SDL_RenderFlush(renderer_);
    else
        compositor_->endFrame();
    onScreen_ = std::move(strokes);
    if (!textures_.endFrame(cacheBudget(screen))) engine.requestRedraw();
    return {painted, painting - start, std::chrono::steady_clock::now() - painting};
}

void Painter::prepareArt(Engine& engine, Deadline deadline) {
    engine.draw(list_);
    prepare(deadline);
}

void Painter::prepareHidden(const Engine& engine) {
    if (startedAtLastLook_ == textures_.startedCount()) return;
    const float scale = engine.pixelsPerUnit();
    hidden_.rebuildHidden(engine.root(), {{scale, 0}, {0, scale}, engine.screenSize() / 2});
    // Pictures come from files, which can take long; texts and boxes are what a new screen brings by the hundred.
    // What is kept for the screens shown stays first: the hidden parts take only the room that is left.
    const std::size_t budget = cacheBudget(engine.screenSize());
    for (const DrawItem& item : hidden_.items())
        if (!std::holds_alternative<Sprite>(item.content) && !flatColorOf(item)) textures_.requestAhead(item, budget);
    startedAtLastLook_ = textures_.startedCount();
}

std::vector<Painter::Stroke> Painter::prepare(Deadline deadline) {
    // All are asked for before any is waited for, so that the other thread has its whole list at once.
    for (const DrawItem& item : list_.items())
        if (!flatColorOf(item)) textures_.request(item, !deadline);

    std::vector<Stroke> strokes;
    strokes.reserve(list_.items().size());
    for (const DrawItem& item : list_.items()) {
        const auto& [transform, size, color, clip] = item.state;
        const auto flatColor = flatColorOf(item);
        const Texture* texture = flatColor ? nullptr : textures_.get(item, deadline);
        const Hash look(texture ? texture->id : 0, flatColor.value_or(color), transform.xAxis, transform.yAxis,
                        transform.origin, size, clip.centre(), clip.size(), item.fillAmount, item.fillMode);
        strokes.push_back({look.value(), reachOf(item.state, texture), texture});
    }
    return strokes;
}

Rect Painter::changedArea(const std::vector<Stroke>& strokes, const Rect& screen) const {
    if (!keepsPixels_ || onScreen_.empty()) return screen;
    // The common end is set aside first, so that an item that comes or goes does not make all after it look changed.
    std::size_t oldEnd = onScreen_.size();
    std::size_t newEnd = strokes.size();
    while (oldEnd > 0 && newEnd > 0 && onScreen_[oldEnd - 1].look == strokes[newEnd - 1].look) {
        --oldEnd;
        --newEnd;
    }
    Rect area;
    for (std::size_t i = 0; i < std::max(oldEnd, newEnd); ++i) {
        if (i < oldEnd && i < newEnd && onScreen_[i].look == strokes[i].look) continue;
        if (i < oldEnd) area = united(area, onScreen_[i].bounds);
        if (i < newEnd) area = united(area, strokes[i].bounds);
    }
    return area;
}

void Painter::paintFlat(const DrawItem& item, Color color, const SDL_Rect& clip) {
    const SDL_Rect rect = pixelsOf(item.state.transform.bounds(item.state.size));
    if (compositor_) return compositor_->fill(rect, color, clip);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void Painter::paintTexture(const DrawItem& item, const Texture& texture, const SDL_Rect& clip) {
    const bool isMasked = texture.keepsPixels && item.fillAmount < 1;
    const Placement placement = placementOf(item, texture, isMasked);
    const Color color = item.state.color;
    std::optional<Bitmap> sector;
    if (isMasked) {
        sector = texture.pixels;
        maskToSector(*sector, item.fillAmount, item.fillMode == FillMode::Clockwise);
    }
    if (compositor_) {
        const PixmanImage masked = sector ? premultiplied(*sector) : nullptr;
        const Layer layer = masked ? Layer{*masked, 0, false}
                                   : Layer{*texture.premultiplied, texture.id, texture.isOpaque,
                                           texture.plainMiddle ? &*texture.plainMiddle : nullptr};
        return compositor_->draw(layer, placement, color, clip);
    }

    const SdlPtr<SDL_Texture> masked = sector ? upload(*renderer_, *sector) : nullptr;
    SDL_Texture* image = masked ? masked.get() : texture.image.get();
    SDL_SetTextureColorMod(image, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(image, color.a);
    if (placement.isUpright) {
        SDL_RenderCopyF(renderer_, image, &placement.source, &placement.target);
    } else {
        SDL_RenderCopyExF(renderer_, image, &placement.source, &placement.target, placement.degrees, &placement.centre,
                          placement.isFlipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

}  // namespace vantorra
