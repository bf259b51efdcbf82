#pragma once

class PrimitiveTable;

// The primitives by which people walk up to things, ride them, carry and hand over one
// another and board the helicopter: 12 `walktoandgrab`, 38 walk to, 17 get off, 34 off the
// road, 42, 44-50, 52, 54 and 58.
void RegisterCarryPrimitives(PrimitiveTable& table);
