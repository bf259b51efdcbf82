#pragma once

class PrimitiveTable;

// The primitives that act on the person's tree, the world and the event log: 23 attribute 8,
// 26 `gosub`, 27 the radius, 30 and 60 the throw, 35 and 37 cries for the log, 39 another
// person's tree, 40 sleep, 43, 55 a helicopter value, 61 and 62 the starting car.
void RegisterActionPrimitives(PrimitiveTable& table);
