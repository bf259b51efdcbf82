/*
 * Reads and writes an auto's fields in its fixed-layout, little-endian byte record. 32-bit values
 * go through the platform byte-order helpers, tiles are stored as two bytes, and 16-bit words are
 * packed by hand. Each goal and dynamic-object image is written at a caller-given base offset plus
 * the field offsets in this file. GetGoal restores no vertex pointer; VertexOfTile looks one up
 * from a tile on the global road graph. CheckGoalOnGraph tests a loaded goal against the live
 * graph and names the first bad field.
 */
#include "game/traffic/autos/AutoRecordLayout.h"

#include <algorithm>

#include "game/traffic/roads/RoadGraph.h"
#include "platform/files/ByteOrder.h"

namespace auto_record {

// The caller must keep offset to offset + 3 inside the record; nothing here checks the bounds.
int32_t Get32(const AutoRecord& record, size_t offset) { return platform::ReadLE32Signed(&record[offset]); }

void Put32(AutoRecord& record, size_t offset, int32_t value) {
  platform::WriteLE32(&record[offset], static_cast<uint32_t>(value));
}

// Byte 0 is x and byte 1 is y, with no padding, so a tile takes exactly two bytes.
GridLoc GetTile(const AutoRecord& record, size_t offset) { return {record[offset], record[offset + 1]}; }

void PutTile(AutoRecord& record, size_t offset, GridLoc tile) {
  record[offset] = tile.x;
  record[offset + 1] = tile.y;
}

// The range is half-open, [offset, end), so offset == end tests no bytes and returns true.
bool ZeroFrom(const AutoRecord& record, size_t offset, size_t end) {
  return std::all_of(record.begin() + static_cast<std::ptrdiff_t>(offset), record.begin() + static_cast<std::ptrdiff_t>(end),
                     [](uint8_t byte) { return byte == 0; });
}

namespace {

// A goal's fields from the start of its image.
constexpr size_t kStepIndexAt = 4;
// Bytes 0 to 3 of the image belong to the vertex pointer, and PutGoal writes nothing there. The
// 2-byte tile at 12 is followed at once by 4-byte fields, so the slope's last byte is 41 and the
// image is 42 bytes.
constexpr size_t kTileCountAt = 8;
constexpr size_t kGridLocAt = 12;
constexpr size_t kEdgeAt = 14;
constexpr size_t kHeadingAt = 18;
constexpr size_t kDrivingWordAt = 22;
constexpr size_t kOpenAt = 26;
constexpr size_t kDeadEndsAt = 30;
constexpr size_t kHighwayAt = 34;
constexpr size_t kSlopeAt = 38;

// Inclusive at both ends: Within(3, 0, 3) is true.
bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

// Unsigned fields are cast to int32_t only to reuse Put32; the bit pattern round-trips through
// GetGoal's casts back.
void PutGoal(AutoRecord& record, size_t at, const RoadGoal& goal) {
  Put32(record, at + kStepIndexAt, static_cast<int32_t>(goal.stepIndex));
  Put32(record, at + kTileCountAt, goal.tileCount);
  PutTile(record, at + kGridLocAt, goal.gridLoc);
  Put32(record, at + kEdgeAt, goal.edge);
  Put32(record, at + kHeadingAt, goal.heading);
  Put32(record, at + kDrivingWordAt, static_cast<int32_t>(goal.drivingWord));
  Put32(record, at + kOpenAt, static_cast<int32_t>(goal.openDirections));
  Put32(record, at + kDeadEndsAt, static_cast<int32_t>(goal.deadEndDirections));
  Put32(record, at + kHighwayAt, static_cast<int32_t>(goal.highway));
  Put32(record, at + kSlopeAt, static_cast<int32_t>(goal.slope));
}

// Reads the same offsets PutGoal writes, in the same order.
RoadGoal GetGoal(const AutoRecord& record, size_t at) {
  RoadGoal goal;
  goal.stepIndex = static_cast<uint32_t>(Get32(record, at + kStepIndexAt));
  goal.tileCount = Get32(record, at + kTileCountAt);
  goal.gridLoc = GetTile(record, at + kGridLocAt);
  goal.edge = Get32(record, at + kEdgeAt);
  goal.heading = Get32(record, at + kHeadingAt);
  goal.drivingWord = static_cast<uint32_t>(Get32(record, at + kDrivingWordAt));
  goal.openDirections = static_cast<uint32_t>(Get32(record, at + kOpenAt));
  goal.deadEndDirections = static_cast<uint32_t>(Get32(record, at + kDeadEndsAt));
  goal.highway = static_cast<uint32_t>(Get32(record, at + kHighwayAt));
  goal.slope = static_cast<uint32_t>(Get32(record, at + kSlopeAt));
  return goal;
}

// A goal with no vertex is saved as tile (kNoVertex, kNoVertex), which CheckGoalOnGraph reads back
// as a null goal.
GridLoc VertexTileOf(const RoadGoal& goal) {
  return goal.pRGV ? GridLoc{goal.pRGV->x, goal.pRGV->y} : GridLoc{kNoVertex, kNoVertex};
}

RoadGraphVertex* VertexOfTile(GridLoc tile) { return gRoadGraph.VertexAt(tile.x, tile.y); }

// The order of tests matters: the edge is checked to be 0 to 3 and open before vertex->edges is
// indexed, and the step index is checked against stepCount before steps is indexed.
const char* CheckGoalOnGraph(const RoadGoal& goal, GridLoc vertexTile, bool nullAllowed, bool noHeadingAllowed) {
  if (vertexTile.x == kNoVertex && vertexTile.y == kNoVertex) return nullAllowed ? nullptr : "goal vertex";
  const RoadGraphVertex* vertex = gRoadGraph.VertexAt(vertexTile.x, vertexTile.y);
  if (!vertex) return "goal vertex";
  if (!Within(goal.heading, 0, 3) && !(noHeadingAllowed && goal.heading == kNoHeading)) return "goal heading";
  // A goal standing on the vertex itself must carry step 0 and tile count -1, and nothing else
  // passes.
  if (goal.edge == kOnVertex) return goal.stepIndex == 0 && goal.tileCount == -1 ? nullptr : "goal step";
  // The edge doubles as a direction bit: edge 2 needs bit 1u << 2 (4) set in the vertex's open
  // directions.
  if (!Within(goal.edge, 0, 3) || !(OpenDirections(*vertex) & (1u << goal.edge))) return "goal edge";
  const RoadGraphEdge& edge = vertex->edges[goal.edge];
  // An edge with no steps accepts only the same step 0, tile count -1 pair as a goal on the
  // vertex.
  if (edge.stepCount == 0) return goal.stepIndex == 0 && goal.tileCount == -1 ? nullptr : "goal step";
  if (goal.stepIndex >= edge.stepCount) return "goal step";
  // With further = 3, a tile count from -1 to 3 passes and 4 fails.
  const int32_t further = StepFurtherTiles(edge.steps[goal.stepIndex]);
  return Within(goal.tileCount, -1, further) ? nullptr : "goal tile count";
}

namespace {

// A dynamic object's fields from the start of its image.
constexpr size_t kTypeAt = 12;
// Offsets 0 to 11 are the image's three pointers. PutDyobj leaves them untouched, and DyobjMatches
// requires them to be zero.
constexpr size_t kOwnerAt = 14;
constexpr size_t kRadiusAt = 16;
constexpr size_t kHeightAt = 20;
constexpr size_t kPositionAt = 24;
constexpr size_t kMatrixAt = 36;

// Low byte first, the same little-endian order that WriteLE32 uses for 32-bit fields.
void Put16(AutoRecord& record, size_t offset, uint16_t value) {
  record[offset] = static_cast<uint8_t>(value);
  record[offset + 1] = static_cast<uint8_t>(value >> 8);
}

uint16_t Get16(const AutoRecord& record, size_t offset) {
  return static_cast<uint16_t>(record[offset] | record[offset + 1] << 8);
}

}  // namespace

// Writes the identity fields and then the placement, which GetDyobjPlace reads back separately.
void PutDyobj(AutoRecord& record, size_t at, const dyobj& object, uint16_t type) {
  Put16(record, at + kTypeAt, type);
  Put16(record, at + kOwnerAt, object.ownerIndex);
  Put32(record, at + kRadiusAt, object.radius);
  Put32(record, at + kHeightAt, object.height);
  PutVec(record, at + kPositionAt, object.position);
  for (size_t i = 0; i < object.orientation.size(); ++i) Put32(record, at + kMatrixAt + 4 * i, object.orientation[i]);
}

// Compares only the pointer bytes and the identity fields. Position and matrix are not compared,
// since they are what GetDyobjPlace loads.
bool DyobjMatches(const AutoRecord& record, size_t at, const dyobj& object, uint16_t type) {
  return ZeroFrom(record, at, at + kTypeAt) && Get16(record, at + kTypeAt) == type &&
         Get16(record, at + kOwnerAt) == object.ownerIndex && Get32(record, at + kRadiusAt) == object.radius &&
         Get32(record, at + kHeightAt) == object.height;
}

void GetDyobjPlace(const AutoRecord& record, size_t at, dyobj& object) {
  object.position = GetVec(record, at + kPositionAt);
  for (size_t i = 0; i < object.orientation.size(); ++i) object.orientation[i] = Get32(record, at + kMatrixAt + 4 * i);
}

// x, y and z sit at offsets 0, 4 and 8, which is 12 bytes per vector.
Vec3 GetVec(const AutoRecord& record, size_t offset) {
  return {Get32(record, offset), Get32(record, offset + 4), Get32(record, offset + 8)};
}

void PutVec(AutoRecord& record, size_t offset, const Vec3& v) {
  Put32(record, offset, v.x);
  Put32(record, offset + 4, v.y);
  Put32(record, offset + 8, v.z);
}

}  // namespace auto_record
