/*
 * Draws people's figures into an 8-bit paletted picture with the game's body renderer, and
 * converts pictures to PNG. DrawFigure points the global gBodyRaster at the given picture before
 * each DrawBody call, so the renderer's target is the picture last set. DrawFigureSheet builds a
 * reference sheet with one row per body type, one cell per animation key, then eight cells of
 * facings. WriteFigurePng maps each pixel index through GamePalette to RGB.
 */
#include "peopleview/FigureView.h"

#include <array>

#include "X/Body/BodyLists.h"
#include "X/Body/BodyRaster.h"
#include "X/Body/DrawBody.h"
#include "X/Body/FaceTable.h"
#include "X/Objects/person/PersonDraw.h"
#include "imagefiles/GamePalette.h"
#include "imagefiles/PngFile.h"

namespace {

constexpr float kPi = 3.14159265f;
// The unscaled distance from the drawing point down to the soles; the sheet subtracts it, scaled,
// from the ground line so that feet rest on it.
constexpr float kSolesBelowPoint = 21.0f;

struct BodyFace {
  const char* name;
  int32_t face;
};

// The people's body types with their usual faces.
constexpr std::array<BodyFace, 18> kBodyFaces{{{"Blon", 7}, {"2blo", 5}, {"Woma", 5}, {"2wom", 7}, {"Chil", 4},
                                               {"5man", 8}, {"fatm", 6}, {"BLUE", 6}, {"SUIT", 9}, {"SHAD", 6},
                                               {"5.5m", 4}, {"2DOG", 6}, {"Medi", 3}, {"Fire", 2}, {"Kopp", 1},
                                               {"Badg", 4}, {"Agnt", 4}, {"Coww", 4}}};

constexpr std::array<const char*, 14> kSheetKeys{"NoMo", "1Wal", "1Run", "Tote", "FaCl", "Whoa", "2Gab",
                                                 "BowP", "HipH", "Thro", "Wave", "Hurt", "Carr", "Hand"};

// Packs the first four characters big-endian, first character highest.
uint32_t Code(const char* name) {
  return static_cast<uint32_t>(static_cast<uint8_t>(name[0])) << 24 | static_cast<uint32_t>(static_cast<uint8_t>(name[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(name[2])) << 8 | static_cast<uint8_t>(name[3]);
}

constexpr int32_t kCellWidth = 44;
constexpr int32_t kCellHeight = 64;
constexpr float kSheetDepth = 56.0f;
constexpr uint8_t kSheetBackground = 211;
constexpr uint8_t kGroundColour = 209;

}  // namespace

// Bodies not in the table get face 0.
int32_t DefaultFaceOf(uint32_t body) {
  for (const BodyFace& entry : kBodyFaces)
    if (Code(entry.name) == body) return entry.face;
  return 0;
}

// For example, depth 56 at full resolution gives 35 / 56 * 2 = 1.25.
float FigureScale(float depth, bool fullResolution) { return 35.0f / depth * (fullResolution ? 2.0f : 1.0f); }

bool DrawFigure(FigurePicture& picture, const FigurePose& pose, int32_t x, int32_t y) {
  bBody* body = FindBody(pose.body);
  const bPrivAnim* anim = GetPrivAnim(body, pose.key);
  if (!body || !anim) return false;
  // DrawBody draws through this global, so it must be set before the call.
  gBodyRaster = {picture.pixels.data(), picture.width, picture.width - 1, picture.height - 1, pose.fullResolution};
  body->SetFace(kFaceTable[static_cast<size_t>(DefaultFaceOf(pose.body))]);
  // Facings 0-7 turn in 45-degree steps from 1.5 pi; facing 2 gives 2 pi.
  const float angle2 = 1.5f * kPi + static_cast<float>(pose.facing) * kPi / 4.0f;
  // The parts the game draws at that depth.
  const int32_t detail = FigureDetailMask(static_cast<int32_t>(pose.depth));
  DrawBody(body, 0.0f, angle2, anim, pose.frame, x, y, FigureScale(pose.depth, pose.fullResolution), detail, 0);
  return true;
}

FigurePicture DrawFigureSheet() {
  // 14 key columns plus 8 facings make 22 cells, so the sheet is 968 by 1152 pixels for 18 bodies.
  const int32_t columns = static_cast<int32_t>(kSheetKeys.size()) + 8;
  FigurePicture sheet(columns * kCellWidth, static_cast<int32_t>(kBodyFaces.size()) * kCellHeight, kSheetBackground);
  const float scale = FigureScale(kSheetDepth, true);
  for (size_t row = 0; row < kBodyFaces.size(); ++row) {
    // The ground line lies one row below ground; in row 0, ground is 58 and the line is drawn at y
    // 59.
    const int32_t ground = static_cast<int32_t>(row + 1) * kCellHeight - 6;
    for (int32_t x = 0; x < sheet.width; ++x) sheet.pixels[static_cast<size_t>(ground + 1) * sheet.width + x] = kGroundColour;
    // At scale 1.25, 21 * 1.25 = 26.25 truncates to 26, so row 0 draws at y 32.
    const int32_t point = ground - static_cast<int32_t>(kSolesBelowPoint * scale);
    FigurePose pose{Code(kBodyFaces[row].name), 0, 0, 1, kSheetDepth, true};
    for (size_t column = 0; column < kSheetKeys.size(); ++column) {
      pose.key = Code(kSheetKeys[column]);
      const bPrivAnim* anim = GetPrivAnim(FindBody(pose.body), pose.key);
      // Uses the middle frame. A missing key gives frame 0, DrawFigure then returns false, and the
      // cell stays background.
      pose.frame = anim ? anim->FrameCount() / 2 : 0;
      DrawFigure(sheet, pose, static_cast<int32_t>(column) * kCellWidth + kCellWidth / 2, point);
    }
    // The facing cells all use the first frame of the "NoMo" animation.
    pose.key = Code("NoMo");
    pose.frame = 0;
    for (int32_t facing = 0; facing < 8; ++facing) {
      pose.facing = facing;
      DrawFigure(sheet, pose, static_cast<int32_t>(kSheetKeys.size() + facing) * kCellWidth + kCellWidth / 2, point);
    }
  }
  return sheet;
}

bool WriteFigurePng(const FigurePicture& picture, const std::string& path, std::string& message) {
  RgbImage image{picture.width, picture.height, {}};
  image.pixels.reserve(picture.pixels.size() * 3);
  for (uint8_t index : picture.pixels) {
    const platform::Rgb& colour = GamePalette()[index];
    image.pixels.insert(image.pixels.end(), {colour.red, colour.green, colour.blue});
  }
  return WritePng(path, image, message);
}
