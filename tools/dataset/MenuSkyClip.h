#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The main menu's background, "smk\menusky.smk": clouds drifting across a blue sky, the
// last frame leading into the first, with a quiet wind as its sound.
constexpr int32_t kMenuSkyWidth = 640;
constexpr int32_t kMenuSkyHeight = 480;
constexpr int32_t kMenuSkyFrames = 20;
constexpr uint32_t kMenuSkyFrameMicroseconds = 100000;

// kMenuSkyWidth * kMenuSkyHeight palette indexes of frame (0 to kMenuSkyFrames - 1).
std::vector<uint8_t> DrawMenuSkyFrame(int32_t frame);

bool WriteMenuSkyStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error);
