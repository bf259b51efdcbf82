#include "dataset/OptionWindowImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "imagefiles/MessageBoxImages.h"

namespace {

constexpr int32_t kListingWidth = 510;
constexpr int32_t kListingHeight = 410;
constexpr int32_t kCorner = 12;
// The headings and the two columns (64, 116)-(446, 326) below them; the list fill index.
constexpr PixelRect kColumnsWell{64, 98, 446, 326};
constexpr uint8_t kListFill = 189;
// A deep blue body, so the gold title and the orange button captions read on it.
constexpr uint8_t kBlueRamp = 80;
constexpr StripColours kBody{kBlueRamp + 5, kBlueRamp + 10, kBlueRamp + 1};

}  // namespace

void AddOptionWindowImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back({"bmp/menu4.bmp", "(drawn in code)", [](const std::string&, const std::string& outputPath, std::string& error) {
                     return WriteControlImage(
                         DrawBoxImage(kListingWidth, kListingHeight, kCorner, kBody, {{kColumnsWell, kListFill}}), outputPath,
                         error);
                   }});
}
