/*
 * Adds one step per cockpit picture. A table pairs each bitmap's path with a function that draws
 * it, and each step writes that function's image in the game's palette through WriteControlImage.
 */
#include "dataset/CockpitImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "imagefiles/CompassImages.h"
#include "imagefiles/DashboardImages.h"
#include "imagefiles/EquipmentPanelImages.h"
#include "imagefiles/PassengerSeatImages.h"
#include "imagefiles/PopupMenuImages.h"
#include "imagefiles/RadarPanelImages.h"

namespace {

struct CockpitPicture {
  const char* file;
  ControlImage (*draw)();
};

// Lambdas without captures convert to the plain function pointer, which lets the four equipment
// panels share EquipmentPanelImage with their indices 0 to 3 built in.
constexpr CockpitPicture kPictures[] = {
    {"bmp/dash6.bmp", DashboardPanelImage},    {"bmp/damage.bmp", DamageLampsImage},
    {"bmp/fuelcolr.bmp", FuelLampImage},       {"bmp/managge.bmp", PointsCellsImage},
    {"bmp/altnumbr.bmp", AltitudeDigitsImage}, {"bmp/bootsqur.bmp", SpotlightGridImage},
    {"bmp/boot.bmp", SpotlightMarkImage},      {"bmp/dash4.bmp", CompassPanelImage},
    {"bmp/compass1.bmp", CompassStripImage},  {"bmp/seatwin2.bmp", SeatPanelImage},
    {"bmp/people1.bmp", PeopleFiguresImage},   {"bmp/dash5.bmp", RadarPanelImage},
    {"bmp/mapbttn.bmp", MapButtonsImage},      {"bmp/flap0.bmp", [] { return EquipmentPanelImage(0); }},
    {"bmp/flap1.bmp", [] { return EquipmentPanelImage(1); }},
    {"bmp/flap2.bmp", [] { return EquipmentPanelImage(2); }},
    {"bmp/flap3.bmp", [] { return EquipmentPanelImage(3); }},
    {"bmp/flapbtn0.bmp", BucketFacesImage},    {"bmp/flapbtn1.bmp", TriggerFacesImage},
    {"bmp/flapbtn2.bmp", WinchFacesImage},     {"bmp/watergge.bmp", WaterCellsImage},
    {"bmp/pb1_20.bmp", MenuTilesImage},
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
