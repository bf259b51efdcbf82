/*
 * Saves the current frame as an 8-bit PCX file. The frame comes from a provider function kept in a
 * function-local static, and CurrentFrame checks it. SaveScreenshot picks the first unused name,
 * and WriteScreenshotPcx encodes the pixels with the system palette and writes the file.
 */
#include "Drovane/graphics/Screenshot.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/graphics/PcxImage.h"
#include "platform/files/FileHandle.h"
#include "platform/display/SystemPalette.h"
#include "platform/files/WholeFile.h"

namespace {

ScreenshotFrameProvider& Provider() {
  static ScreenshotFrameProvider provider;
  return provider;
}

constexpr uint32_t kNumbers = 0x10000;

ScreenshotFrame CurrentFrame() {
  ScreenshotFrame frame = Provider() ? Provider()() : ScreenshotFrame{};
  // A frame whose pitch is smaller than its width would overlap its own rows, so it counts as no
  // frame.
  if (!frame.pixels || frame.width <= 0 || frame.height <= 0 || frame.pitch < frame.width) return {};
  return frame;
}

std::string ScreenshotName(uint32_t number) {
  char name[32];
  // %02u pads to two digits only: 7 gives "screen07.pcx" and 123 gives "screen123.pcx".
  std::snprintf(name, sizeof name, "screen%02u.pcx", number);
  return name;
}

}  // namespace

void SetScreenshotFrameProvider(ScreenshotFrameProvider provider) { Provider() = std::move(provider); }

int32_t WriteScreenshotPcx(const std::string& fileName) {
  const ScreenshotFrame frame = CurrentFrame();
  if (!frame.pixels) return 0;
  platform::PaletteEntry palette[256];
  platform::GetSystemPaletteEntries(0, 256, palette);
  const std::vector<uint8_t> file = EncodePcxImage(frame.pixels, frame.width, frame.height, frame.pitch, palette);
  if (!platform::SaveWholeFile(fileName, file.data(), file.size())) {
    DebugPrintf("The screenshot %s could not be written.", fileName.c_str());
    return 0;
  }
  return 1;
}

int32_t SaveScreenshot() {
  if (!CurrentFrame().pixels) return 0;
  // Up to 65536 names are tried. A write path that cannot be formed ends the search at once.
  for (uint32_t number = 0; number < kNumbers; ++number) {
    std::string path;
    if (!gDataPaths.GetWritePathString(ScreenshotName(number), path)) return 0;
    if (platform::NameExists(path)) continue;
    return WriteScreenshotPcx(path);
  }
  DebugPrintf("No screenshot name is free.");
  return 0;
}
