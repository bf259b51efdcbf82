/*
 * Keeps the records in a vector that each lookup searches from the front, so records stay in the
 * order they were first stored. SetRecord copies the caller's bytes and raises the change counter
 * on every call, even when the new bytes equal the old ones.
 */
#include "Drovane/files/PrefsStore.h"

#include <algorithm>
#include <utility>

const PrefsRecord* PrefsStore::Find(uint32_t id) const {
  auto found = std::find_if(mRecords.begin(), mRecords.end(),
                            [id](const PrefsRecord& record) { return record.id == id; });
  return found == mRecords.end() ? nullptr : &*found;
}

PrefsRecord* PrefsStore::Find(uint32_t id) {
  // The non-const Find reuses the const search; the cast only removes the const that std::as_const
  // added for this call.
  return const_cast<PrefsRecord*>(std::as_const(*this).Find(id));
}

const void* PrefsStore::GetData(uint32_t id) const {
  const PrefsRecord* record = Find(id);
  return record ? record->data.data() : nullptr;
}

uint32_t PrefsStore::GetSize(uint32_t id) const {
  const PrefsRecord* record = Find(id);
  return record ? static_cast<uint32_t>(record->data.size()) : 0;
}

void PrefsStore::SetRecord(uint32_t id, const void* data, uint32_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  // A null data pointer stores an empty record whatever size says: SetRecord(5, nullptr, 12)
  // leaves record 5 with 0 bytes.
  std::vector<uint8_t> copy(bytes, bytes + (data ? size : 0));
  // The change is counted before the replace-or-append choice, so both paths count exactly once.
  ++mChanges;
  if (PrefsRecord* record = Find(id)) {
    record->data = std::move(copy);
    return;
  }
  mRecords.push_back({id, std::move(copy)});
}
