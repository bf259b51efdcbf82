/*
 * Loads a panel picture from the bitmap data folder. It keeps the picture only when its surface
 * exists and is at least the size asked for; otherwise it logs the file and the size and returns
 * null.
 */
#include "screens/cockpit/PanelPicture.h"

#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"

bool PictureCovers(const CBackBuffer* picture, int32_t width, int32_t height) {
  // A null picture, or one without a surface, never covers.
  return picture && picture->GetSurface() && picture->mWidth >= width && picture->mHeight >= height;
}

std::unique_ptr<CBackBuffer> LoadPanelPicture(const char* fileName, int32_t minWidth, int32_t minHeight) {
  std::string path;
  gDataPaths.GetPathString(kDataBitmaps, 0, fileName, path);
  auto picture = std::make_unique<CBackBuffer>(path.c_str());
  // When this check fails, the loaded picture is freed as the pointer goes out of scope.
  if (PictureCovers(picture.get(), minWidth, minHeight)) return picture;
  DebugPrintf("The cockpit picture \"%s\" could not be read, or is smaller than %d x %d.\n", fileName,
              static_cast<int>(minWidth), static_cast<int>(minHeight));
  return nullptr;
}
