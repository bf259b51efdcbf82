#pragma once
#include <cstdint>
#include <memory>

class CBackBuffer;

// A picture of the bitmap folder that a controls panel cuts its pieces from, keyed by the
// transparent index when it is not -1. Null, with a debug line, when the file does not load
// or is smaller than the pieces need: the panel then leaves those pieces out.
std::unique_ptr<CBackBuffer> LoadControlsPicture(const char* fileName, int32_t minWidth, int32_t minHeight,
                                                 int32_t transparentIndex);
