/*
 * Adds the hangar's steps: two panorama steps made from 106-hangar.hspt, and eight images drawn
 * from no source. Both panorama steps go through ReadHangarRegions. Their check reads and parses
 * the same file the writer uses, and fails with the same message, but draws nothing.
 */
#include "dataset/HangarImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "dataset/HangarPanorama.h"
#include "hotspots/HotSpotText.h"
#include "imagefiles/HangarImages.h"
#include "imagefiles/LogbookImages.h"
#include "platform/files/WholeFile.h"
#include "platform/system/Process.h"

namespace {

constexpr const char* kHotSpotSource = "resources/106-hangar.hspt";

bool ReadHangarRegions(const std::string& sourceFolder, std::vector<HotSpot>& regions, std::string& error) {
  std::string text;
  // The path is joined with '/' and converted for the system by ToGamePath only when it is read;
  // the error message keeps the joined form.
  const std::string path = sourceFolder + "/" + kHotSpotSource;
  if (!platform::ReadWholeFile(platform::ToGamePath(path), text)) {
    error = "cannot read " + path;
    return false;
  }
  // Parse errors are left in error by ParseHotSpotText, which is given the relative source name
  // rather than the full path.
  return ParseHotSpotText(text, kHotSpotSource, regions, error);
}

DataSetStep PanoramaStep(const char* file, bool day) {
  return {file, kHotSpotSource,
          [day](const std::string& sourceFolder, const std::string& outputPath, std::string& error) {
            std::vector<HotSpot> regions;
            // && stops at a failed read, so no image is drawn or written when the regions cannot
            // be parsed.
            return ReadHangarRegions(sourceFolder, regions, error) &&
                   WriteControlImage(HangarPanoramaImage(regions, day), outputPath, error);
          },
          [](const std::string& sourceFolder, std::string& error) {
            std::vector<HotSpot> regions;
            return ReadHangarRegions(sourceFolder, regions, error);
          }};
}

}  // namespace

void AddHangarImageSteps(std::vector<DataSetStep>& steps) {
  // Day comes first, then night, and each step reads and parses the source again.
  steps.push_back(PanoramaStep("bmp/dhangar.bmp", true));
  steps.push_back(PanoramaStep("bmp/nhangar.bmp", false));
  steps.push_back(DrawnImageStep("bmp/hdaybutn.bmp", [] { return HangarButtonImage(true); }));
  steps.push_back(DrawnImageStep("bmp/hnitbutn.bmp", [] { return HangarButtonImage(false); }));
  steps.push_back(DrawnImageStep("bmp/mssnlog.bmp", MissionLogImage));
  steps.push_back(DrawnImageStep("bmp/msnlog_b.bmp", MissionLogStripImage));
  steps.push_back(DrawnImageStep("bmp/msnlog_s.bmp", MissionLogScrollImage));
  steps.push_back(DrawnImageStep("bmp/mssn_btn.bmp", MissionLogButtonImage));
  steps.push_back(DrawnImageStep("bmp/invntory.bmp", InventoryFormImage));
  steps.push_back(DrawnImageStep("bmp/invnchk.bmp", InventoryTickImage));
}
