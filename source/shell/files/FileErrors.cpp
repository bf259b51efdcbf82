#include "shell/files/FileErrors.h"

#include "StringIds.h"

// The errors' strings run by error code from no error's.
int32_t FileErrorStringId(int32_t code) {
  const auto first = static_cast<int32_t>(kStringFileErrorNone);
  if (code < kFileErrorNone || code > kFileErrorCancelled) return first;
  return first + code;
}
