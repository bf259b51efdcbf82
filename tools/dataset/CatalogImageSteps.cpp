#include "dataset/CatalogImageSteps.h"

#include <iterator>
#include <string>

#include "dataset/CatalogHeliPictures.h"
#include "dataset/ControlImageSteps.h"
#include "imagefiles/MessageBoxImages.h"
#include "imagefiles/PixelCanvas.h"

namespace {

constexpr int32_t kPageWidth = 640;
constexpr int32_t kPageHeight = 480;
// Palette ramps and shades.
constexpr uint8_t kPaperRamp = 16;
constexpr uint8_t kPaper = kPaperRamp + 13;
constexpr uint8_t kPaperShadow = kPaperRamp + 2;
// The boxes the numbers are written into: the value box is refilled with it.
constexpr uint8_t kBoxPaper = 21;
constexpr uint8_t kBoxEdgeDark = kPaperRamp;
constexpr uint8_t kBoxEdgeLight = kPaperRamp + 15;
constexpr uint8_t kDeskRamp = 112;
constexpr uint8_t kDesk = kDeskRamp + 3;
constexpr uint8_t kInk = 33;
constexpr uint8_t kRule = kPaperRamp + 8;
constexpr uint8_t kSilver = 7;
constexpr uint8_t kDarkGrey = 248;
constexpr uint8_t kCoffee = kDeskRamp + 6;

// The sheet of paper on the desk; the tab strip hangs below it.
constexpr PixelRect kSheet{40, 46, 600, 420};

// The helicopter pages.
constexpr PixelRect kPictureFrame{58, 64, 502, 294};
constexpr PixelRect kFundsBox{518, 106, 592, 134};
constexpr PixelRect kValueBox{518, 176, 592, 204};
constexpr int32_t kRuleLines[] = {320, 374};  // under the history and specialties labels

// The upgrades page: the item boxes, and the funds and value boxes.
constexpr PixelRect kItemBoxes[] = {
    {58, 98, 326, 200}, {58, 205, 326, 303}, {58, 310, 326, 410}, {328, 98, 592, 200}, {328, 205, 592, 303}};
constexpr PixelRect kUpgradesFundsBox{460, 314, 580, 330};
constexpr PixelRect kUpgradesValueBox{460, 330, 580, 346};

// Tab strips: eight model tabs in the top 23 rows, the upgrades tab below.
constexpr int32_t kStripWidth = 470;
constexpr int32_t kStripHeight = 40;
constexpr int32_t kTabRow = 23;
constexpr int32_t kUpgradesTabLeft = 52, kUpgradesTabRight = 240;
constexpr const char* kTabNames[] = {"TWIN 212", "SWIFT", "SCOUT 500", "DOLPHIN", "SCOUT 520", "TRAINER 300",
                                     "EXPLORER", "RANGER"};
constexpr const char* kTabStripFiles[] = {"cat_twiT", "cat_swiT", "cat_scoT", "cat_dolT", "cat_sc5T",
                                          "cat_traT", "cat_expT", "cat_ranT", "cat_equT"};
constexpr int32_t kUpgradesPage = 8;

constexpr int32_t kButtonWidth = 80;
constexpr int32_t kButtonHeight = 28;

void SunkBox(PixelCanvas& canvas, const PixelRect& box) {
  canvas.Fill(box.left, box.top, box.right, box.bottom, kBoxPaper);
  canvas.SunkFrame(box.left, box.top, box.right, box.bottom, kBoxEdgeDark, kBoxEdgeLight);
}

PixelCanvas Sheet() {
  PixelCanvas canvas(kPageWidth, kPageHeight, kDesk);
  canvas.Fill(kSheet.left + 4, kSheet.top + 4, kSheet.right + 4, kSheet.bottom + 4, kDeskRamp + 1);
  canvas.Fill(kSheet.left, kSheet.top, kSheet.right, kSheet.bottom, kPaper);
  canvas.SunkFrame(kSheet.left + 6, kSheet.top + 6, kSheet.right - 6, kSheet.bottom - 6, kPaperShadow, kPaperShadow);
  return canvas;
}

ControlImage HeliPage() {
  PixelCanvas canvas = Sheet();
  canvas.Fill(kPictureFrame.left, kPictureFrame.top, kPictureFrame.right, kPictureFrame.bottom, kPaperShadow);
  SunkBox(canvas, kFundsBox);
  SunkBox(canvas, kValueBox);
  for (const int32_t y : kRuleLines) canvas.Line(74, y, 312, y, kRule);
  canvas.Line(336, 320, 590, 320, kRule);
  return canvas.Image();
}

// The items' pictures, each drawn about the centre of its place: the bucket, the
// megaphone, the tear-gas launcher, the water cannon and the rescue harness.
void DrawBucket(PixelCanvas& canvas, int32_t x, int32_t y) {
  for (int32_t row = 0; row < 30; ++row) canvas.Fill(x - 20 + row / 3, y - 10 + row, x + 20 - row / 3, y - 9 + row, kDeskRamp + 8);
  canvas.Ellipse(x, y - 10, 20, 6, 2, kInk);
  canvas.Line(x - 20, y - 10, x, y - 30, kInk);
  canvas.Line(x + 20, y - 10, x, y - 30, kInk);
}

void DrawMegaphone(PixelCanvas& canvas, int32_t x, int32_t y) {
  for (int32_t column = 0; column < 40; ++column)
    canvas.Fill(x - 20 + column, y - 4 - column / 3, x - 19 + column, y + 4 + column / 3, kSilver);
  canvas.Fill(x - 14, y + 4, x - 8, y + 18, kInk);
}

void DrawLauncher(PixelCanvas& canvas, int32_t x, int32_t y) {
  canvas.Fill(x - 30, y - 6, x + 20, y + 6, kDarkGrey);
  canvas.Fill(x - 30, y + 6, x - 20, y + 20, kInk);
  for (int32_t canister = 0; canister < 3; ++canister) canvas.Disc(x + 26, y - 12 + canister * 12, 5, kDeskRamp + 10);
}

void DrawCannon(PixelCanvas& canvas, int32_t x, int32_t y) {
  canvas.Fill(x - 30, y - 5, x + 4, y + 5, kDarkGrey);
  canvas.Fill(x + 4, y - 3, x + 12, y + 3, kInk);
  for (int32_t drop = 0; drop < 6; ++drop) canvas.Disc(x + 16 + drop * 3, y - 6 + drop * 2 % 12, 1.5, 80 + 10);
}

void DrawHarness(PixelCanvas& canvas, int32_t x, int32_t y) {
  canvas.Line(x, y - 30, x, y, kInk);
  canvas.Ring(x, y + 6, 6, 8, kSilver);
  canvas.Ellipse(x, y + 20, 16, 8, 3, kDeskRamp + 6);
}

ControlImage UpgradesPage() {
  PixelCanvas canvas = Sheet();
  using Draw = void (*)(PixelCanvas&, int32_t, int32_t);
  const Draw pictures[] = {DrawBucket, DrawMegaphone, DrawLauncher, DrawCannon, DrawHarness};
  for (size_t item = 0; item < std::size(kItemBoxes); ++item) {
    const PixelRect& box = kItemBoxes[item];
    canvas.SunkFrame(box.left + 4, box.top + 4, box.right - 4, box.bottom - 4, kRule, kBoxEdgeLight);
    // The item's place in the box, left of its heading.
    canvas.Fill(box.left + 10, box.top + 14, box.left + 96, box.bottom - 14, kPaperRamp + 10);
    pictures[item](canvas, box.left + 53, (box.top + box.bottom) / 2);
  }
  SunkBox(canvas, kUpgradesFundsBox);
  SunkBox(canvas, kUpgradesValueBox);
  return canvas.Image();
}

// The page's own tab is in the paper's colour, joined to the sheet above it; the others
// lie behind, darker. Around them lies the desk.
ControlImage TabStrip(int32_t page) {
  PixelCanvas canvas(kStripWidth, kStripHeight, kDesk);
  const int32_t tabWidth = kStripWidth / 8;
  for (int32_t tab = 0; tab < 8; ++tab) {
    const bool raised = tab == page;
    const int32_t left = tab * kStripWidth / 8;
    canvas.Fill(left + 1, 0, left + tabWidth - 1, kTabRow - 1, raised ? kPaper : kPaperRamp + 7);
    canvas.Line(left, 0, left, kTabRow - 2, kPaperShadow);
    canvas.SmallTextCentred(left + tabWidth / 2, 9, kTabNames[tab], kInk);
  }
  const bool upgrades = page == kUpgradesPage;
  // From the row between the tab rows, which the "Upgrades" caption's rectangle takes in.
  canvas.Fill(kUpgradesTabLeft, kTabRow - 1, kUpgradesTabRight, kStripHeight - 1, upgrades ? kPaper : kPaperRamp + 7);
  canvas.Line(kUpgradesTabLeft, kStripHeight - 1, kUpgradesTabRight, kStripHeight - 1, kPaperShadow);
  return canvas.Image();
}

ControlImage CatalogButtons() {
  const StripColours raised{kPaperRamp + 11, kPaperRamp + 15, kPaperRamp + 3};
  const StripColours greyed{kPaperRamp + 7, kPaperRamp + 9, kPaperRamp + 4};
  return {3 * kButtonWidth, kButtonHeight,
          DrawControlStrip(kButtonWidth, kButtonHeight, ControlShape::kBox, {{greyed}, {raised}, {raised, true}})};
}

// A cup's ring left on the page, broken where the cup lifted.
ControlImage CoffeeStain() {
  constexpr int32_t kSize = 72;
  PixelCanvas canvas(kSize, kSize, kControlTransparentIndex);
  canvas.Ring(kSize / 2.0, kSize / 2.0, 27, 33, kCoffee);
  canvas.Ring(kSize / 2.0, kSize / 2.0, 30, 32, kCoffee - 2);
  canvas.Fill(8, 44, 20, 60, kControlTransparentIndex);
  return canvas.Image();
}

// A wire clip seen from above: two nested loops.
ControlImage PaperClip() {
  constexpr int32_t kWidth = 18, kHeight = 60;
  PixelCanvas canvas(kWidth, kHeight, kControlTransparentIndex);
  canvas.Ellipse(kWidth / 2.0, kHeight / 2.0, kWidth / 2.0, kHeight / 2.0, 2, kSilver);
  canvas.Ellipse(kWidth / 2.0, kHeight / 2.0 + 6, kWidth / 2.0 - 4, kHeight / 2.0 - 10, 2, kDarkGrey);
  return canvas.Image();
}

struct PictureStep {
  const char* file;
  CatalogHeliLook look;
};

// The pages in order: Twin 212, Swift, Scout 500, Dolphin, Scout 520, Trainer 300,
// Explorer, Ranger.
const PictureStep kPictures[] = {
    {"cat_twin", {"Twin 212", 0.95, 192, true, false}},  {"cat_swi", {"Swift", 0.7, 48, false, false}},
    {"cat_scou", {"Scout 500", 0.6, 64, false, false}}, {"cat_dolp", {"Dolphin", 0.85, 128, false, true}},
    {"cat_sc5", {"Scout 520", 0.7, 176, false, false}}, {"cat_trai", {"Trainer 300", 0.55, 160, false, false}},
    {"cat_exp", {"Explorer", 0.8, 144, true, false}},   {"cat_rang", {"Ranger", 1.0, 96, true, false}},
};

// The check-up: a light panel with a navy title band, sunk number boxes in index 59 and a
// well under each slider's track (32 x 192).
constexpr int32_t kCheckupWidth = 460;
constexpr int32_t kCheckupHeight = 430;
constexpr uint8_t kCheckupRamp = 48;
constexpr uint8_t kNumberFill = 59;
constexpr PixelRect kTitleBand{100, 32, 356, 70};
constexpr PixelRect kNumberBoxes[] = {
    {150, 90, 216, 105}, {342, 90, 390, 105}, {72, 112, 152, 127}, {186, 112, 270, 127}, {298, 112, 382, 127}};
constexpr int32_t kSliderLefts[] = {98, 214, 330};
constexpr int32_t kSliderTop = 132, kTrackWidth = 32, kTrackHeight = 192;

ControlImage CheckupPanel() {
  const StripColours body{kCheckupRamp + 13, kCheckupRamp + 15, kCheckupRamp + 8};
  std::vector<BoxPanel> panels{{kTitleBand, 80 + 3}};
  for (const PixelRect& box : kNumberBoxes) panels.push_back({box, kNumberFill});
  for (const int32_t left : kSliderLefts)
    panels.push_back({{left, kSliderTop, left + kTrackWidth, kSliderTop + kTrackHeight}, kCheckupRamp + 9});
  return DrawBoxImage(kCheckupWidth, kCheckupHeight, 12, body, panels);
}

}  // namespace

void AddCatalogImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back(DrawnImageStep("bmp/catalog.bmp", HeliPage));
  steps.push_back(DrawnImageStep("bmp/cataloge.bmp", UpgradesPage));
  for (const PictureStep& picture : kPictures) {
    const CatalogHeliLook look = picture.look;
    steps.push_back(DrawnImageStep(std::string("bmp/") + picture.file + ".bmp", [look] { return DrawCatalogHeliPicture(look); }));
  }
  for (int32_t page = 0; page <= kUpgradesPage; ++page)
    steps.push_back(DrawnImageStep(std::string("bmp/") + kTabStripFiles[page] + ".bmp", [page] { return TabStrip(page); }));
  steps.push_back(DrawnImageStep("bmp/cat_btn.bmp", CatalogButtons));
  steps.push_back(DrawnImageStep("bmp/stain.bmp", CoffeeStain));
  steps.push_back(DrawnImageStep("bmp/clip.bmp", PaperClip));
  steps.push_back(DrawnImageStep("bmp/checkup.bmp", CheckupPanel));
}
