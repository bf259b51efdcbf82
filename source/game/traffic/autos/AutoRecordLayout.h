#pragma once
#include <cstddef>
#include <cstdint>

#include "game/traffic/autos/Auto.h"

struct RoadGraphVertex;

// Where the fields of an auto stand in its "AUTO" record (little-endian). Bytes no field
// names stay 0; pointer fields are written as four zero bytes.
namespace auto_record {

constexpr size_t kFlags = 0;
// The dynamic object's image: three pointers, type word, owner index, radius, height,
// position and matrix.
constexpr size_t kDyobj = 4;
constexpr size_t kDyobjType = 16;
constexpr size_t kDyobjOwner = 18;
constexpr size_t kDyobjRadius = 20;
constexpr size_t kDyobjHeight = 24;
constexpr size_t kPosition = 28;
constexpr size_t kMatrix = 40;
// The road goal's 42-byte image, its fields with nothing between them.
constexpr size_t kGoal = 104;
constexpr size_t kGoalStepIndex = 108;
constexpr size_t kGoalTileCount = 112;
constexpr size_t kGoalGridLoc = 116;
constexpr size_t kGoalEdge = 118;
constexpr size_t kGoalHeading = 122;
constexpr size_t kGoalDrivingWord = 126;
constexpr size_t kGoalOpen = 130;
constexpr size_t kGoalDeadEnds = 134;
constexpr size_t kGoalHighway = 138;
constexpr size_t kGoalSlope = 142;
constexpr size_t kVertexTile = 146;
constexpr size_t kSideOffset = 148;
constexpr size_t kWaitTime = 152;
constexpr size_t kDirection = 156;
constexpr size_t kSpare = 168;
constexpr size_t kSlowSpeed = 172;
constexpr size_t kFastSpeed = 176;
constexpr size_t kPlaceDelay = 180;
constexpr size_t kTimer = 184;
constexpr size_t kEdgeHeight = 188;
constexpr size_t kCountdown = 192;
constexpr size_t kTravelBit = 196;
constexpr size_t kHighwayTile = 200;
constexpr size_t kNextTile = 202;
constexpr size_t kNeighbourTiles = 204;
constexpr size_t kSpeed = 212;
constexpr size_t kTravelDirection = 216;
constexpr size_t kLane = 220;
constexpr size_t kDistance = 224;
constexpr size_t kStep = 228;
constexpr size_t kUnwritten = 232;
constexpr size_t kPendingTarget = 236;
constexpr size_t kPendingValue = 240;
constexpr size_t kExitTime = 244;
constexpr size_t kIncidentTimer = 248;
constexpr size_t kSmokeTimer = 252;
constexpr size_t kSmokeHandle = 256;
constexpr size_t kMissionId = 260;
constexpr size_t kCurrentTile = 264;
constexpr size_t kHailCount = 266;
// Where a derived class's fields begin.
constexpr size_t kDerived = 270;

// A null goal's vertex tile.
constexpr uint8_t kNoVertex = 255;
// Counters that only grow or shrink by a frame's time: room for many frames either way.
constexpr int32_t kTimerBound = 0x7F000000;

int32_t Get32(const AutoRecord& record, size_t offset);
void Put32(AutoRecord& record, size_t offset, int32_t value);
GridLoc GetTile(const AutoRecord& record, size_t offset);
void PutTile(AutoRecord& record, size_t offset, GridLoc tile);
// A road goal's 42-byte image at the offset: its fields with nothing between them, the
// vertex pointer written as four zero bytes.
void PutGoal(AutoRecord& record, size_t offset, const RoadGoal& goal);
RoadGoal GetGoal(const AutoRecord& record, size_t offset);
// The tile of the goal's vertex, 255, 255 for a null goal; and back: null for 255, 255.
GridLoc VertexTileOf(const RoadGoal& goal);
RoadGraphVertex* VertexOfTile(GridLoc tile);
// The first damaged field of a saved goal on the current road graph, or null: its vertex
// tile a vertex (255, 255 only when a null goal is allowed), its heading 0 to 3 (or -2 when
// allowed), its edge an open way of the vertex or -2, its step and tile count inside the
// edge's steps.
const char* CheckGoalOnGraph(const RoadGoal& goal, GridLoc vertexTile, bool nullAllowed, bool noHeadingAllowed);
// A dynamic object's 100-byte image at the offset: three pointers written as zeros, the type
// word, owner index, radius, height, position and matrix.
constexpr size_t kDyobjImageSize = 100;
void PutDyobj(AutoRecord& record, size_t offset, const dyobj& object, uint16_t type);
// Whether the image's pointers are zero and its type, owner, radius and height the object's.
bool DyobjMatches(const AutoRecord& record, size_t offset, const dyobj& object, uint16_t type);
// Position and matrix back into the object.
void GetDyobjPlace(const AutoRecord& record, size_t offset, dyobj& object);
Vec3 GetVec(const AutoRecord& record, size_t offset);
void PutVec(AutoRecord& record, size_t offset, const Vec3& v);
// Whether the bytes from offset to the end of the record are all 0.
bool ZeroFrom(const AutoRecord& record, size_t offset, size_t end = kAutoRecordSize);

}  // namespace auto_record
