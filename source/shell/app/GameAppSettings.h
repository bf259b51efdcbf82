#pragma once
#include <array>
#include <cstdint>

#include "Drovane/files/PrefsFile.h"

// What the player chose and the game keeps: the preferences file and when it is written
// back, the game options, the language and the command line's display switches.
struct GameAppSettings {
  PrefsFile mPrefs;
  // When the preferences are written back at the end.
  enum class PrefsSaving { kNotRead, kAlways, kWhenChanged, kNever };
  PrefsSaving mPrefsSaving = PrefsSaving::kNotRead;
  uint64_t mPrefsChangesAtLoad = 0;
  // Game options; the first two are the engine's object and terrain textures.
  std::array<int32_t, 4> mOptionWords{1, 1, 1, 1};
  // The configured language: the locale's at start-up, or the one the command line names.
  int32_t mLanguage = 1;
  int32_t mDebugConsoleSwitch = 0;
  int32_t mWindowedSwitch = 0;
};
