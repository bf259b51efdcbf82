/*
 * Renders the career cities' video clips, two steps per playable city: a looping preview that
 * sways the default view, and a straight pass over the city's centre. Each step's WriteClip first
 * starts the world over that city through StartCity. It then draws every frame with the city view
 * from a pose worked out for that frame, and saves the frames through a VideoWriter in the game's
 * palette. StartCity keeps the last city it started in a static, so a city's preview and pass,
 * added one after the other, share one start.
 */
#include "dataset/CityClipSteps.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "Drovane/files/DataPaths.h"
#include "cityview/CityCamera.h"
#include "cityview/CityFrame.h"
#include "game/career/CareerTable.h"
#include "game/world/WorldCity.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldReset.h"
#include "game/world/ViewDepth.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/math/FixedPoint.h"
#include "platform/system/Process.h"
#include "videofiles/VideoWriter.h"

namespace {

// Each frame lasts a tenth of a second, so the 16-frame preview loops every 1.6 seconds and the
// 20-frame pass lasts 2 seconds.
constexpr uint32_t kFrameMicroseconds = 100000;
constexpr int32_t kClipViewDepth = 31;
// The preview sways this many degrees each way around the view toward the centre.
constexpr double kSwayDegrees = 25.0;
// The pass: its height above the ground, its pitch and its run either side of the centre.
constexpr int32_t kPassHeight = 260;
constexpr int32_t kPassPitch = 30;
constexpr int32_t kPassHalfLength = 700;
// Tile 64's west and north edges, in whole world units.
constexpr int32_t kCityCentreX = 64 * 64 - 8192;
constexpr int32_t kCityCentreZ = 8192 - 64 * 64;

// The world started on the data set being made, over one career city; a city already
// started stays.
bool StartCity(const std::string& dataFolder, int32_t city, std::string& error) {
  // A value of -1 means no world has started: the first start uses WorldInit and later ones use
  // WorldReset(1). A failure sets it back to -1, so the next call starts with WorldInit again.
  static int32_t started = -1;
  if (started == city) return true;
  const std::string root = platform::ToGamePath(dataFolder);
  gDataPaths.SetRoots(root, root);
  std::string path;
  // The city file is looked up in the career cities' folder under the name built from "city" and
  // the number.
  gDataPaths.GetPathString(kDataCareerCities, 0, MakeCareerFileName(kCareerCityFile, ("city" + std::to_string(city)).c_str()), path);
  SetWorldCity(path);
  const int32_t result = started < 0 ? WorldInit() : WorldReset(1);
  if (result != 1) {
    error = "the world could not start over " + path;
    started = -1;
    return false;
  }
  SetViewDepth(kClipViewDepth);
  started = city;
  return true;
}

CameraPose PreviewPose(int32_t frame) {
  CameraPose pose = CameraPoseOf(CityViewOptions{});
  // The phase makes one full turn over the preview's frames, so the frame after the last would
  // equal frame 0 and the clip loops. At frame 4, a quarter turn, the sine is 1 and the heading
  // gains 25 degrees.
  const double phase = 2.0 * std::numbers::pi * frame / kCityPreviewFrames;
  pose.heading += static_cast<int>(std::lround(kSwayDegrees * std::sin(phase)));
  return pose;
}

CameraPose PassPose(int32_t frame) {
  CityViewOptions options;
  // The run goes from +700 at frame 0 to 700 - 1400 * 19 / 19 = -700 at frame 19, so z moves from
  // 700 units before the centre to 700 past it. At frame 10 it is 700 - 14000 / 19 = 700 - 736 =
  // -36.
  const int32_t run = kPassHalfLength - 2 * kPassHalfLength * frame / (kCityPassFrames - 1);
  options.x = kCityCentreX;
  options.z = kCityCentreZ - run;
  options.height = kPassHeight;
  options.heading = 0;
  options.pitch = kPassPitch;
  return CameraPoseOf(options);
}

bool WriteClip(const std::string& outputPath, int32_t city, bool preview, std::string& error) {
  // The output lies two folders below the data set's root, as in smk/city0_s.smk, so two
  // parent_path calls give the root that StartCity reads the cities from.
  const std::filesystem::path dataFolder = std::filesystem::path(outputPath).parent_path().parent_path();
  if (!StartCity(dataFolder.string(), city, error)) return false;
  const int32_t width = preview ? kCityPreviewWidth : kCityPassWidth;
  const int32_t height = preview ? kCityPreviewHeight : kCityPassHeight;
  const int32_t frames = preview ? kCityPreviewFrames : kCityPassFrames;
  VideoWriter writer(width, height, kFrameMicroseconds);
  writer.SetPalette(GamePalette());
  for (int32_t frame = 0; frame < frames; ++frame)
    writer.AddFrame(DrawCityFrame(preview ? PreviewPose(frame) : PassPose(frame), width, height).pixels);
  return writer.Save(platform::ToGamePath(outputPath), error);
}

}  // namespace

void AddCityClipSteps(std::vector<DataSetStep>& steps) {
  // The first argument each step receives, the source folder, is ignored; the clip is drawn only
  // from the world started over the data set being made.
  for (int32_t city = 0; city < kCareerPlayableRows; ++city) {
    const std::string name = "city" + std::to_string(city);
    const std::string source = "cities/career/" + name + ".mv2 (drawn by the city view)";
    for (bool preview : {true, false}) {
      steps.push_back({"smk/" + name + (preview ? "_s.smk" : "_b.smk"), source,
                       [city, preview](const std::string&, const std::string& outputPath, std::string& error) {
                         return WriteClip(outputPath, city, preview, error);
                       }});
    }
  }
}
