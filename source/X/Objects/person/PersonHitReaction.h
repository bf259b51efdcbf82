#pragma once
#include <cstdint>

struct dyobj;

// How a person takes a hit: the hitter type (0-19) chooses a reaction tree that interrupts
// whatever the person's tree is doing; the reaction ends by clearing attribute 30 and
// returning true to the tree it interrupted.

// The reaction tree of a hitter type: 902 debris, 900 a megaphone call, 901 "Clear the area",
// 903 missiles and lasers, 904 water, 905 tear gas, 906 bullets and thrown objects; -1 none.
int32_t ReactionTreeOf(int32_t hitterType);

// personhitdispatch: refused for a hitter type outside 0-19 ("hitter type out of range in
// personhitdispatch") or an object that is no person ("passed a bad dyobject for person").
// The player's person and sleepers never react; a rioter already in a reaction other than
// 900, or in 900 and called again, ignores the hit; a call (900) within 4 ticks of the last
// hit is ignored. Otherwise the hit is remembered (tick, hitter, detail in attribute 12) and
// the reaction tree pushed, to run from the person's next tick.
void PersonHitReaction(int32_t hitterType, dyobj* hitter, dyobj& personObject, int32_t detail);

// The hit dispatch's handler of person objects: the hit code is the hitter type, the data the
// detail.
int32_t PersonHitHandler(int32_t code, int32_t data, dyobj& target, dyobj* sender, int32_t missionId, int32_t flag);
