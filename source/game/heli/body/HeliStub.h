#pragma once

struct DrawBlock;

// The frame draw's routine for face type 21: the helicopter's faces of that type are
// placeholders that draw nothing.
void HeliStub(const DrawBlock& block);
