/*
 * Multiplies the system's page count by its page size, giving 0 when either is unknown or not
 * positive.
 */
#include "platform/system/PhysicalMemory.h"

#include <unistd.h>

namespace platform {

uint64_t TotalPhysicalMemory() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

}  // namespace platform
