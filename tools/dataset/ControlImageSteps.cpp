/*
 * Writes the toolkit's control bitmaps. WriteControlImage turns any ControlImage into BMP bytes in
 * the game's palette and saves them, and every step here ends in that call, whether it is one of
 * the named writers or a DrawnImageStep wrapper that other step lists also use.
 */
#include "dataset/ControlImageSteps.h"

#include <fstream>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/ControlImages.h"
#include "imagefiles/GamePalette.h"

bool WriteControlImage(const ControlImage& image, const std::string& outputPath, std::string& error) {
  const GamePaletteColours& palette = GamePalette();
  const std::vector<uint8_t> bytes =
      WriteBmp(image.width, image.height, image.pixels, std::vector<platform::Rgb>(palette.begin(), palette.end()));
  std::ofstream file(outputPath, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream's state is checked only after the write, so a file that cannot be opened and a
  // failed write both end in "cannot write" and the path.
  if (file.good()) return true;
  error = "cannot write " + outputPath;
  return false;
}

namespace {

bool WriteButton(const std::string&, const std::string& outputPath, std::string& error) {
  return WriteControlImage(ButtonImage(), outputPath, error);
}

bool WriteCheckupButton(const std::string&, const std::string& outputPath, std::string& error) {
  return WriteControlImage(CheckupButtonImage(), outputPath, error);
}

bool WriteCheck(const std::string&, const std::string& outputPath, std::string& error) {
  return WriteControlImage(CheckBoxImage(), outputPath, error);
}

bool WriteRadio(const std::string&, const std::string& outputPath, std::string& error) {
  return WriteControlImage(RadioButtonImage(), outputPath, error);
}

}  // namespace

void AddControlImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back({"bmp/button.bmp", "(drawn in code)", WriteButton});
  steps.push_back({"bmp/chkupbtn.bmp", "(drawn in code)", WriteCheckupButton});
  steps.push_back({"bmp/check.bmp", "(drawn in code)", WriteCheck});
  steps.push_back({"bmp/radio.bmp", "(drawn in code)", WriteRadio});
  steps.push_back(DrawnImageStep("bmp/sndbtn.bmp", StackedButtonImage));
  steps.push_back(DrawnImageStep("bmp/rendchk.bmp", CheckBoxBesideLabelImage));
}

DataSetStep DrawnImageStep(const std::string& file, std::function<ControlImage()> draw) {
  // The draw function is moved into the step and called each time the step runs, so the image is
  // drawn when it is written, not when the step is added.
  return {file, "(drawn in code)", [draw = std::move(draw)](const std::string&, const std::string& outputPath, std::string& error) {
            return WriteControlImage(draw(), outputPath, error);
          }};
}
