#include "platform/desktop/Compositor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include <pixman.h>

#include "platform/desktop/Hash.h"
#include "platform/desktop/TurnedImage.h"

namespace vantorra {
namespace {

constexpr std::uint8_t opaque = 255;
/// The images made from textures are kept up to the memory of this many screens.
constexpr std::size_t screensDerived = 2;
/// From 8-bit channels to pixman's 16-bit ones.
constexpr std::uint16_t widened = 257;
/// New turned pictures kept in one frame.
constexpr int mostMadeAFrame = 4;
/// A turned picture smaller than this is painted by one thread: handing it out would cost more than it saves.
constexpr std::int64_t pixelsToShare = 128 * 128;

pixman_color_t premultipliedColor(Color color) {
    const auto times = [a = color.a](std::uint8_t channel) {
        return static_cast<std::uint16_t>((channel * a + opaque / 2) / opaque * widened);
    };
    return {times(color.r), times(color.g), times(color.b), static_cast<std::uint16_t>(color.a * widened)};
}

std::uint32_t pixelOf(pixman_image& image, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(&image)) +
                      static_cast<std::ptrdiff_t>(y) * pixman_image_get_stride(&image);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

/// A premultiplied pixel times `alpha`, each channel rounded as pixman rounds a blend through a solid mask, so that a
/// plain part filled so matches the same part blended from its picture.
std::uint32_t faded(std::uint32_t pixel, std::uint8_t alpha) {
    if (alpha == opaque) return pixel;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t product = (pixel >> shift & opaque) * alpha + 0x80;
        result |= ((product + (product >> 8)) >> 8) << shift;
    }
    return result;
}

pixman_color_t colorOf(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>((pixel >> shift & opaque) * widened); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

pixman_box32_t boxOf(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
}

pixman_box32_t intersection(const pixman_box32_t& a, const pixman_box32_t& b) {
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

bool isEmpty(const pixman_box32_t& box) {
    return box.x2 <= box.x1 || box.y2 <= box.y1;
}

/// A 3x3 matrix on points as columns, (x, y, 1).
using Matrix = std::array<std::array<double, 3>, 3>;

Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int k = 0; k < 3; ++k) product[row][column] += a[row][k] * b[k][column];
    return product;
}

Matrix shift(double x, double y) {
    return {{{1, 0, x}, {0, 1, y}, {0, 0, 1}}};
}

Matrix scaling(double x, double y) {
    return {{{x, 0, 0}, {0, y, 0}, {0, 0, 1}}};
}

/// Clockwise on the screen, whose y grows downwards.
Matrix turning(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians);
    return {{{cos, -sin, 0}, {sin, cos, 0}, {0, 0, 1}}};
}

/// From the screen to the source's pixels.
Matrix screenToSource(const Placement& placement) {
    const auto& [source, target, centre, degrees, isUpright, isFlipped] = placement;
    const Matrix toTarget =
        isUpright ? shift(-target.x, -target.y)
                  : shift(centre.x, centre.y) * turning(-degrees) * shift(-target.x - centre.x, -target.y - centre.y);
    const Matrix flip = isFlipped ? shift(0, target.h) * scaling(1, -1) : scaling(1, 1);
    return scaling(source.w / target.w, source.h / target.h) * flip * toTarget;
}

/// The whole pixels that the target covers once turned, and those that filtering blends into.
pixman_box32_t reachOf(const Placement& placement) {
    const auto& [source, target, centre, degrees, isUpright, isFlipped] = placement;
    if (isUpright) {
        const auto whole = [](float value) { return static_cast<std::int32_t>(std::lround(value)); };
        return {whole(target.x), whole(target.y), whole(target.x + target.w), whole(target.y + target.h)};
    }
    const Matrix toScreen = shift(target.x + centre.x, target.y + centre.y) * turning(degrees);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {target.w, 0.0f}, {0.0f, target.h}, {target.w, target.h}}) {
        const double dx = x - centre.x, dy = y - centre.y;
        const double screenX = toScreen[0][0] * dx + toScreen[0][1] * dy + toScreen[0][2];
        const double screenY = toScreen[1][0] * dx + toScreen[1][1] * dy + toScreen[1][2];
        left = std::min(left, screenX), right = std::max(right, screenX);
        top = std::min(top, screenY), bottom = std::max(bottom, screenY);
    }
    const auto down = [](double value) { return static_cast<std::int32_t>(std::floor(value)) - 1; };
    const auto up = [](double value) { return static_cast<std::int32_t>(std::ceil(value)) + 1; };
    return {down(left), down(top), up(right), up(bottom)};
}

/// The part of `layer` that `source` takes, which filtering does not see past.
PixmanImage viewOf(pixman_image& layer, const SDL_Rect& source) {
    const int stride = pixman_image_get_stride(&layer);
    const SDL_Rect whole{0, 0, pixman_image_get_width(&layer), pixman_image_get_height(&layer)};
    SDL_Rect part{};
    if (!SDL_IntersectRect(&source, &whole, &part)) return nullptr;
    auto* pixels = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(&layer)) + part.y * stride +
                   part.x * static_cast<int>(sizeof(std::uint32_t));
    return PixmanImage(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, part.w, part.h, reinterpret_cast<std::uint32_t*>(pixels), stride));
}

PixmanImage solid(Color color) {
    const pixman_color_t premultiplied = premultipliedColor(color);
    return PixmanImage(pixman_image_create_solid_fill(&premultiplied));
}

bool isWhite(Color color) {
    return color.r == opaque && color.g == opaque && color.b == opaque;
}

pixman_f_transform floating(const Matrix& matrix) {
    pixman_f_transform transform{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) transform.m[row][column] = matrix[row][column];
    return transform;
}

void setTransform(pixman_image& image, const pixman_f_transform& transform) {
    pixman_transform fixed{};
    pixman_transform_from_pixman_f_transform(&fixed, &transform);
    pixman_image_set_transform(&image, &fixed);
}

void composite(pixman_op_t op, pixman_image& source, pixman_image* mask, pixman_image& target,
               const pixman_box32_t& box, int sourceX, int sourceY) {
    pixman_image_composite32(op, &source, mask, &target, sourceX, sourceY, 0, 0, box.x1, box.y1, box.x2 - box.x1,
                             box.y2 - box.y1);
}

PixelRows rowsOf(pixman_image& image) {
    return {pixman_image_get_data(&image), pixman_image_get_width(&image), pixman_image_get_height(&image),
            pixman_image_get_stride(&image) / static_cast<int>(sizeof(std::uint32_t))};
}

/// Turns `source` onto `box` of the screen, in `target`, whose first pixel lies at `corner` of the screen. A large box
/// is shared out by rows, which come out the same whichever thread paints them.
void turn(RowWorkers& workers, pixman_image& source, const Matrix& toSource, Color tint, pixman_image& target,
          const pixman_box32_t& corner, const pixman_box32_t& box) {
    const AffineMap map{{toSource[0][0], toSource[0][1], toSource[0][2]},
                        {toSource[1][0], toSource[1][1], toSource[1][2]}};
    const PixelRows from = rowsOf(source), into = rowsOf(target);
    const auto paint = [&](int top, int bottom) {
        drawTurned(from, map, tint.a, {into, corner.x1, corner.y1, box.x1, top, box.x2, bottom});
    };
    if (static_cast<std::int64_t>(box.x2 - box.x1) * (box.y2 - box.y1) < pixelsToShare) return paint(box.y1, box.y2);
    workers.run(box.y1, box.y2, paint);
}

/// A new image, all transparent, whose pixels have been written. Left to the library, they would be new pages that the
/// system maps on first reading, and then maps again on first writing, and the second costs every core that runs one
/// of the game's threads a flush: most of a frame's time when the threads share the turning of a dozen cards.
PixmanImage transparent(int width, int height) {
    const auto stride = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    void* pixels = std::malloc(stride * static_cast<std::size_t>(height));
    if (!pixels) return nullptr;
    std::memset(pixels, 0, stride * static_cast<std::size_t>(height));
    PixmanImage image(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, static_cast<std::uint32_t*>(pixels),
                                               static_cast<int>(stride)));
    if (!image) {
        std::free(pixels);
        return nullptr;
    }
    pixman_image_set_destroy_function(
        image.get(), [](pixman_image_t*, void* data) { std::free(data); }, pixels);
    return image;
}

/// The parts of `box` above, below, left and right of `hole`.
std::array<pixman_box32_t, 4> around(const pixman_box32_t& box, const pixman_box32_t& hole) {
    return {{{box.x1, box.y1, box.x2, hole.y1},
             {box.x1, hole.y2, box.x2, box.y2},
             {box.x1, hole.y1, hole.x1, hole.y2},
             {hole.x2, hole.y1, box.x2, hole.y2}}};
}

}  // namespace

bool Compositor::useCanvas(const Canvas& canvas) {
    if (canvas == canvas_ && target_) return false;
    target_.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, canvas.width, canvas.height,
                                           static_cast<std::uint32_t*>(canvas.pixels), canvas.pitch));
    if (!target_) throw std::runtime_error("cannot paint into the window: its pixels are not 32-bit");
    canvas_ = canvas;
    return true;
}

void Compositor::clear(const SDL_Rect& area) {
    fill(area, {0, 0, 0, opaque}, area);
}

void Compositor::fill(const SDL_Rect& rect, Color color, const SDL_Rect& clip) {
    const pixman_box32_t box = intersection(boxOf(rect), boxOf(clip));
    if (isEmpty(box)) return;
    const pixman_color_t premultiplied = premultipliedColor(color);
    pixman_image_fill_boxes(color.a == opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target_.get(), &premultiplied, 1, &box);
}

PixmanImage Compositor::tinted(Layer layer, const SDL_Rect& source, Color tint) {
    const std::uint64_t key = Hash(layer.id, source.x, source.y, source.w, source.h, tint.withAlpha(1)).value();
    if (const Derived* found = layer.id ? derived_.find(key) : nullptr)
        return PixmanImage(pixman_image_ref(found->image.get()));
    PixmanImage view = viewOf(layer.image, source);
    PixmanImage copy(pixman_image_create_bits(PIXMAN_a8r8g8b8, source.w, source.h, nullptr, 0));
    // Multiplied channel by channel, the alpha kept.
    PixmanImage channels = solid(tint.withAlpha(1));
    if (!view || !copy || !channels) return nullptr;
    pixman_image_set_component_alpha(channels.get(), 1);
    composite(PIXMAN_OP_SRC, *view, channels.get(), *copy, {0, 0, source.w, source.h}, 0, 0);
    if (!layer.id) return copy;
    return PixmanImage(pixman_image_ref(derived_.add(key, {std::move(copy)}).image.get()));
}

void Compositor::draw(Layer layer, const Placement& placement, Color tint, const SDL_Rect& clip) {
    if (placement.target.w <= 0 || placement.target.h <= 0) return;
    const pixman_box32_t box = intersection(reachOf(placement), boxOf(clip));
    if (isEmpty(box)) return;
    const bool isTinted = !isWhite(tint);
    PixmanImage source = isTinted ? tinted(layer, placement.source, tint) : viewOf(layer.image, placement.source);
    if (!source) return;
    const std::uint64_t id = layer.id && isTinted ? Hash(layer.id, tint.withAlpha(1)).value() : layer.id;
    // What is left of the tint is the fade, which multiplies every channel alike.
    const PixmanImage mask = tint.a == opaque ? nullptr : solid(Color{}.withAlpha(tint.alpha()));
    if (!placement.isUpright) {
        if (!drawTurned(id, *source, placement, mask.get(), box))
            turn(workers_, *source, screenToSource(placement), tint, *target_, {}, box);
        return;
    }

    const bool isUnscaled = placement.isUpright && placement.source.w == static_cast<int>(placement.target.w) &&
                            placement.source.h == static_cast<int>(placement.target.h);
    // A picture only moved by whole pixels needs no transform, and pixman copies or blends it by its fastest loops,
    // which give the pixels that sampling it would.
    const bool isMoved = isUnscaled && !placement.isFlipped && placement.target.x == std::floor(placement.target.x) &&
                         placement.target.y == std::floor(placement.target.y);
    if (isMoved)
        pixman_image_set_transform(source.get(), nullptr);
    else
        setTransform(*source, floating(screenToSource(placement)));
    const int fromScreenX = isMoved ? -static_cast<int>(placement.target.x) : 0;
    const int fromScreenY = isMoved ? -static_cast<int>(placement.target.y) : 0;
    pixman_image_set_filter(source.get(), isUnscaled ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // An upright image's edges stay as sharp as its pixels; a turned one fades out through its transparent border.
    pixman_image_set_repeat(source.get(), placement.isUpright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    const pixman_op_t op = layer.isOpaque && placement.isUpright && !mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    const PlainPart* plain = isUnscaled ? layer.plainMiddle : nullptr;
    const int toScreenX = static_cast<int>(placement.target.x) - placement.source.x;
    const int toScreenY = static_cast<int>(placement.target.y) - placement.source.y;
    const pixman_box32_t middle =
        plain ? intersection(box, {plain->x + toScreenX, plain->y + toScreenY, plain->x + plain->width + toScreenX,
                                   plain->y + plain->height + toScreenY})
              : pixman_box32_t{};
    if (isEmpty(middle))
        return composite(op, *source, mask.get(), *target_, box, box.x1 + fromScreenX, box.y1 + fromScreenY);
    const std::uint32_t pixel = faded(pixelOf(*source, middle.x1 - static_cast<int>(placement.target.x),
                                              middle.y1 - static_cast<int>(placement.target.y)),
                                      tint.a);
    if (const pixman_color_t color = colorOf(pixel); color.alpha > 0)
        pixman_image_fill_boxes(color.alpha == widened * opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target_.get(), &color,
                                1, &middle);
    for (const pixman_box32_t& part : around(box, middle))
        if (!isEmpty(part))
            composite(op, *source, mask.get(), *target_, part, part.x1 + fromScreenX, part.y1 + fromScreenY);
}

bool Compositor::drawTurned(std::uint64_t id, pixman_image& source, const Placement& placement, pixman_image* mask,
                            const pixman_box32& box) {
    if (!id) return false;
    // The same turn and scale at another whole pixel gives the same pixels there; at another fraction, others.
    pixman_f_transform toScreen{};
    const pixman_f_transform toSource = floating(screenToSource(placement));
    if (!pixman_f_transform_invert(&toScreen, &toSource)) return false;
    const double x = std::floor(toScreen.m[0][2]), y = std::floor(toScreen.m[1][2]);
    const auto& m = toScreen.m;
    const std::uint64_t key =
        Hash(id, placement.source.w, placement.source.h, m[0][0], m[0][1], m[1][0], m[1][1], m[0][2] - x, m[1][2] - y)
            .value();
    const Derived* turned = derived_.find(key);
    // Made, a kept picture costs more than turning the card straight onto the screen: a hand that comes to rest
    // brings a dozen at once, which are made over as many frames as they need.
    if (!turned && (!derived_.isSteady(key) || madeThisFrame_ == mostMadeAFrame)) return false;
    if (!turned) {
        const pixman_box32_t reach = reachOf(placement);
        PixmanImage image = transparent(reach.x2 - reach.x1, reach.y2 - reach.y1);
        if (!image) return false;
        // Over the transparent pixels of a new image, which is as if it were copied.
        turn(workers_, source, screenToSource(placement), Color{}, *image, reach, reach);
        turned = &derived_.add(key, {std::move(image), reach.x1 - static_cast<int>(x), reach.y1 - static_cast<int>(y)});
        ++madeThisFrame_;
    }
    const int left = static_cast<int>(x) + turned->x, top = static_cast<int>(y) + turned->y;
    composite(PIXMAN_OP_OVER, *turned->image, mask, *target_, box, box.x1 - left, box.y1 - top);
    return true;
}

void Compositor::endFrame() {
    madeThisFrame_ = 0;
    derived_.endFrame(screensDerived * static_cast<std::size_t>(canvas_.pitch) * canvas_.height);
}

}  // namespace vantorra
