#pragma once
#include <cstdint>

// P3PersonSimulateAll, once per game frame: on a simulation tick every awake pool person
// either falls asleep (an ambient person out of the viewer's range, checked on the ticks the
// sleep-check phase comes round to 0) or runs its tick; on those ticks passers-by are topped
// up, and every third tick the sound channels follow the viewer. Every frame, the ambient
// scan around the player's person starts the people of special buildings.
void SimulateAllPeople();

// The phases that space the checks over ticks: sleep checks 0..detail level A, sounds 0..2.
struct PeoplePhases {
  int16_t sleepCheck = 0;
  int16_t sound = 0;
};
extern PeoplePhases gPeoplePhases;
