/*
 * Adds one data-set step per menu picture, taken from a table that pairs each output bitmap with
 * the function that draws it. When run, a step ignores the source folder, draws its picture and
 * writes it to the output path.
 */
#include "dataset/MenuImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "imagefiles/MenuImages.h"

namespace {

struct MenuPicture {
  const char* file;
  ControlImage (*draw)();
};

// The table's order is the order in which the steps are added.
constexpr MenuPicture kPictures[] = {
    {"bmp/main1.bmp", MainMenuImage},       {"bmp/main2.bmp", GameNameImage},
    {"bmp/main3.bmp", MainMenuCornerImage}, {"bmp/main4.bmp", MainMenuRightIcons},
    {"bmp/main5.bmp", MainMenuLeftIcons},   {"bmp/playmenu.bmp", PlayMenuImage},
    {"bmp/play_b.bmp", PlayMenuRail},       {"bmp/play1.bmp", PlayMenuMarker},
    {"bmp/career.bmp", CareerImage},        {"bmp/carsel.bmp", CareerFramesImage},
    {"bmp/buttonc.bmp", CareerButtonImage},
};

}  // namespace

void AddMenuImageSteps(std::vector<DataSetStep>& steps) {
  for (const MenuPicture& picture : kPictures) {
    // The draw function is captured by value, so each step keeps its own picture after the loop
    // moves on.
    steps.push_back({picture.file, "(drawn in code)",
                     [draw = picture.draw](const std::string&, const std::string& outputPath, std::string& error) {
                       return WriteControlImage(draw(), outputPath, error);
                     }});
  }
}
