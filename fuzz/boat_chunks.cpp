// The boats' saved-game chunks ("BOAT", three of 227 bytes) read from arbitrary
// bytes of a record file into a hand-made city with the vehicles made and placed. A refusal
// changes nothing; a load puts exactly the read records into the vehicles, which save them
// back byte for byte and run on a few steps.
#include "OffroadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzOffroadChunks(0, data, size);
  return 0;
}
