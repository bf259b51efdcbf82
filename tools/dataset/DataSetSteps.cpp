/*
 * Builds, once, the ordered list of every data set step. It starts with a few fixed steps written
 * inline, then appends the sound steps and the steps each Add function supplies, the two people
 * files, the remaining image steps, and the city clip steps last. DataSetSteps keeps the result in
 * a function-local static, so AllSteps runs on the first call only and every later call returns
 * the same vector.
 */
#include "dataset/DataSetStep.h"

#include "dataset/CatalogImageSteps.h"
#include "dataset/CityClipSteps.h"
#include "dataset/CitySteps.h"
#include "dataset/CockpitImageSteps.h"
#include "dataset/ControlImageSteps.h"
#include "dataset/ControlsDialogImageSteps.h"
#include "dataset/HourglassClip.h"
#include "dataset/IntroStep.h"
#include "dataset/JoystickImageSteps.h"
#include "dataset/FileDialogImageStep.h"
#include "dataset/HangarImageSteps.h"
#include "dataset/MenuImageSteps.h"
#include "dataset/MenuSkyClip.h"
#include "dataset/MessageBoxImageSteps.h"
#include "dataset/MoneyGaugeFont.h"
#include "dataset/ObjectSetSteps.h"
#include "dataset/OptionWindowImageSteps.h"
#include "dataset/RadioSteps.h"
#include "dataset/ScrollImageSteps.h"
#include "dataset/SkyImageSteps.h"
#include "dataset/SoundFileSteps.h"
#include "dataset/StringTableStep.h"
#include "dataset/TuningFileStep.h"
#include "peoplefiles/FigureCompiler.h"
#include "peoplefiles/TreeCompiler.h"

namespace {

// The order of the pushes is the run order that DataSetSteps promises, so where a step is appended
// decides when its file is made.
std::vector<DataSetStep> AllSteps() {
  std::vector<DataSetStep> steps = {
      {"strings.tbl", "strings.txt", WriteStringTableStep, CheckStringTableStep},
      {"tweak/pel3d.twk", "tuning/*.twk", WriteTuningFileStep, CheckTuningFileStep},
      {"smk/intro.smk", "(drawn in code)", WriteIntroStep},
      {"smk/hourglass.smk", "(drawn in code)", WriteHourglassStep},
      {"smk/menusky.smk", "(drawn in code)", WriteMenuSkyStep},
      {"fonts/moneygge.bmp", "(drawn in code with the text service)", WriteMoneyGaugeImageStep},
      {"fonts/moneygge.def", "(drawn in code with the text service)", WriteMoneyGaugeDescriptionStep},
  };
  // Each sound step is moved onto the end, in the order SoundFileSteps yields them.
  for (DataSetStep& sound : SoundFileSteps()) steps.push_back(std::move(sound));
  AddRadioSteps(steps);
  AddControlImageSteps(steps);
  AddObjectSetSteps(steps);
  AddCitySteps(steps);
  AddMessageBoxImageSteps(steps);
  AddOptionWindowImageSteps(steps);
  AddControlsDialogImageSteps(steps);
  AddJoystickImageSteps(steps);
  AddFileDialogImageSteps(steps);
  // The check builds the whole file in memory and throws it away, taking a non-empty result as
  // success, so a bad people source is refused before any file is written.
  steps.push_back({"X/PrivAnim.df", "people/skeletons.txt, bodies.txt, animations.txt", WritePrivAnimFile,
                   [](const std::string& source, std::string& error) { return !BuildPrivAnimFile(source, error).empty(); }});
  steps.push_back({"X/People.df", "people/trees/*.tree", WritePeopleFile,
                   [](const std::string& source, std::string& error) { return !BuildPeopleFile(source, error).empty(); }});
  AddScrollImageSteps(steps);
  AddSkyImageSteps(steps);
  AddCockpitImageSteps(steps);
  AddMenuImageSteps(steps);
  AddCatalogImageSteps(steps);
  AddHangarImageSteps(steps);
  // Last: the city view starts the world from the files made above.
  AddCityClipSteps(steps);
  return steps;
}

}  // namespace

const std::vector<DataSetStep>& DataSetSteps() {
  // A function-local static is initialised on the first call only, and thread-safely; the
  // reference returned stays valid for the rest of the program.
  static const std::vector<DataSetStep> steps = AllSteps();
  return steps;
}
