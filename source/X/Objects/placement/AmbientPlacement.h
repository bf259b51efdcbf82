#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// Passers-by placed around the viewer. The placement score (0-12) makes failing searches
// rarer: each found place raises it by 6, each failed search lowers it by 1, and a search is
// tried only when a draw below 13 - score falls below 3.
constexpr int16_t kBestPlacementScore = 12;
extern int16_t gPlacementScore;

// The draw that lets a placement or a top-up go ahead.
bool PlacementDrawPasses();

// Places a sleeping, unlinked ambient person near the viewer: fails at once when the awake
// ambient people have reached their most, or when the draw does not pass; otherwise walks the
// placement spiral from the start cell and stands the person in the first cell that takes it.
bool PlaceAmbientPerson(PersonRecord& person);

// The top-up of passers-by, on the ticks the sleep checks come round: when the draw passes,
// ambient people are started one by one, at most 30 tries, while fewer than the most are
// awake.
void AmbientTopUp();
