#pragma once
#include <cstdint>

class CBackBuffer;

// A picture of the bitmap folder the menus compose from, with its colour key (-1 none);
// null, with a debug line, when it is missing or unreadable.
CBackBuffer* LoadMenuPicture(const char* fileName, int32_t transparentIndex);
