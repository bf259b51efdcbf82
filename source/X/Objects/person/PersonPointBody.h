#pragma once
#include <cstdint>

struct Body;

// The engine object of a person: a point body of one vertex whose face (type 22) carries the
// person id in the low 16 bits of its colour, by which the person draw finds whom to draw.
// Made once per id and kept until the people end, so a person made again for the same id
// while they run gets the same body; it is transformed in the object sets' vertex pool.
constexpr int32_t kPersonFaceType = 22;

// Null (reported) when the engine cannot make the body.
Body* PersonPointBody(uint16_t personId);
// Takes every person's body out of the engine's registry and forgets it, so the next people
// start makes new ones: the people's end calls it, as the arena holding the bodies may go
// with the application after it.
void ForgetPersonPointBodies();
// The person id a person face carries.
uint16_t PersonIdOfFace(uint32_t colour);
