#include "platform/desktop/Fonts.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/desktop/Bitmap.h"
#include "platform/desktop/Sdl.h"
#include "platform/engine/Utf8.h"

namespace vantorra {
namespace {

namespace fs = std::filesystem;

/// In the order of `Weight`.
constexpr std::array fontFiles{"Inter-Regular.otf", "Inter-Medium.otf",    "Inter-SemiBold.otf",
                               "Inter-Bold.otf",    "Inter-ExtraBold.otf", "Inter-Black.otf"};
constexpr std::array fontFolders{"/usr/share/fonts", "/usr/local/share/fonts"};

/// Widths are measured unhinted at this one size and scaled, so a layout is the same in every window.
constexpr int measuringSize = 200;
/// Lines are drawn this many times too wide and averaged down, which places glyphs at fractions of a pixel.
constexpr int oversampling = 3;
/// The library takes whole points; at 9 dots an inch a point is an eighth of a pixel.
constexpr int dotsPerInch = 9;
constexpr float pointsPerPixel = 72.0f / dotsPerInch;
constexpr float capitalHeight = 0.727f;
/// A letter and a figure apart, as the script of each readies a face's shaping differently. Glyphs are loaded as
/// they are first met, which spreads that cost over the frames.
constexpr std::array warmingSamples{"a", "0"};
/// Past this many bytes of measured lines, those known are forgotten, so that no run of texts grows the memory.
constexpr std::size_t mostMeasuredBytes = 1 << 20;

fs::path findFontFolder() {
    for (const char* folder : fontFolders) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
             entry != end; entry.increment(error))
            if (entry->path().filename() == fontFiles.front()) return entry->path().parent_path();
    }
    throw std::runtime_error("the font Inter is not installed (package fonts-inter)");
}

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Face = std::unique_ptr<TTF_Font, FontCloser>;

struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) throwSdlError("start the font library");
    }
    ~FontLibrary() { TTF_Quit(); }
};

Face openFace(const fs::path& file) {
    Face face(TTF_OpenFont(file.c_str(), measuringSize));
    if (!face) throwSdlError("open " + file.string());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// Adds the coverage of `run` to the line, starting `left` oversampled pixels in, with its baseline on `baseline`.
void drawRun(TTF_Font* face, std::string_view run, int left, int baseline, Bitmap& line) {
    const SdlPtr<SDL_Surface> surface(
        TTF_RenderUTF8_Shaded(face, std::string(run).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return;  // Nothing in the run has any width.

    // The surface grows upwards for a glyph that rises above the font's ascent, and leftwards for an overhang.
    int ascent = TTF_FontAscent(face);
    for (std::size_t offset = 0; offset < run.size();) {
        const bool isFirst = offset == 0;
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(face, utf8::read(run, offset), &minX, nullptr, nullptr, &maxY, nullptr);
        ascent = std::max(ascent, maxY);
        if (isFirst) left += std::min(minX, 0);
    }

    const int top = baseline - ascent;
    for (int y = std::max(-top, 0); y < std::min(surface->h, line.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = std::max(-left, 0); x < std::min(surface->w, line.width * oversampling - left); ++x) {
            std::uint8_t& alpha = line.at((left + x) / oversampling, top + y).a;
            alpha = static_cast<std::uint8_t>(std::min(alpha + row[x] / oversampling, 255));
        }
    }
}

}  // namespace

/// Widths at the measuring size, by the weight's letter and the line: laying a text out measures the same starts of it
/// again at every size it tries, and a screen sets the same texts again when it is rebuilt.
class Fonts::Measurer {
public:
    explicit Measurer(const fs::path& folder) {
        for (std::size_t i = 0; i < fontFiles.size(); ++i) {
            faces_[i] = openFace(folder / fontFiles[i]);
            // A face's first line costs it far more than the next, as it readies its shaping. That is done here, at
            // launch, rather than in the middle of whichever frame first sets text in that weight.
            for (const char* sample : warmingSamples) {
                int measured = 0;
                TTF_SizeUTF8(faces_[i].get(), sample, &measured, nullptr);
            }
        }
    }

    float width(std::string_view line, const Font& font) {
        if (line.empty()) return 0;
        return static_cast<float>(measure(line, font.weight)) * font.size / measuringSize +
               font.letterSpacing * static_cast<float>(utf8::length(line) - 1);
    }

private:
    int measure(std::string_view line, Weight weight) {
        key_.assign(1, static_cast<char>('0' + static_cast<int>(weight)));
        key_ += line;
        if (const auto known = measured_.find(key_); known != measured_.end()) return known->second;

        int measured = 0;
        TTF_SizeUTF8(faces_[static_cast<std::size_t>(weight)].get(), key_.c_str() + 1, &measured, nullptr);
        if (measuredBytes_ + key_.size() > mostMeasuredBytes) {
            measured_.clear();
            measuredBytes_ = 0;
        }
        measuredBytes_ += key_.size();
        measured_.emplace(key_, measured);
        return measured;
    }

    std::array<Face, fontFiles.size()> faces_;
    std::unordered_map<std::string, int> measured_;
    std::string key_;  ///< Kept, so that looking a line up needs no allocation.
    std::size_t measuredBytes_ = 0;
};

struct Fonts::Faces {
    explicit Faces(const fs::path& folder) : forLayout(folder), forDrawing(folder) {
        for (std::size_t i = 0; i < fontFiles.size(); ++i) drawing[i] = openFace(folder / fontFiles[i]);
    }

    FontLibrary library;
    // Each thread has faces of its own, and the drawing thread two of each weight, as changing a face's size empties
    // its cache of glyphs.
    Measurer forLayout;
    Measurer forDrawing;
    std::array<Face, fontFiles.size()> drawing;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>(findFontFolder())) {}

Fonts::~Fonts() = default;

float Fonts::width(std::string_view line, const Font& font) const {
    return faces_->forLayout.width(line, font);
}

Bitmap Fonts::render(std::string_view line, const Font& font) const {
    TTF_Font* face = faces_->drawing[static_cast<std::size_t>(font.weight)].get();
    TTF_SetFontSizeDPI(face, std::max(static_cast<int>(std::lround(font.size * pointsPerPixel)), 1),
                       dotsPerInch * oversampling, dotsPerInch);

    Measurer& measurer = faces_->forDrawing;
    const float lineWidth = std::max(measurer.width(line, font), 0.0f);
    const int margin = static_cast<int>(font.size / 4) + 1;
    const int capitals = static_cast<int>(std::lround(font.size * capitalHeight));
    Bitmap bitmap(static_cast<int>(lineWidth) + 2 * margin, capitals + 4 * margin, Color{}.withAlpha(0));
    const int baseline = capitals + 2 * margin;
    const float left = (static_cast<float>(bitmap.width) - lineWidth) / 2;

    // Spaced-out text is drawn a character at a time, each ending where the line would if it stopped there.
    for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
        end = font.letterSpacing == 0 ? line.size() : utf8::next(line, start);
        const std::string_view run = line.substr(start, end - start);
        const float x =
            start == 0 ? left : left + measurer.width(line.substr(0, end), font) - measurer.width(run, font);
        drawRun(face, run, static_cast<int>(std::lround(x * oversampling)), baseline, bitmap);
    }
    return bitmap;
}

}  // namespace vantorra
