/*
 * Turns SVG files and encoded PNG or JPEG bytes into bitmaps of a requested size. An SVG is kept
 * as text, and each drawing renders an edited copy of it from memory; a sliced one is first drawn
 * at its own size times the scale, then handed to `nineSlice`. Encoded pictures must pass a header
 * check before SDL_image decodes them, and are then cropped to the target's shape and shrunk in
 * steps.
 */
#include "platform/desktop/ImageFiles.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/desktop/Sdl.h"

namespace vantorra {
namespace {

// Inclusive: a side of 4096 passes and 4097 does not, which bounds the RGBA pixels at 4096 * 4096
// * 4 bytes, or 64 MiB.
constexpr std::uint32_t longestPictureSide = 4096;

SDL_RWops* streamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The last two numbers of an attribute of `tag`; zeros for those it lacks.
Vec2 lastNumbers(std::string_view tag, std::string_view attribute) {
    // The leading space keeps `width` from matching inside a name such as `stroke-width`.
    const std::size_t name = tag.find(fmt::format(" {}=", attribute));
    if (name == tag.npos) return {};
    tag.remove_prefix(std::min(name + attribute.size() + 3, tag.size()));
    tag = tag.substr(0, tag.find_first_of("\"'"));
    Vec2 numbers;
    for (const char *at = tag.data(), *end = at + tag.size(); at < end; ++at) {
        float number = 0;
        const auto [after, error] = std::from_chars(at, end, number);
        if (error != std::errc{}) continue;
        // Shifts the pair along: "0 0 24 16" ends as {24, 16}, and a lone "32" as {0, 32}, which
        // is why single attributes are read from `y`.
        numbers = {numbers.y, number};
        at = after;
    }
    return numbers;
}

/// An SVG file that can be drawn at any size. The loader only scales evenly, so the size is written into the root tag.
class Svg {
public:
    explicit Svg(const std::string& file) : file_(file) {
        const SdlPtr<char> text(static_cast<char*>(SDL_LoadFile(file.c_str(), nullptr)));
        if (!text) throw std::runtime_error("missing asset: " + file);
        text_ = text.get();
        const std::size_t tagStart = text_.find("<svg");
        tagEnd_ = text_.find('>', tagStart);
        // Without "<svg" the search for '>' starts at npos and fails too, so one check covers
        // both.
        if (tagEnd_ == text_.npos) throw std::runtime_error("damaged asset: " + file);

        std::string tag = text_.substr(tagStart, tagEnd_ - tagStart);
        // `lastNumbers` wants a space before the name, so an attribute on a new line would be
        // missed.
        std::ranges::replace(tag, '\n', ' ');
        size_ = lastNumbers(tag, "viewBox");
        if (size_ != Vec2{}) return;
        size_ = {lastNumbers(tag, "width").y, lastNumbers(tag, "height").y};
        // Without a viewBox, a new width and height would not scale the drawing, so its old size
        // becomes one: 32 by 16 gives "0 0 32 16".
        missingViewBox_ = fmt::format(R"( viewBox="0 0 {} {}")", size_.x, size_.y);
    }

    Vec2 size() const { return size_; }

    Bitmap draw(int width, int height, ImageFit fit) const {
        const char* aspect = fit == ImageFit::Stretch ? "none"
                             : fit == ImageFit::Cover ? "xMidYMid slice"
                                                      : "xMidYMid meet";
        std::string sized = text_;
        sized.insert(tagEnd_, fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="{}")", missingViewBox_,
                                          width, height, aspect));
        SDL_RWops* stream = streamOf(sized);
        SDL_Surface* surface = IMG_LoadSVG_RW(stream);
        // The loader leaves the stream open, and the stream reads `sized` in place, so it is
        // closed while that string still lives.
        SDL_RWclose(stream);
        return Bitmap(*owned(surface, "draw " + file_));
    }

private:
    std::string file_;
    std::string text_;
    std::string missingViewBox_;
    std::size_t tagEnd_ = 0;
    Vec2 size_;
};

/// Bytes past the end read as zeros.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + length; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    return value;
}

/// The longer side that the header declares, read before any memory is spent on the pixels.
std::optional<std::uint32_t> declaredSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.find("IHDR") == 12)
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // Walks the JPEG's segments, each a marker and a length, up to the frame header.
    for (std::size_t at = 2;; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        if (marker != 0xFFC4 && (marker < 0xFFDB || marker > 0xFFFE)) return std::nullopt;
    }
}

SdlPtr<SDL_Surface> stretched(SDL_Surface& source, const SDL_Rect& part, int width, int height) {
    auto result = owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format), "scale a picture");
    SDL_SoftStretchLinear(&source, &part, result.get(), nullptr);
    return result;
}

}  // namespace

Bitmap rasteriseSvg(const std::string& file, const ImageStyle& style, int width, int height, float scale) {
    const Svg svg(file);
    if (style.slice <= 0) return svg.draw(width, height, style.fit);
    // At least one pixel, so that a thin slice is not lost: 0.2 units at scale 2 round to 0 and
    // become 1.
    const auto pixels = [scale](float units) { return std::max(static_cast<int>(std::lround(units * scale)), 1); };
    return nineSlice(svg.draw(pixels(svg.size().x), pixels(svg.size().y), ImageFit::Stretch), pixels(style.slice),
                     width, height);
}

std::optional<Bitmap> decodePicture(std::string_view bytes, int width, int height) {
    const auto side = declaredSide(bytes);
    if (!side || *side > longestPictureSide) return std::nullopt;
    SdlPtr<SDL_Surface> picture(IMG_Load_RW(streamOf(bytes), SDL_TRUE));
    // The linear stretcher takes only 32-bit pixels. A failed conversion leaves null, caught below
    // like a failed decoding.
    if (picture) picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture) return std::nullopt;

    // The largest centred part of the target's shape; clamping keeps it inside the picture. For
    // 400 by 300 shown at 100 by 100 it is 300 by 300, starting at x = 50.
    SDL_Rect part{0, 0, std::clamp(picture->h * width / height, 1, picture->w),
                  std::clamp(picture->w * height / width, 1, picture->h)};
    part.x = (picture->w - part.w) / 2;
    part.y = (picture->h - part.h) / 2;
    // Linear filtering skips pixels when it shrinks by more than half.
    while (part.w > 2 * width && part.h > 2 * height) {
        // Each half-size copy is the next source: 300 by 300 becomes 150 by 150, and the last step
        // makes it 100 by 100.
        picture = stretched(*picture, part, part.w / 2, part.h / 2);
        part = {0, 0, picture->w, picture->h};
    }
    return Bitmap(*stretched(*picture, part, width, height));
}

}  // namespace vantorra
