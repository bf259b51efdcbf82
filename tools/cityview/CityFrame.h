#pragma once
#include <cstdint>

#include "cityview/CityCamera.h"
#include "cityview/PictureFile.h"

// The started city drawn as the world draws it, from the pose, into a picture of that size
// that starts as the sky. The engine's render surface is left at that size.
Picture DrawCityFrame(const CameraPose& pose, int32_t width, int32_t height);
