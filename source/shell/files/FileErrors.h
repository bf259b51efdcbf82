#pragma once
#include <cstdint>

// The codes of every file failure of opening, saving and loading games; each has its
// message, string 350 + code.
enum FileError : int32_t {
  kFileErrorNone = 0,
  kFileErrorUnknown = 1,
  kFileErrorIncomplete = 2,
  kFileErrorCannotOpen = 3,
  kFileErrorCorrupt = 4,
  kFileErrorCityMissing = 5,
  kFileErrorWrongType = 6,
  kFileErrorWrite = 7,
  kFileErrorBadData = 8,
  kFileErrorCancelled = 9,
};

// The message's string id; a code outside 0..9 gets string 350's.
int32_t FileErrorStringId(int32_t code);
