#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The system's version word as the game reads it: major version in the low byte, minor
// version in the next, the top bit set only for the old 16-bit based systems. This system
// reports itself as version 4.0 of the 32-bit line, the newest the game tells apart.
uint32_t GetVersion();

// The system the game runs on, as the system report names it: "Linux 6.1.0, x86_64" (the
// kernel's name, its release's leading version numbers and the machine); empty when the
// system does not say.
std::string SystemDescription();
// The same from the three names the system gives.
std::string DescribeSystem(std::string_view name, std::string_view release, std::string_view machine);

}  // namespace platform
