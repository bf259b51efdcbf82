/*
 * Loads a named bitmap from the bitmap data path and returns an owned buffer, or null after
 * logging when the path is not found or the picture has no surface. A transparentIndex of -1 sets
 * no transparency.
 */
#include "screens/menus/MenuPicture.h"

#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"

CBackBuffer* LoadMenuPicture(const char* fileName, int32_t transparentIndex) {
  std::string path;
  if (gDataPaths.GetPathString(kDataBitmaps, 0, fileName, path)) {
    auto* picture = new CBackBuffer(path.c_str());
    if (picture->GetSurface()) {
      if (transparentIndex != -1) picture->SetTransparentColor(true, transparentIndex);
      return picture;
    }
    delete picture;
  }
  DebugPrintf("The picture \"%s\" could not be read.\n", fileName);
  return nullptr;
}
