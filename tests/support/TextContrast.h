#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/TextDrawWatch.h"
#include "Drovane/toolkit/ButtonWindow.h"
#include "imagefiles/GamePalette.h"
#include "platform/display/ScreenColours.h"
#include "support/PaletteWords.h"
#include "support/TextFit.h"

// Legibility of drawn text as the web's accessibility guidelines measure it: the relative
// luminance of the ink against the colours under the text's rectangle.

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double RelativeLuminance(uint8_t red, uint8_t green, uint8_t blue) {
  const auto linear = [](uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// The contrast ratio of two luminances, 1 to 21.
inline double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The luminance of the ink as an 8-bit surface shows it: the palette's entry nearest to
// the colour asked for, which may be far from it where the palette has nothing close.
inline double ShownInkLuminance(uint32_t colour, const GamePaletteColours& palette) {
  const std::array<uint32_t, 256> words = PaletteWords(palette);
  const platform::Rgb& shown = palette[static_cast<size_t>(platform::NearestColourIndex(words.data(), 256, colour))];
  return RelativeLuminance(shown.red, shown.green, shown.blue);
}

// The lowest contrast of the text's ink (0x00RRGGBB, as drawn) against the colours under
// its rectangle where its lines lie, the least common of them that together make up at
// most 5 % of the pixels left out (a bevel's corner, a stray mark); 21 when nothing lies
// under it.
inline double LowestTextContrast(const TextDrawing& drawing, const GamePaletteColours& palette) {
  const double ink = ShownInkLuminance(drawing.colour, palette);
  const platform::Rect area = TextArea(drawing);
  const platform::Rect box = TextBox(drawing);
  std::map<uint8_t, size_t> counts;
  size_t pixels = 0;
  for (int32_t y = std::max(box.top, area.top); y < std::min(box.bottom, area.bottom); ++y) {
    for (int32_t x = std::max(box.left, area.left); x < std::min(box.right, area.right); ++x) {
      const size_t at = static_cast<size_t>(y - area.top) * static_cast<size_t>(area.Width()) + static_cast<size_t>(x - area.left);
      if (at < drawing.background.size()) {
        ++counts[drawing.background[at]];
        ++pixels;
      }
    }
  }
  std::vector<std::pair<size_t, uint8_t>> byCount;
  for (const auto& [index, count] : counts) byCount.push_back({count, index});
  std::sort(byCount.begin(), byCount.end());
  size_t leftOut = 0;
  double lowest = 21.0;
  for (const auto& [count, index] : byCount) {
    if ((leftOut + count) * 20 <= pixels) {
      leftOut += count;
      continue;
    }
    const platform::Rgb& colour = palette[index];
    lowest = std::min(lowest, ContrastRatio(ink, RelativeLuminance(colour.red, colour.green, colour.blue)));
  }
  return lowest;
}

// A button's picture strip and its caption, to know the caption of its disabled frame.
struct ButtonStrip {
  std::string caption;
  int32_t width;
  int32_t height;
  int32_t frameWidth;
};

// The strips of the buttons in a window tree.
inline std::vector<ButtonStrip> ButtonStrips(GraphicWindow& window) {
  std::vector<ButtonStrip> strips;
  if (auto* button = dynamic_cast<ButtonWindow*>(&window); button && button->mpImage) {
    strips.push_back({button->mCaption, button->mpImage->mWidth, button->mpImage->mHeight, button->Width()});
  }
  for (GraphicWindow* child : window.mChildren) {
    const std::vector<ButtonStrip> below = ButtonStrips(*child);
    strips.insert(strips.end(), below.begin(), below.end());
  }
  return strips;
}

// A disabled button's caption need not stand out (the guidelines leave inactive controls
// out): it is the caption drawn into the first frame of a button's strip.
inline bool IsDisabledCaption(const TextDrawing& drawing, const std::vector<ButtonStrip>& strips) {
  return std::any_of(strips.begin(), strips.end(), [&](const ButtonStrip& strip) {
    return drawing.text == strip.caption && drawing.bufferWidth == strip.width && drawing.bufferHeight == strip.height &&
           drawing.rect.left < strip.frameWidth;
  });
}

// Empty when the text reads (a contrast of at least 4.5 to 1, or the least given), else
// what is too faint.
inline std::string TextContrastFault(const TextDrawing& drawing, const GamePaletteColours& palette,
                                     double least = 4.5) {
  const double lowest = LowestTextContrast(drawing, palette);
  if (lowest >= least) return {};
  std::ostringstream out;
  out.precision(2);
  out << std::fixed << "contrast " << lowest << ":1 (ink 0x" << std::hex << drawing.colour << ")";
  return out.str();
}
