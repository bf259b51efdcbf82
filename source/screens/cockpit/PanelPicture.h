#pragma once
#include <cstdint>
#include <memory>

class CBackBuffer;

// A picture of the bitmap folder that a cockpit panel cuts its pieces from. Null, with a
// debug line, when the file does not load or is smaller than the pieces need: the panel
// then leaves those pieces out.
std::unique_ptr<CBackBuffer> LoadPanelPicture(const char* fileName, int32_t minWidth, int32_t minHeight);

// Whether a window's picture has at least that size.
bool PictureCovers(const CBackBuffer* picture, int32_t width, int32_t height);
