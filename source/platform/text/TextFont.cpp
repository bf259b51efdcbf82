#include "platform/text/TextFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/text/FontRegistry.h"
#include "platform/text/TrueTypeLibrary.h"

namespace platform {
namespace {

constexpr int32_t kDefaultHeight = 12;
// Heights and widths past this are taken as this: no screen has larger letters.
constexpr int32_t kLargestSize = 1024;
// Points at this resolution are pixels.
constexpr unsigned kPixelsPerInch = 72;

int32_t Clamp(int32_t value) { return std::clamp(value, 1, kLargestSize); }

// The row below the underscore's lowest inked row as the font renders it; 0 without ink.
int32_t UnderscoreBottom(TTF_Font* font) {
  SDL_Surface* surface = TTF_RenderUTF8_Solid(font, "_", SDL_Color{255, 255, 255, 255});
  if (!surface) return 0;
  int32_t bottom = 0;
  if (SDL_LockSurface(surface) == 0) {
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    for (int32_t y = 0; y < surface->h; ++y) {
      for (int32_t x = 0; x < surface->w; ++x)
        if (pixels[y * surface->pitch + x] != 0) bottom = y + 1;
    }
    SDL_UnlockSurface(surface);
  }
  SDL_FreeSurface(surface);
  return bottom;
}

// The rows a line takes: the font's height, or more where the hinted underscore falls below
// it, as it does at some sizes; a line's clip would lose it otherwise.
int32_t CellRows(TTF_Font* font) { return std::max<int32_t>(TTF_FontHeight(font), UnderscoreBottom(font)); }

// The largest point size whose rows stay within height; at least 1.
int32_t PointSizeForCell(TTF_Font* font, int32_t height) {
  int32_t low = 1, high = height;
  while (low < high) {
    const int32_t middle = (low + high + 1) / 2;
    TTF_SetFontSize(font, middle);
    if (CellRows(font) <= height) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

// Sets the size the request asks for: height first, then the horizontal scale that gives
// the average width, measured on the letter x as the font draws it unscaled.
void ApplySize(TTF_Font* font, const FontRequest& request) {
  const int32_t height = request.height == 0 ? kDefaultHeight : request.height;
  const int32_t points = height > 0 ? PointSizeForCell(font, Clamp(height))
                                    : static_cast<int32_t>(std::min<int64_t>(-int64_t{height}, kLargestSize));
  TTF_SetFontSize(font, points);
  if (request.width <= 0) return;
  int advance = 0;
  if (TTF_GlyphMetrics32(font, 'x', nullptr, nullptr, nullptr, nullptr, &advance) != 0 || advance <= 0) return;
  const unsigned scaled = static_cast<unsigned>(int64_t{kPixelsPerInch} * Clamp(request.width) / advance);
  TTF_SetFontSizeDPI(font, points, std::max(scaled, 1u), kPixelsPerInch);
}

}  // namespace

std::unique_ptr<TextFont> TextFont::Create(const FontRequest& request) {
  if (!StartTrueType()) return nullptr;
  TTF_Font* font = TTF_OpenFont(FontFileForFace(request.face, request.bold).c_str(), kDefaultHeight);
  if (!font) return nullptr;
  ApplySize(font, request);
  TTF_SetFontStyle(font, request.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
  TTF_SetFontHinting(font, TTF_HINTING_MONO);
  return std::unique_ptr<TextFont>(new TextFont(request, font));
}

TextFont::TextFont(const FontRequest& request, TTF_Font* font)
    : mRequest(request), mpFont(font), mCellHeight(CellRows(font)), mAscent(TTF_FontAscent(font)) {}

TextFont::~TextFont() { TTF_CloseFont(mpFont); }

int32_t TextFont::Measure(const std::string& utf8) const {
  if (utf8.empty()) return 0;
  int width = 0;
  if (TTF_SizeUTF8(mpFont, utf8.c_str(), &width, nullptr) != 0) return 0;
  return width;
}

InkMask TextFont::Render(const std::string& utf8) const {
  InkMask mask;
  if (utf8.empty()) return mask;
  SDL_Surface* surface = TTF_RenderUTF8_Solid(mpFont, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return mask;
  mask.width = surface->w;
  mask.height = surface->h;
  mask.ink.resize(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height));
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  for (int32_t y = 0; y < mask.height; ++y) {
    std::memcpy(&mask.ink[static_cast<size_t>(y) * mask.width], pixels + static_cast<ptrdiff_t>(y) * surface->pitch,
                static_cast<size_t>(mask.width));
  }
  SDL_FreeSurface(surface);
  return mask;
}

}  // namespace platform
