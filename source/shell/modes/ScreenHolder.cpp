/*
 * Keeps a screen holder's host, root window, screen window and 256-entry palette. The protected
 * loaders fill the palette and mark it present; ApplyPalette hands it to the screen buffer and to
 * the global game palette.
 */
#include "shell/modes/ScreenHolder.h"

#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/graphics/DrovanePalette.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/toolkit/GraphicWindow.h"

void ScreenHolder::Attach(ScreenHost* host, ContainerWindow* root) {
  mpHost = host;
  mpRoot = root;
}

void ScreenHolder::Destroy() {
  // mpWindow is cleared before Close, so the holder no longer refers to the closed window and a
  // second Destroy does nothing.
  if (!mpWindow) return;
  GraphicWindow* window = mpWindow;
  mpWindow = nullptr;
  window->Close();
}

void ScreenHolder::ApplyPalette(ScreenBuffer* screen) {
  if (!mHasPalette) return;
  if (screen) screen->UsePalette(mPalette.data());
  // The game palette points at this holder's own array, marked as not owned; the entries stay
  // valid only while the holder lives, and a later load changes them in place.
  gGamePalette.mpEntries = mPalette.data();
  gGamePalette.mCount = static_cast<int32_t>(mPalette.size());
  gGamePalette.mOwnsEntries = 0;
}

bool ScreenHolder::LoadBitmapColours(const char* fileName) {
  std::string path;
  Palette colours{};
  // The colours are read into a local first, so a failed path lookup or a non-zero reader result
  // leaves mPalette as it was.
  if (!gDataPaths.GetPathString(kDataBitmaps, 0, fileName, path) || LoadBitmapPalette(path.c_str(), colours.data()) != 0) {
    DebugPrintf("The screen's palette \"%s\" could not be read.\n", fileName);
    return false;
  }
  mPalette = colours;
  mHasPalette = true;
  return true;
}

void ScreenHolder::SetColoursFromTriples(const uint8_t* triples) {
  // Triple i fills entry i, for all 256: (255, 128, 0) gives 0x00FF8000.
  for (size_t i = 0; i < mPalette.size(); ++i) {
    const uint8_t* rgb = triples + 3 * i;
    mPalette[i] = uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
  }
  mHasPalette = true;
}

void ScreenHolder::SetColours(const Palette& colours) {
  mPalette = colours;
  mHasPalette = true;
}

bool ScreenHolder::RefuseColours(const char* screenName) {
  DebugPrintf("The %s's palette could not be read.\n", screenName);
  return false;
}
