#pragma once
#include <cstdint>

#include "game/missions/MissionTable.h"

class Auto;

// Starting, ending and selecting missions, and what the rest of the game asks of them.

// Starts a mission of exactly these type bits, trying its starter at each grid position the
// source gives (at most `tries`); the first accepting position wins. The mission's id, or -1
// when no slot is free, the type has no starter, or no position accepted (its slot is freed).
// `nextPosition` fills x and y, and its context is passed back.
using MissionPositionSource = void (*)(void* context, int32_t& x, int32_t& y);
int32_t StartMissionTrying(uint32_t typeBits, MissionPositionSource nextPosition, void* context, int32_t tries);
// Starts a mission at one tile (0..255 each): a fire at a plane's crash site.
int32_t StartMission(uint32_t typeBits, int32_t x, int32_t y);
// Starts a mission at the first tile that takes it, looking ring by ring outward from the
// given one across a few dozen tiles; the id, or -1 when none took it.
int32_t StartMissionNear(uint32_t typeBits, int32_t tileX, int32_t tileY);
// Starts a mission at a vehicle at once: a traffic jam behind an auto ("Started Directly").
int32_t StartMissionDirect(uint32_t typeBits, Auto& vehicle);

// The bonus of a finished mission: its line, its sound, points and money paid.
void MissionEndBonus(const MissionRec& mission);
// Ends the mission in the slot with its bonus, frees the slot and lowers its count.
void FinishMission(int32_t slot);
// Logs "Canceled.", lets the type clear what it left, frees the slot and lowers its count.
void CancelMission(int32_t slot);
// Logs "Handed on to the fire.", frees the slot and lowers its count: a crash whose fire
// became a mission of its own ends there, without a bonus, and the player reads why.
void HandOnMission(int32_t slot);
// Frees the slot and lowers its count, quietly.
void ReleaseMission(int32_t slot);
// After a saved game's missions are read: every running mission whose people it placed
// are gone with the save is canceled, with a debug line and its line in the log.
void CancelMissionsOfUnsavedPeople();

// The mission record of the id, or null.
MissionRec* GetMission(int32_t missionId);
// The selected mission, or null.
MissionRec* GetCurrentMission();
// The first mission in use whose type has any of the bits; its id, or -1.
int32_t FindMissionOfType(uint32_t typeBits);
// The mission's place; false (x and y left alone) for an unknown id.
bool MissionLocation(int32_t missionId, int32_t& x, int32_t& y);

// Select the next or previous mission in use, in slot order, wrapping round.
void SelectNextMission();
void SelectPreviousMission();
// Selects the first running mission, or none.
void SelectFirstActiveMission();
// Selects the mission when it is in use; false, and the selection kept, otherwise.
bool SelectMission(int32_t missionId);
