/*
 * Builds the scroll bar and slider pictures from boxes drawn by DrawControlStrip, edits their
 * pixels directly, and pastes them into larger images. ScrollStripImage makes six 16 x 16
 * horizontal cells: the left arrow up and pressed, the thumb, a track tile, and the right arrow up
 * and pressed. It then appends a transposed copy of each for the vertical bar, giving one strip of
 * twelve cells. The slider images are a gripped thumb and a flat track with a sunk slot,
 * transposed when vertical; the city slider's thumb is always transposed.
 */
#include "imagefiles/ScrollImages.h"

#include <cstddef>

#include "imagefiles/ControlStrip.h"

namespace {

using namespace control_colours;

constexpr StripColours kFlat{kSilver, kSilver, kSilver};
constexpr StripColours kSlot{kMidGrey, kWhite, kDarkGrey};

constexpr int32_t kCell = 16;
constexpr int32_t kThumbLength = 10;
constexpr int32_t kThumbBreadth = 20;
constexpr int32_t kTrackLength = 192;
constexpr int32_t kTrackBreadth = 32;
// The slot leaves the slider's end margin free at each end.
constexpr int32_t kSlotInset = 8;
constexpr int32_t kSlotBreadth = 6;
constexpr int32_t kCityThumbLength = 12;
constexpr int32_t kCityThumbBreadth = 26;

uint8_t& Pixel(ControlImage& image, int32_t x, int32_t y) {
  // Row-major index. Nothing clips the coordinates, so callers must keep them inside the image.
  return image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
}

ControlImage Box(int32_t width, int32_t height, const ControlFrame& frame) {
  // A strip of the box shape with a single frame makes up the whole picture.
  return {width, height, DrawControlStrip(width, height, ControlShape::kBox, {frame})};
}

// Rows become columns: a left arrow becomes an up arrow, a horizontal part an upright one.
ControlImage Transposed(const ControlImage& image) {
  ControlImage result{image.height, image.width, std::vector<uint8_t>(image.pixels.size())};
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = 0; x < image.width; ++x) {
      // Pixel (x, y) of the source becomes pixel (y, x) of the result, whose width is the source's
      // height; a 10 x 20 thumb becomes 20 x 10.
      result.pixels[static_cast<size_t>(x) * static_cast<size_t>(image.height) + static_cast<size_t>(y)] =
          image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
    }
  }
  return result;
}

void Paste(ControlImage& target, const ControlImage& source, int32_t left, int32_t top) {
  for (int32_t y = 0; y < source.height; ++y) {
    for (int32_t x = 0; x < source.width; ++x) {
      // Every source pixel overwrites the target, with no colour skipped.
      Pixel(target, left + x, top + y) = source.pixels[static_cast<size_t>(y) * source.width + x];
    }
  }
}

constexpr ScrollColours kToolkitColours{kRaised, kSilver, kDarkGrey, kWhite, kBlack};

// A triangle pointing left or right, shifted by the offset when pressed.
ControlImage ArrowCell(bool pointsRight, bool pressed, const ScrollColours& colours) {
  ControlImage cell = Box(kCell, kCell, {colours.raised, pressed});
  const int32_t shift = pressed ? 1 : 0;
  for (int32_t column = 0; column < 4; ++column) {
    // Column 0 is the tip, on rows 7 and 8, and each later column adds a row at each end, reaching
    // rows 4 to 11 at the base. A left arrow runs from its tip at x = 6 to its base at x = 9, and
    // a right arrow the other way. Pressing shifts the whole triangle one pixel down and right.
    const int32_t x = (pointsRight ? 9 - column : 6 + column) + shift;
    for (int32_t y = 7 - column; y <= 8 + column; ++y) Pixel(cell, x, y + shift) = colours.arrow;
  }
  return cell;
}

// Three grip lines across the middle of a thumb.
ControlImage GrippedThumb(int32_t length, int32_t breadth, const ScrollColours& colours) {
  ControlImage thumb = Box(length, breadth, {colours.raised});
  // Grip lines at length / 2 - 2, length / 2 and length / 2 + 2, each six rows tall starting at
  // breadth / 2 - 3. On the 16 x 16 thumb that is x = 6, 8 and 10 over rows 5 to 10.
  for (int32_t x = length / 2 - 2; x <= length / 2 + 2; x += 2) {
    for (int32_t y = breadth / 2 - 3; y <= breadth / 2 + 2; ++y) Pixel(thumb, x, y) = colours.raised.dark;
  }
  return thumb;
}

// A flat tile with a dark line above and a light one below, so tiles join into a groove.
ControlImage TrackTile(const ScrollColours& colours) {
  ControlImage tile = Box(kCell, kCell, {{colours.track, colours.track, colours.track}});
  for (int32_t x = 0; x < kCell; ++x) {
    Pixel(tile, x, 0) = colours.grooveDark;
    Pixel(tile, x, kCell - 1) = colours.grooveLight;
  }
  return tile;
}

std::vector<ControlImage> HorizontalCells(const ScrollColours& colours) {
  return {ArrowCell(false, false, colours), ArrowCell(false, true, colours), GrippedThumb(kCell, kCell, colours),
          TrackTile(colours),               ArrowCell(true, false, colours),  ArrowCell(true, true, colours)};
}

}  // namespace

// The toolkit's default colours.
ControlImage ScrollStripImage() { return ScrollStripImage(kToolkitColours); }

ControlImage ScrollStripImage(const ScrollColours& colours) {
  std::vector<ControlImage> cells = HorizontalCells(colours);
  const size_t across = cells.size();
  // across is fixed before the loop, so only the six horizontal cells get transposed copies, not
  // the copies being appended.
  for (size_t index = 0; index < across; ++index) cells.push_back(Transposed(cells[index]));
  // The strip is twelve cells wide and one cell tall, 192 x 16. Cell i sits at x = 16 * i, so the
  // up arrow (the transposed left arrow) is at x = 96.
  ControlImage strip{kCell * static_cast<int32_t>(cells.size()), kCell,
                     std::vector<uint8_t>(static_cast<size_t>(kCell) * kCell * cells.size())};
  for (size_t index = 0; index < cells.size(); ++index) {
    Paste(strip, cells[index], kCell * static_cast<int32_t>(index), 0);
  }
  return strip;
}

ControlImage SliderThumbImage(bool vertical) {
  // The thumb is 10 x 20 when horizontal and 20 x 10 when vertical.
  ControlImage thumb = GrippedThumb(kThumbLength, kThumbBreadth, kToolkitColours);
  return vertical ? Transposed(thumb) : thumb;
}

ControlImage SliderTrackImage(bool vertical) {
  ControlImage track = Box(kTrackLength, kTrackBreadth, {kFlat});
  // The slot is 192 - 16 = 176 long and 6 deep. It is drawn pressed and pasted at (8, 13), which
  // centres it across the 32-pixel breadth.
  const ControlImage slot = Box(kTrackLength - 2 * kSlotInset, kSlotBreadth, {kSlot, true});
  Paste(track, slot, kSlotInset, (kTrackBreadth - kSlotBreadth) / 2);
  return vertical ? Transposed(track) : track;
}

ControlImage CitySliderThumbImage() {
  // The 12 x 26 thumb is always transposed, giving a 26 x 12 picture.
  return Transposed(GrippedThumb(kCityThumbLength, kCityThumbBreadth, kToolkitColours));
}
