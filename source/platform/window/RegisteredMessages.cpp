/*
 * Hands out registered message ids. Names are lower-cased and looked up in a mutex-guarded map.
 */
#include "platform/window/RegisteredMessages.h"

#include <map>
#include <mutex>

#include "platform/files/FilePath.h"
#include "platform/window/WindowMessages.h"

namespace platform {
namespace {

std::mutex gMessagesMutex;
std::map<std::string, uint32_t> gMessages;  // by lower-case name

}  // namespace

uint32_t RegisterWindowMessage(const std::string& name) {
  if (name.empty()) return 0;
  std::string key = name;
  for (char& c : key) c = ToLowerAscii(c);
  std::lock_guard lock(gMessagesMutex);
  auto found = gMessages.find(key);
  if (found != gMessages.end()) return found->second;
  // The map never shrinks, so a new name takes the next id: the third new name gets
  // kFirstRegisteredMessage + 2.
  uint32_t id = kFirstRegisteredMessage + static_cast<uint32_t>(gMessages.size());
  if (id > kLastRegisteredMessage) return 0;
  gMessages.emplace(key, id);
  return id;
}

}  // namespace platform
