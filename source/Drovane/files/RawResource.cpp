/*
 * Gives access to one resource by id. Load points straight into the shared program table without
 * copying. Copying another RawResource instead duplicates its bytes into mCopy, so the copy owns
 * them.
 */
#include "Drovane/files/RawResource.h"

#include "Drovane/files/ProgramResourceTable.h"

RawResource::RawResource(uint32_t id, bool loadNow) : mId(id) {
  if (loadNow) Load();
}

RawResource::RawResource(const RawResource& other) {
  CopyFrom(other);
}

RawResource& RawResource::operator=(const RawResource& other) {
  if (this != &other) {
    Release();
    CopyFrom(other);
  }
  return *this;
}

RawResource::~RawResource() {
  RawResource::Release();
}

void RawResource::CopyFrom(const RawResource& other) {
  mId = other.mId;
  // A source that was never loaded passes on only its id.
  if (!other.mData) return;
  mCopy.assign(other.mData, other.mData + other.mSize);
  mData = mCopy.data();
  mSize = other.mSize;
}

void RawResource::Release() {
  mId = 0;
  mData = nullptr;
  mSize = 0;
  mCopy.clear();
}

int RawResource::Load() {
  const std::vector<uint8_t>* found = FindProgramResource(mId);
  // Load drops any bytes that copying put into mCopy. The data then lives in the program table
  // until SetResourceFile clears it.
  mCopy.clear();
  mData = found ? found->data() : nullptr;
  mSize = found ? static_cast<uint32_t>(found->size()) : 0;
  return found != nullptr;
}
