/*
 * Maps a file error code to its message string id, 350 plus the code; a code out of range gets
 * 350.
 */
#include "shell/FileErrors.h"

namespace {
constexpr int32_t kFirstFileErrorString = 350;
}  // namespace

int32_t FileErrorStringId(int32_t code) {
  if (code < kFileErrorNone || code > kFileErrorCancelled) return kFirstFileErrorString;
  return kFirstFileErrorString + code;
}
