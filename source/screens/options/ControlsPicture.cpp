/*
 * Loads a bitmap from the bitmaps data folder and returns it only when it has a surface and meets
 * both minimum sizes. Otherwise it logs the file name and sizes and returns null. A transparent
 * index of -1 leaves the colour key unset.
 */
#include "screens/options/ControlsPicture.h"

#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"

std::unique_ptr<CBackBuffer> LoadControlsPicture(const char* fileName, int32_t minWidth, int32_t minHeight,
                                                 int32_t transparentIndex) {
  std::string path;
  gDataPaths.GetPathString(kDataBitmaps, 0, fileName, path);
  auto picture = std::make_unique<CBackBuffer>(path.c_str());
  // Both minimums must be met. For example, a 150 x 23 strip fails a 156 x 23 minimum.
  if (!picture->GetSurface() || picture->mWidth < minWidth || picture->mHeight < minHeight) {
    DebugPrintf("The controls picture \"%s\" could not be read, or is smaller than %d x %d.\n", fileName,
                static_cast<int>(minWidth), static_cast<int>(minHeight));
    return nullptr;
  }
  if (transparentIndex != -1) picture->SetTransparentColor(true, transparentIndex);
  return picture;
}
