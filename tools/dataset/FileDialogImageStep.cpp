#include "dataset/FileDialogImageStep.h"

#include "dataset/ControlImageSteps.h"
#include "imagefiles/MessageBoxImages.h"

namespace {

constexpr int32_t kDialogWidth = 440;
constexpr int32_t kDialogHeight = 340;
constexpr int32_t kDialogCorner = 12;
// The wells around the dialog window's places: the title and folder rows, the list, the
// name field.
constexpr PixelRect kHeaderWell{16, 8, 424, 60};
constexpr PixelRect kListWell{18, 64, 312, 268};
constexpr PixelRect kNameWell{18, 271, 312, 297};
constexpr int32_t kFilterWidth = 290;
constexpr int32_t kFilterHeight = 28;
// The default look's grey ramp, and the cream under dark text.
constexpr uint8_t kGreyRamp = 48;
constexpr uint8_t kCream = 21;
constexpr uint8_t kWhite = 255;

ControlImage DialogImage() {
  constexpr uint8_t face = kGreyRamp + 8;
  const StripColours body{face, face + 5, face - 5};
  return DrawBoxImage(kDialogWidth, kDialogHeight, kDialogCorner, body,
                      {{kHeaderWell, kCream}, {kListWell, kWhite}, {kNameWell, kCream}});
}

ControlImage FilterButtonImage() {
  const auto shade = [](int32_t step) { return static_cast<uint8_t>(kGreyRamp + step); };
  // The shaded edges light enough under the black caption.
  const StripColours raised{shade(11), shade(15), shade(7)};
  const StripColours greyed{shade(7), shade(10), shade(4)};
  return {3 * kFilterWidth, kFilterHeight,
          DrawControlStrip(kFilterWidth, kFilterHeight, ControlShape::kBox, {{greyed}, {raised}, {raised, true}})};
}

}  // namespace

void AddFileDialogImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back({"bmp/filedlg.bmp", "(drawn in code)",
                   [](const std::string&, const std::string& outputPath, std::string& error) {
                     return WriteControlImage(DialogImage(), outputPath, error);
                   }});
  steps.push_back({"bmp/filedlgb.bmp", "(drawn in code)",
                   [](const std::string&, const std::string& outputPath, std::string& error) {
                     return WriteControlImage(FilterButtonImage(), outputPath, error);
                   }});
}
