#pragma once
#include <cstdint>

struct DrawBlock;
class YObject;

// Drawing people: the engine's routine for person faces (type 22) finds the person by the id
// the face carries and draws its figure at the face's screen point.

// The detail mask of a figure at the depth (whole units): 4 far, 2 middle, 1 near, -1 when
// too near or too far to draw.
int32_t FigureDetailMask(int32_t depth);

// Draws the person's body at the block's first screen vertex (YObject::drawbody): scaled by
// 35.0 / depth (twice that at full resolution), turned by the camera's heading and its own
// facing, tilted by the camera's pitch; attribute 11 records the detail mask used.
void DrawPersonBody(YObject& person, const DrawBlock& block);

// What the frame draw's routine of face type 22 does: the low 16 bits of the face's colour
// name the person (0 to 99 the pool's, 32000 the player's own); an id naming nobody is
// reported and draws nothing.
void DrawPersonFace(const DrawBlock& block);
