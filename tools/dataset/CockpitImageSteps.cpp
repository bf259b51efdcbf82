#include "dataset/CockpitImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "imagefiles/CompassImages.h"
#include "imagefiles/DashboardImages.h"

namespace {

struct CockpitPicture {
  const char* file;
  ControlImage (*draw)();
};

constexpr CockpitPicture kPictures[] = {
    {"bmp/dash6.bmp", DashboardPanelImage},    {"bmp/damage.bmp", DamageLampsImage},
    {"bmp/fuelcolr.bmp", FuelLampImage},       {"bmp/managge.bmp", PointsCellsImage},
    {"bmp/altnumbr.bmp", AltitudeDigitsImage}, {"bmp/bootsqur.bmp", SpotlightGridImage},
    {"bmp/boot.bmp", SpotlightMarkImage},      {"bmp/dash4.bmp", CompassPanelImage},
    {"bmp/compass1.bmp", CompassStripImage},
};

}  // namespace

void AddCockpitImageSteps(std::vector<DataSetStep>& steps) {
  for (const CockpitPicture& picture : kPictures) {
    steps.push_back({picture.file, "(drawn in code)",
                     [draw = picture.draw](const std::string&, const std::string& outputPath, std::string& error) {
                       return WriteControlImage(draw(), outputPath, error);
                     }});
  }
}
