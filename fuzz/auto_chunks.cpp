// The autos' saved-game chunks ("AUTO", 70 of 836 bytes) read from arbitrary bytes of a
// record file into a hand-made city with every auto created. A refusal changes no auto; a
// load puts exactly the read records into the autos, which save them back byte for byte and
// drive on a few steps.
#include <memory>
#include <string>

#include "Drovane/files/RecordFile.h"
#include "TrafficFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AutoRecords& pristine = StartTrafficFuzzWorld();
  const std::string path = WriteFuzzFile("autos.sav", data, size);
  RecordFile file(path.c_str());
  if (file.OpenForRead() != 1) return 0;
  auto records = std::make_unique<AutoRecords>();
  std::string error;
  if (!ReadAutoChunks(file, *records, error)) {
    FuzzCheck(CollectAutoRecords() == pristine);
    return 0;
  }
  ApplyAutoRecords(*records);
  FuzzCheck(CollectAutoRecords() == *records);
  FuzzCheck(AutosLinkedOnce());
  RunTraffic(10);
  FuzzCheck(AutosLinkedOnce());
  return 0;
}
