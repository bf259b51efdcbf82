// The record-file reader and the preferences file on arbitrary bytes.
#include <cstdint>
#include <vector>

#include "Drovane/files/PrefsFile.h"
#include "Drovane/files/RecordFile.h"
#include "FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = WriteFuzzFile("input.rec", data, size);

  RecordFile file(path.c_str());
  file.GetCreator();
  if (file.OpenForRead()) {
    file.IsComplete();
    // Every read below is bounded by this 64-byte buffer, so longer chunks are read only in part,
    // and one record read gets just 4 bytes.
    std::vector<uint8_t> buffer(64);
    // The first chunk is read before NextChunk is ever called, and the loop ends when NextChunk
    // returns false.
    for (bool more = true; more; more = file.NextChunk()) {
      file.ReadChunkData(buffer.data(), buffer.size());
      file.ReadChunkRecord(buffer.data(), buffer.size());
      file.ReadChunkRecord(buffer.data(), 4);
    }
    file.FindChunk(FourCC("HELI"));
    ReadTaggedChunk(file, FourCC("MSSN"), buffer.data(), buffer.size());
    file.GoToChunk(3);
    file.PreviousChunk();
    file.CountChunks();
    file.Close();
  }

  PrefsFile prefs;
  // The same bytes are loaded again as a preferences file, and each record's data is fetched by
  // its id.
  prefs.Load(path);
  for (const PrefsRecord& record : prefs.Records()) prefs.GetData(record.id);
  return 0;
}
