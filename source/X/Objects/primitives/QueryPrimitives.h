#pragma once

class PrimitiveTable;

// The primitives that ask about the person's place, what it rides and the helicopter: 14
// check, 15 closeness, 19, 20, 25 tile classes, 21, 59, 63 riding, 22 the spotlight, 51
// toting, 53 the helicopter close by, 56 a walkable cell.
void RegisterQueryPrimitives(PrimitiveTable& table);
