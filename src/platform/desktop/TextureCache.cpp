/*
 * Keeps the textures of draw items, made in the background and dropped by age when they exceed a
 * budget. An item's look is hashed into a content key, under which its textures of several sizes
 * lie. request() starts what a frame will need, get() hands out the exact size or the nearest one
 * ready, and endFrame() evicts and turns this frame's misses into the last frame's, which steer
 * the next requests and waits.
 */
#include "platform/desktop/TextureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/Hash.h"

namespace vantorra {
namespace {

/// Every graphics card takes a texture this large.
constexpr float longestSide = 4000;
/// A texture stands in for one up to this much larger.
constexpr float mostEnlargement = 1.3f;

bool isRadial(const DrawItem& item) {
    return item.fillMode != FillMode::Horizontal;
}

// A box without a bottom colour hashes as if it had its fill there, so it shares a texture with a
// box whose two colours are equal.
std::uint64_t hashOf(const BoxStyle* box) {
    return Hash(box->fill, box->fillBottom.value_or(box->fill), box->radius, box->border, box->borderWidth, box->blur)
        .value();
}

// The picture's own hash is part of the key, so a sprite whose picture arrives later gets a new
// texture.
std::uint64_t hashOf(const Sprite& sprite) {
    const ImageStyle& style = *sprite.style;
    return Hash(sprite.asset, *sprite.picture ? (*sprite.picture)->hash : 0, style.fit, style.slice, style.isRound)
        .value();
}

std::uint64_t hashOf(const Glyphs& line) {
    return Hash(line.text, line.font.size, line.font.weight, line.font.letterSpacing).value();
}

std::uint64_t contentOf(const DrawItem& item) {
    const auto look = std::visit([](const auto& content) { return hashOf(content); }, item.content);
    // A whole image can stand in for itself in any box; the corners of anything else would be wrong.
    const auto* sprite = std::get_if<Sprite>(&item.content);
    // An unsliced image shares its key at 64 and at 128 units, while a box 100 wide and one 200
    // wide differ. Whether the fill is horizontal counts too, as only the other kinds keep their
    // pixels.
    return Hash(look, sprite && sprite->style->slice == 0 ? Vec2{} : item.state.size, isRadial(item)).value();
}

RasterSize rasterSizeOf(const DrawItem& item) {
    const auto& [xAxis, yAxis, origin] = item.state.transform;
    const Vec2 units = item.state.size;
    // The longer axis sets the scale, up to the limit: 5000 by 100 units at scale 1 are cut to
    // 0.8, and so to 4000 by 80 pixels.
    const float scale = std::min(std::max(std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)),
                                 longestSide / std::max(units.x, units.y));
    const auto pixels = [scale](float length) { return std::max(static_cast<int>(std::lround(length * scale)), 1); };
    return {pixels(units.x), pixels(units.y), scale};
}

std::uint64_t idOf(std::uint64_t content, RasterSize size) {
    return Hash(content, size.width, size.height).value();
}

// An estimate made before the pixels exist. start() adds it and endFrame() subtracts the same
// figure, so the total stays in step with the entries.
std::size_t bytesOf(RasterSize size) {
    const auto [width, height, scale] = size;
    return sizeof(Texture) + sizeof(Color) * (width + 2 * Rasteriser::border) * (height + 2 * Rasteriser::border);
}

// No deadline means waiting as long as it takes: this says yes at once, and the get() in finish()
// does the waiting. A deadline in the past only looks.
bool isReady(const std::future<Raster>& bitmap, Deadline deadline) {
    return !deadline || bitmap.wait_until(*deadline) == std::future_status::ready;
}

}  // namespace

SdlPtr<SDL_Texture> upload(SDL_Renderer& renderer, const Bitmap& bitmap) {
    // The one format for which every renderer has a fast path.
    constexpr auto format = SDL_PIXELFORMAT_ARGB8888;
    auto texture = owned(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height),
                         "make a texture");
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) throwSdlError("fill a texture");
    // The texture's rows may be longer than the bitmap's, so each side is given its own pitch.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Color)), format, pixels, pitch);
    SDL_UnlockTexture(texture.get());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Without a renderer the textures are for the compositor, and the rasteriser prepares its images
// too.
TextureCache::TextureCache(SDL_Renderer* renderer, std::string dataFolder, const Fonts& fonts)
    : renderer_(renderer), rasteriser_(std::move(dataFolder), fonts, !renderer) {}

Texture* TextureCache::exactly(std::uint64_t content, RasterSize size) {
    const std::uint64_t id = idOf(content, size);
    for (auto [entry, end] = textures_.equal_range(content); entry != end; ++entry)
        if (entry->second.id == id) return &entry->second;
    return nullptr;
}

Texture* TextureCache::nearest(std::uint64_t content, RasterSize size) {
    const auto distance = [size](const Texture& texture) { return std::abs(texture.size.width - size.width); };
    Texture* best = nullptr;
    for (auto [entry, end] = textures_.equal_range(content); entry != end; ++entry) {
        Texture& texture = entry->second;
        // The clock's epoch is long past, so this takes in art that is done without waiting for
        // the rest.
        if (texture.pending.valid() && isReady(texture.pending, std::chrono::steady_clock::time_point{}))
            finish(texture);
        if (texture.isReady() && (!best || distance(texture) < distance(*best))) best = &texture;
    }
    return best;
}

bool TextureCache::hasStandIn(std::uint64_t content, RasterSize size) const {
    const auto [first, end] = textures_.equal_range(content);
    return std::any_of(first, end, [size](const auto& entry) {
        // Art still being made counts as well. A texture 100 wide serves for 120 but not for 140,
        // and a larger one always serves.
        return static_cast<float>(entry.second.size.width) * mostEnlargement >= static_cast<float>(size.width);
    });
}

void TextureCache::request(const DrawItem& item, bool mustBeSharp) {
    const std::uint64_t content = contentOf(item);
    const RasterSize size = rasterSizeOf(item);
    if (exactly(content, size)) return;
    const std::uint64_t id = idOf(content, size);
    if (!mustBeSharp && !missedLastFrame_.contains(id) && hasStandIn(content, size)) return;
    start(item, content, size);
}

void TextureCache::requestAhead(const DrawItem& item, std::size_t budget) {
    const std::uint64_t content = contentOf(item);
    const RasterSize size = rasterSizeOf(item);
    // Art made ahead must fit in what is left of the budget, so it pushes nothing out.
    if (!exactly(content, size) && bytes_ + bytesOf(size) <= budget) start(item, content, size);
}

void TextureCache::start(const DrawItem& item, std::uint64_t content, RasterSize size) {
    Texture texture{.id = idOf(content, size),
                    .size = size,
                    .pending = rasteriser_.start(item, size),
                    .keepsPixels = isRadial(item),
                    .lastFrame = frame_};
    bytes_ += bytesOf(size);
    ++started_;
    textures_.emplace(content, std::move(texture));
}

// Call it once, while `pending` is valid: get() empties the future, blocks if the job is not done,
// and rethrows what the job threw.
void TextureCache::finish(Texture& texture) {
    Raster raster = texture.pending.get();
    Bitmap& bitmap = raster.bitmap;
    if (renderer_) {
        texture.image = upload(*renderer_, bitmap);
    } else {
        texture.premultiplied = std::move(raster.premultiplied);
        texture.isOpaque = raster.isOpaque;
        texture.plainMiddle = raster.plainMiddle;
    }
    // Taken from the bitmap and not from the size asked for, since text is rendered without being
    // given that size.
    texture.imageSize = {static_cast<float>(bitmap.width - 2 * Rasteriser::border),
                         static_cast<float>(bitmap.height - 2 * Rasteriser::border)};
    // Last, because the move empties the bitmap that the steps above read.
    if (texture.keepsPixels) texture.pixels = std::move(bitmap);
}

const Texture* TextureCache::get(const DrawItem& item, Deadline deadline) {
    const std::uint64_t content = contentOf(item);
    const RasterSize size = rasterSizeOf(item);
    const std::uint64_t id = idOf(content, size);
    Texture* texture = exactly(content, size);
    if (texture) {
        texture->lastFrame = frame_;
        // A frame waits once for art that is on its way; the next, if it is still not made, only looks, for art that
        // takes longer than one wait takes longer than two, and the time is the frame's.
        const Deadline wait = deadline && missedLastFrame_.contains(id) ? Deadline{Deadline::value_type{}} : deadline;
        if (texture->pending.valid() && isReady(texture->pending, wait)) finish(*texture);
        if (texture->isReady()) return texture;
    }
    missedThisFrame_.insert(id);
    texture = nearest(content, size);
    if (texture) texture->lastFrame = frame_;
    return texture;
}

bool TextureCache::endFrame(std::size_t budget) {
    while (bytes_ > budget) {
        const auto oldest =
            std::ranges::min_element(textures_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest was used in this frame, all were, and the cache stays over its budget
        // rather than lose what is shown.
        if (oldest->second.lastFrame == frame_) break;
        bytes_ -= bytesOf(oldest->second.size);
        textures_.erase(oldest);
    }
    ++frame_;
    // The result is true when each texture asked for in the frame was there at its exact size.
    missedLastFrame_ = std::exchange(missedThisFrame_, {});
    return missedLastFrame_.empty();
}

}  // namespace vantorra
