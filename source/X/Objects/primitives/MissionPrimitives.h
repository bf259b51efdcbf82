#pragma once

class PrimitiveTable;

// The primitives of missions and riots: 16 takes the person off its mission, 24 counts the
// rioters around it, 28 makes it a rioter, 36 faces its riot's centre.
void RegisterMissionPrimitives(PrimitiveTable& table);
