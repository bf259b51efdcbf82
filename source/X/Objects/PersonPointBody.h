#pragma once
#include <cstdint>

struct Body;

// The engine object of a person: a point body of one vertex whose face (type 22) carries the
// person id in the low 16 bits of its colour, by which the person draw finds whom to draw.
// Made once per id and kept for the program's run (the engine never gives a body back), so
// a person made again for the same id gets the same body.
constexpr int32_t kPersonFaceType = 22;

// Null (reported) when the engine cannot make the body.
Body* PersonPointBody(uint16_t personId);
// The person id a person face carries.
uint16_t PersonIdOfFace(uint32_t colour);
