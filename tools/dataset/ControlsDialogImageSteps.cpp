/*
 * Draws the controls dialog's pictures: the dialog body with its panel area and two list wells,
 * that panel area cut out on its own, a keyboard built from the key rectangles in two hot-spot
 * files, the lock lamps' lit and dark faces, and a strip of ten key symbols. The keyboard step
 * reads resources/201-keys.hspt and then 301-pad-on.hspt from the source folder into one list of
 * hot spots. CheckKeyboard parses the same files without drawing, and WriteKeyboard draws only if
 * both parse.
 */
#include "dataset/ControlsDialogImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "hotspots/HotSpotText.h"
#include "imagefiles/MessageBoxImages.h"
#include "imagefiles/PixelCanvas.h"
#include "platform/files/WholeFile.h"
#include "platform/system/Process.h"

namespace {

constexpr int32_t kDialogWidth = 580;
constexpr int32_t kDialogHeight = 430;
constexpr int32_t kCorner = 12;
// The deep blue body of the option windows.
constexpr uint8_t kBlueRamp = 80;
constexpr StripColours kBody{kBlueRamp + 5, kBlueRamp + 10, kBlueRamp + 1};
constexpr uint8_t kPanelAreaFill = kBlueRamp + 1;
constexpr uint8_t kListFill = 51;
constexpr PixelRect kPanelArea{40, 9, 540, 226};
constexpr PixelRect kDeviceWell{32, 240, 294, 320};
constexpr PixelRect kCommandWell{302, 240, 560, 320};

constexpr int32_t kKeyboardWidth = 500;
constexpr int32_t kKeyboardHeight = 200;
constexpr uint8_t kCase = 50;
constexpr uint8_t kCaseLight = 55;
constexpr uint8_t kKeyFace = 61;
constexpr uint8_t kKeyLight = 63;
constexpr uint8_t kKeyShadow = 56;
// The lamps (5 x 8) at (452, 30), (468, 30) and (484, 30), each in a black socket with its
// letter below.
constexpr int32_t kLampXs[] = {452, 468, 484};
constexpr const char* kLampLetters[] = {"N", "C", "S"};
constexpr int32_t kLampY = 30;
constexpr int32_t kLampWidth = 5;
constexpr int32_t kLampHeight = 8;
constexpr uint8_t kSocket = 0;
constexpr uint8_t kLampLetter = 61;
constexpr uint8_t kLampLit = 156;
constexpr uint8_t kLampDark = 146;

constexpr int32_t kSymbolWidth = 13;
constexpr int32_t kSymbolHeight = 10;
constexpr uint8_t kSymbolInk = 0;

ControlImage Cut(const ControlImage& image, const PixelRect& r) {
  // Rows are copied top to bottom, each from left to right, so the piece takes the rectangle's
  // width and height; for the panel area that is 500 x 217. The rectangle must lie inside the
  // image.
  ControlImage piece{r.right - r.left, r.bottom - r.top, {}};
  for (int32_t y = r.top; y < r.bottom; ++y) {
    const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    piece.pixels.insert(piece.pixels.end(), row + r.left, row + r.right);
  }
  return piece;
}

// A raised key face: light above and left, shadow below and right.
void DrawKey(PixelCanvas& canvas, const platform::Rect& r) {
  // The face comes first, then a 1-pixel light edge at the top and left, then a 2-pixel shadow at
  // the bottom and a 1-pixel one at the right. The shadow goes on last, so it covers the light at
  // the bottom-left and top-right corners.
  canvas.Fill(r.left, r.top, r.right, r.bottom, kKeyFace);
  canvas.Fill(r.left, r.top, r.right, r.top + 1, kKeyLight);
  canvas.Fill(r.left, r.top, r.left + 1, r.bottom, kKeyLight);
  canvas.Fill(r.left, r.bottom - 2, r.right, r.bottom, kKeyShadow);
  canvas.Fill(r.right - 1, r.top, r.right, r.bottom, kKeyShadow);
}

ControlImage KeyLightImage() {
  // The two faces lie side by side in a 10 x 8 picture: lit in columns 0 to 4 and dark in columns
  // 5 to 9.
  PixelCanvas canvas(2 * kLampWidth, kLampHeight, kLampDark);
  canvas.Fill(0, 0, kLampWidth, kLampHeight, kLampLit);
  return canvas.Image();
}

// An arrow's head at (x, y) pointing along (dx, dy), two pixels deep.
void ArrowHead(PixelCanvas& canvas, int32_t x, int32_t y, int32_t dx, int32_t dy) {
  for (int32_t step = 1; step <= 2; ++step) {
    // For (dx, dy) = (1, 0) at (x, y), the pixels are (x-1, y+1), (x-1, y-1), (x-2, y+2) and (x-2,
    // y-2): two wings running back from the tip.
    canvas.Set(x - dx * step + dy * step, y - dy * step + dx * step, kSymbolInk);
    canvas.Set(x - dx * step - dy * step, y - dy * step - dx * step, kSymbolInk);
  }
}

// The symbols, each 13 x 10: Tab, up (Shift and Up), left (Backspace and Left), Enter,
// down, right, and the pad's /, *, - and +. The top-left pixel stays clear: it is Space's.
ControlImage KeySymbolsImage() {
  PixelCanvas canvas(10 * kSymbolWidth, kSymbolHeight, kControlTransparentIndex);
  // Maps a symbol's index and a column within it to the strip's x; for example, symbol 3's column
  // 10 is 3 * 13 + 10 = 49.
  const auto at = [](int32_t symbol, int32_t x) { return symbol * kSymbolWidth + x; };
  // Tab: a shaft with its head pointing right, stopped by a bar at column 10.
  canvas.Line(at(0, 2), 5, at(0, 9), 5, kSymbolInk);
  ArrowHead(canvas, at(0, 9), 5, 1, 0);
  canvas.Line(at(0, 10), 2, at(0, 10), 8, kSymbolInk);
  canvas.Line(at(1, 6), 2, at(1, 6), 9, kSymbolInk);
  ArrowHead(canvas, at(1, 6), 2, 0, -1);
  canvas.Line(at(2, 3), 5, at(2, 10), 5, kSymbolInk);
  ArrowHead(canvas, at(2, 3), 5, -1, 0);
  // Enter: a stroke down column 10 from row 1 to row 6, then a shaft left to column 3 ending in a
  // left-pointing head.
  canvas.Line(at(3, 10), 1, at(3, 10), 6, kSymbolInk);
  canvas.Line(at(3, 3), 6, at(3, 10), 6, kSymbolInk);
  ArrowHead(canvas, at(3, 3), 6, -1, 0);
  canvas.Line(at(4, 6), 1, at(4, 6), 8, kSymbolInk);
  ArrowHead(canvas, at(4, 6), 8, 0, 1);
  canvas.Line(at(5, 2), 5, at(5, 9), 5, kSymbolInk);
  ArrowHead(canvas, at(5, 9), 5, 1, 0);
  // The pad's slash is one diagonal, its star is two diagonals crossed by an upright, its minus is
  // one bar, and its plus is a bar and an upright.
  canvas.Line(at(6, 9), 1, at(6, 3), 9, kSymbolInk);
  canvas.Line(at(7, 3), 2, at(7, 9), 8, kSymbolInk);
  canvas.Line(at(7, 9), 2, at(7, 3), 8, kSymbolInk);
  canvas.Line(at(7, 6), 1, at(7, 6), 9, kSymbolInk);
  canvas.Line(at(8, 3), 5, at(8, 9), 5, kSymbolInk);
  canvas.Line(at(9, 3), 5, at(9, 9), 5, kSymbolInk);
  canvas.Line(at(9, 6), 2, at(9, 6), 8, kSymbolInk);
  return canvas.Image();
}

bool ReadKeyRegions(const std::string& sourceFolder, const char* file, std::vector<HotSpot>& keys,
                    std::string& error) {
  std::string text;
  if (!platform::ReadWholeFile(platform::ToGamePath(sourceFolder + "/resources/" + file), text))
    return error = std::string("cannot read resources/") + file, false;
  return ParseHotSpotText(text, file, keys, error);
}

// The keys of the main block and of the pad (with Num Lock on: the same rectangles as off).
bool ReadKeyboardKeys(const std::string& sourceFolder, std::vector<HotSpot>& keys, std::string& error) {
  // The && stops at the first file that fails, so the pad's file is read only after the main
  // block's has parsed.
  return ReadKeyRegions(sourceFolder, "201-keys.hspt", keys, error) &&
         ReadKeyRegions(sourceFolder, "301-pad-on.hspt", keys, error);
}

bool CheckKeyboard(const std::string& sourceFolder, std::string& error) {
  std::vector<HotSpot> keys;
  // Parses into a list that is thrown away, so the sources are checked without drawing anything.
  return ReadKeyboardKeys(sourceFolder, keys, error);
}

bool WriteKeyboard(const std::string& sourceFolder, const std::string& outputPath, std::string& error) {
  std::vector<HotSpot> keys;
  return ReadKeyboardKeys(sourceFolder, keys, error) && WriteControlImage(KeyboardImage(keys), outputPath, error);
}

}  // namespace

ControlImage ControlsDialogImage() {
  // A 580 x 430 body with 12-pixel corners: the panel area is filled in dark blue and the two
  // wells in the list colour.
  return DrawBoxImage(kDialogWidth, kDialogHeight, kCorner, kBody,
                      {{kPanelArea, kPanelAreaFill}, {kDeviceWell, kListFill}, {kCommandWell, kListFill}});
}

ControlImage KeyboardImage(const std::vector<HotSpot>& keys) {
  // The canvas starts in the dialog's panel area fill. The case covers rows 6 to 198 and stops 2
  // pixels short of each side, with a one-pixel light edge along its top and left.
  PixelCanvas canvas(kKeyboardWidth, kKeyboardHeight, kPanelAreaFill);
  canvas.Fill(2, 6, kKeyboardWidth - 2, kKeyboardHeight - 1, kCase);
  canvas.Fill(2, 6, kKeyboardWidth - 2, 7, kCaseLight);
  canvas.Fill(2, 6, 3, kKeyboardHeight - 1, kCaseLight);
  // Each key is drawn at its hot spot's bounds, and where keys overlap the one drawn later covers
  // the earlier one.
  for (const HotSpot& key : keys) {
    platform::Rect bounds;
    key.GetBounds(bounds);
    DrawKey(canvas, bounds);
  }
  for (size_t lamp = 0; lamp < std::size(kLampXs); ++lamp) {
    const int32_t x = kLampXs[lamp];
    // The black socket is one pixel larger than the lamp on every side, and the letter sits 9 rows
    // above the lamp. The lamps come after the keys, so they lie over any key drawn there.
    canvas.Fill(x - 1, kLampY - 1, x + kLampWidth + 1, kLampY + kLampHeight + 1, kSocket);
    canvas.Fill(x, kLampY, x + kLampWidth, kLampY + kLampHeight, kLampDark);
    canvas.SmallText(x + 1, kLampY - 9, kLampLetters[lamp], kLampLetter);
  }
  return canvas.Image();
}

void AddControlsDialogImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back(DrawnImageStep("bmp/input.bmp", ControlsDialogImage));
  // The panel area is cut from a freshly drawn dialog, giving a 500 x 217 picture.
  steps.push_back(DrawnImageStep("bmp/input_b.bmp", [] { return Cut(ControlsDialogImage(), kPanelArea); }));
  // This step names its two source files and carries CheckKeyboard beside WriteKeyboard, so the
  // files can be checked by parsing them without drawing.
  steps.push_back({"bmp/keyboard.bmp", "resources/201-keys.hspt, resources/301-pad-on.hspt", WriteKeyboard,
                   CheckKeyboard});
  steps.push_back(DrawnImageStep("bmp/keylight.bmp", KeyLightImage));
  steps.push_back(DrawnImageStep("bmp/nontext.bmp", KeySymbolsImage));
}
