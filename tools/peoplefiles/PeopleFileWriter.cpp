/*
 * Gathers typed, numbered resources in memory and lays them out as one big-endian resource file: a
 * header, the data block, then a map holding a type list, a reference list and a name list.
 * AddResource and AddArray only append to mResources. Build groups the resources by type, in order
 * of each type's first appearance, and keeps insertion order within a type. Build returns an empty
 * vector when any offset or the total size would overflow its field. Save writes Build's bytes and
 * fails on that empty result.
 */
#include "peoplefiles/PeopleFileWriter.h"

#include <algorithm>

#include "X/File/ResMap.h"
#include "peoplefiles/BigEndianWriter.h"
#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"

namespace {

// Each reference stores its data offset with U24, so the data block may hold at most this many
// bytes before a new entry starts.
constexpr uint32_t kLargestDataOffset = 0xFFFFFF;
// A type's reference list offset is written as a U16.
constexpr uint32_t kLargestListOffset = 0xFFFF;
// Name offsets share a U16 field with the 0xFFFF "no name" mark and are held to 15 bits.
constexpr uint32_t kLargestNameOffset = 0x7FFF;

// Packs the characters big-endian, first character highest; for example "BHAV" gives 0x42484156.
uint32_t TypeCode(const std::string& type) {
  uint32_t code = 0;
  for (char c : type) code = code << 8 | static_cast<uint8_t>(c);
  return code;
}

}  // namespace

// Only a type of exactly four characters fills all 32 bits of the code, so any other length is
// refused, as is any name over 255 characters.
bool PeopleFileWriter::AddResource(const std::string& type, int16_t id, const std::string& name,
                                   const std::vector<uint8_t>& bytes, uint8_t attributes) {
  if (type.size() != 4 || name.size() > 255) return false;
  mResources.push_back({TypeCode(type), id, name, attributes, bytes});
  return true;
}

// Lays out an 8-byte header (entry size, rows, columns and a zero word), then four zero bytes per
// row, then the entries; for example entry size 2, 3 rows and 4 columns give 8 + 12 + 24 = 44
// bytes.
std::vector<uint8_t> PeopleFileWriter::ArrayBytes(uint16_t entrySize, uint16_t rows, uint16_t columns,
                                                  const std::vector<uint8_t>& entries) {
  BigEndianWriter out;
  out.U16(entrySize);
  out.U16(rows);
  out.U16(columns);
  out.U16(0);
  out.Zeros(4u * rows);
  out.Bytes(entries);
  return out.Result();
}

bool PeopleFileWriter::AddArray(const std::string& type, int16_t id, const std::string& name, uint16_t entrySize,
                                uint16_t rows, uint16_t columns, const std::vector<uint8_t>& entries) {
  // Casting rows to size_t before multiplying keeps large products such as 65535 * 65535 from
  // overflowing int.
  if (entries.size() != static_cast<size_t>(rows) * columns * entrySize) return false;
  return AddResource(type, id, name, ArrayBytes(entrySize, rows, columns, entries));
}

// Returns the distinct types in order of first appearance; each result entry is the first
// occurrence of that type.
std::vector<uint32_t> PeopleFileWriter::Types() const {
  std::vector<uint32_t> types;
  for (const Resource& resource : mResources)
    if (std::find(types.begin(), types.end(), resource.type) == types.end()) types.push_back(resource.type);
  return types;
}

std::vector<uint8_t> PeopleFileWriter::Build() const {
  // The map must lie past the data, so a file holds at least one resource.
  if (mResources.empty()) return {};
  // Each pass of the outer loop writes one type's references together, which lets the type list
  // compute that type's offset from the number of references written before it.
  std::vector<uint32_t> types = Types();
  BigEndianWriter data;
  BigEndianWriter references;
  BigEndianWriter names;
  BigEndianWriter typeList;
  uint32_t referencesBefore = 0;
  for (uint32_t type : types) {
    uint32_t count = 0;
    for (const Resource& resource : mResources) {
      if (resource.type != type) continue;
      // Checked before the entry is written, so the new entry's own name and data offsets still
      // fit their fields.
      if (data.Size() > kLargestDataOffset || names.Size() > kLargestNameOffset) return {};
      references.U16(static_cast<uint16_t>(resource.id));
      // 0xFFFF marks a nameless resource; otherwise the value is the name's offset within the name
      // list.
      references.U16(resource.name.empty() ? 0xFFFF : static_cast<uint16_t>(names.Size()));
      references.U8(resource.attributes);
      references.U24(data.Size());
      references.U32(0);
      if (!resource.name.empty()) names.PString(resource.name);
      // Each resource's data starts with its four-byte length, and the reference points at that
      // length.
      data.U32(static_cast<uint32_t>(resource.bytes.size()));
      data.Bytes(resource.bytes);
      ++count;
    }
    // The offset is counted from the type count word: 2 bytes, then every type entry, then the
    // earlier types' references. With the 8-byte type entries and 12-byte references written here,
    // two types and 3 earlier references give 2 + 16 + 36 = 54.
    uint32_t listOffset = 2 + kResTypeEntrySize * static_cast<uint32_t>(types.size()) + kResReferenceSize * referencesBefore;
    if (listOffset > kLargestListOffset) return {};
    typeList.U32(type);
    // Stored as count minus one; count is at least 1 because every entry in types came from some
    // resource.
    typeList.U16(static_cast<uint16_t>(count - 1));
    typeList.U16(static_cast<uint16_t>(listOffset));
    referencesBefore += count;
  }
  // The map starts directly after the data block.
  uint32_t mapOffset = kResDataOffset + data.Size();
  uint32_t mapLength = kResMapBytesStart + typeList.Size() + references.Size() + names.Size();
  // The whole file, data and map together, must stay below kResFileLimit.
  if (mapOffset + mapLength >= kResFileLimit) return {};

  BigEndianWriter header;
  header.U32(kResDataOffset);
  header.U32(mapOffset);
  header.U32(data.Size());
  header.U32(mapLength);

  BigEndianWriter file;
  file.Bytes(header.Result());
  // Pads the header out to kResDataOffset, where the data block starts.
  file.Zeros(kResDataOffset - header.Size());
  file.Bytes(data.Result());
  // The map begins with a copy of the file header.
  file.Bytes(header.Result());
  file.U32(0);  // next map
  file.U16(0);  // file reference
  file.U16(0);  // attributes
  file.U16(static_cast<uint16_t>(kResMapHeaderSize));
  // The name list offset, counted from the map start, comes after the type list and references.
  file.U16(static_cast<uint16_t>(kResMapBytesStart + typeList.Size() + references.Size()));
  // Type count minus one; types cannot be empty because Build has already returned for an empty
  // mResources.
  file.U16(static_cast<uint16_t>(types.size() - 1));
  file.Bytes(typeList.Result());
  file.Bytes(references.Result());
  file.Bytes(names.Result());
  return file.Result();
}

bool PeopleFileWriter::Save(const std::string& gamePath) const {
  std::vector<uint8_t> bytes = Build();
  // An empty result from Build means a failed build, so nothing is written.
  return !bytes.empty() && platform::SaveWholeFile(gamePath, bytes.data(), bytes.size(),
                                                     platform::kPermissionReadableByAll);
}
