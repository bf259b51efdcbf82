#pragma once
#include <cstdint>

struct HeliRec;
struct TileSite;

// What the player is told of a wreck, on the message lines and in the event log: what
// wrecked the helicopter as it starts to fall, and, once the player is on foot, whether any
// helicopter is left to fly.

// Keeps what cost the hit points when it is the worst loss since the last repair (a later one
// of the same size wins): a scrape after a crash landing does not take the blame.
void NoteHeliHurt(HeliRec& heli, int32_t hurt, int32_t points);
// Forgets the losses: the helicopter is whole again.
void ForgetHeliHurts(HeliRec& heli);

// "The Trainer 300 was wrecked striking a building." and the like, by what hurt it last.
void ReportHeliWrecked(const HeliRec& heli);
// The player stands on foot at the helipad's tile: where, and which way on is left: the
// nearest helicopter left to fly, where it stands and which way; with none, buying another,
// or, with none affordable, leaving the city (the player is stranded, below).
void ReportOnFootAfterWreck(const TileSite& standingAt);

// An owned helicopter stands ready to be boarded.
bool HasHeliToFly();
// The cheapest helicopter for sale and not owned yet costs no more than the money; false
// when every model for sale is owned.
bool CanAffordAnotherHeli();

// Set when a wreck left the player with nothing to fly and nothing to buy; taking it clears
// it, so the way on is offered once.
bool TakeStrandedNotice();
