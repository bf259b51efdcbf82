#pragma once

// The vehicles off the roads in the world's lifecycle: the train, the two planes and the
// three boats.

// Makes them (world start), lights their own meshes with the world and lets the hit
// dispatch reach the planes.
void P3CreateOffroadVehicles();
// Takes them off the map (world restart and shutdown, before the city goes).
void P3OffroadResetAll();
// Deletes them, their mesh copies leaving the body registry (before the dynamic-object
// arena goes).
void P3OffroadDestroyAll();
// Registers their chunks ("BOAT", "PLAN", "TRAN") in the saved world's load and save.
void RegisterOffroadChunkOwners();
