#pragma once
#include <cstdint>

// The helicopter's megaphone: four announcements, 0 "Pull over", 1 "Clear the area",
// 2 "Fire alert" and 3 "???".

constexpr int32_t kMegaphoneSound = 12;  // the effect slot the announcement is loaded into
constexpr int32_t kMegaphoneReach = 2;  // cells around the helicopter's that hear it

// With the megaphone owned and the player flying a helicopter: loads the announcement's sound
// into the megaphone's effect slot and plays it once at the helicopter, then tells every car
// and person within two cells: cars are hailed by "Pull over" and released by "Clear the
// area"; people take "Clear the area" as hitter type 2, the others as type 1. A message
// outside 0..3 does nothing.
void MegaphoneAnnounce(int32_t message);
// The sound file an announcement plays ("mevac.wav" serves both "Pull over" and "Fire
// alert"); null outside 0..3.
const char* MegaphoneSoundFile(int32_t message);
