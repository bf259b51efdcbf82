#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// Riots: people who join the first riot mission, its centre, and the rioters around a person.

// YObject::joinriot: a person with a riot value of at least 1 joins the first riot mission:
// event 11 is reported and the person becomes a rioter (kind 3) of that mission, its awake
// count moved along. The riot's mission id, or -1 when there is no riot.
int32_t JoinRiot(PersonRecord& person);

// getriotcenter: the mean cell of the awake people of the mission. With none it reports "tried
// getting riot center of a riot with no participants", gives the player's cell and false.
bool RiotCentre(int32_t missionId, int32_t& cellX, int32_t& cellY);

// The awake rioters (kind 3), the person aside, no more than `cells` cells away on either axis.
int32_t RiotersWithin(const PersonRecord& person, int32_t cells);
