#pragma once

class PrimitiveTable;

// The primitives that turn a person toward or away from something: 18 `turntoobj` and 31
// `turnfromobj` (the stack object), 32 and 33 (the last hitter).
void RegisterFacingPrimitives(PrimitiveTable& table);
