#pragma once
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "game/world/StartedCity.h"
#include "game/missions/MissionServices.h"
#include "game/world/DyobjArena.h"
#include "game/effects/EffectPools.h"
#include "game/effects/EffectsTick.h"
#include "game/city/GroundHeight.h"
#include "game/effects/HitDispatch.h"
#include "game/effects/ParticleRecords.h"
#include "game/effects/Puffs.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/FacePlane.h"
#include "pel3d/math/VectorMath.h"

// The effects run at the game's frame rate.
inline constexpr int kFramesPerSecond = 30;

// What the effects told the mission system.
class RecordingMissions : public MissionServices {
public:
  std::vector<WorldEvent> events;
  int32_t teargasRounds = 0;
  void Report(const WorldEvent& event) override { events.push_back(event); }
  int32_t StartMissionAt(uint32_t, int32_t, int32_t) override { return -1; }
  uint32_t MissionTypeBits(int32_t) override { return 0; }
  void TakeTeargasRound() override { ++teargasRounds; }
  int32_t Count(WorldEventKind kind) const {
    int32_t count = 0;
    for (const WorldEvent& event : events) count += event.kind == kind;
    return count;
  }
};

// A box standing on a cell: four walls and a roof, each face's normal pointing into it as
// the face test takes it.
struct BoxBody {
  Body body;
  std::array<Vec3, 8> vertices;
  std::array<Face, 5> faces;
  std::array<Plane, 5> planes;
  std::array<std::array<uint32_t, 4>, 5> indices;
  std::array<TexCoord, 4> texCoords;
  StaticObjectNode node;

  // Half side and top in whole units, from the bottom, relative to the cell record's origin.
  BoxBody(int half, int bottom, int top) {
    const Fixedpoint h = half * kFixedOne, y0 = bottom * kFixedOne, y1 = top * kFixedOne;
    vertices = {{{-h, y0, -h}, {h, y0, -h}, {h, y0, h}, {-h, y0, h}, {-h, y1, -h}, {h, y1, -h}, {h, y1, h}, {-h, y1, h}}};
    indices = {{{0, 3, 7, 4}, {1, 5, 6, 2}, {3, 2, 6, 7}, {0, 4, 5, 1}, {4, 7, 6, 5}}};
    body.vertices = vertices.data();
    body.vertexCount = 8;
    body.faceCount = 5;
    body.indexCount = 20;
    body.radius = 2 * (half + top - bottom) * kFixedOne;
    body.faces = &faces[0];
    const Vec3 middle{0, (y0 + y1) / 2, 0};
    for (std::size_t i = 0; i < faces.size(); ++i) {
      Face& face = faces[i];
      face.vertexCount = 4;
      face.indices = indices[i].data();
      face.texCoords = texCoords.data();
      face.plane = &planes[i];
      face.next = i + 1 < faces.size() ? &faces[i + 1] : nullptr;
      ComputeFacePlane(body, face);
      if (PointsOut(face, middle)) {
        std::swap(indices[i][1], indices[i][3]);
        ComputeFacePlane(body, face);
      }
    }
    node.body = &body;
  }
  bool PointsOut(const Face& face, const Vec3& middle) const {
    int64_t dot = 0;
    for (int axis = 0; axis < 3; ++axis) {
      int64_t centre = 0;
      for (int k = 0; k < 4; ++k) centre += vertices[face.indices[k]][axis];
      dot += (centre / 4 - middle[axis]) / 256 * (face.plane->normal[axis] / 256);
    }
    return dot > 0;
  }
};

// A small city started, its cells near the test's cell bare, the effect pools filled (no
// bodies: the object sets are not loaded) with the puffs and flashes, events and hits
// recorded, the random source seeded.
class EffectWorld : public StartedCity {
protected:
  static constexpr int kCell = 20;  // the test cell's x and y

  void SetUp() override {
    ASSERT_TRUE(Start());
    for (int x = kCell - 3; x <= kCell + 3; ++x) {
      for (int y = kCell - 3; y <= kCell + 3; ++y) CellOfTile(x, y)->staticObjects = nullptr;
    }
    ASSERT_TRUE(CreateDyobjArena());
    EffectsInit();
    PuffsInit();
    InstallMissionServices(&missions);
    SetGameRandomSource(&random);
    random.Seed(7);
    FrameStep = kFixedOne / kFramesPerSecond;
  }
  void TearDown() override {
    EffectsShutdown();
    PuffsShutdown();
    ClearHitHandlers();
    SetGameRandomSource(nullptr);
    InstallMissionServices(nullptr);
  }

  // The centre of the test cell (or another), `height` whole units above its ground.
  static Vec3 Above(int height, int cellX = kCell, int cellY = kCell) {
    const Fixedpoint x = Units(cellX * 64 - 8192 + 32), z = Units(8192 - cellY * 64 - 32);
    return {x, GroundHeight(x, z) + Units(height), z};
  }
  static Vec3 Unit(int x, int y, int z) {
    Vec3 v{Units(x), Units(y), Units(z)};
    VecNormalize(v);
    return v;
  }
  static cell_info& TestCell() { return *CellOfTile(kCell, kCell); }
  static Vec3 CellOrigin() {
    const cell_info& cell = TestCell();
    return {Units(cell.originX), Units(cell.originY), Units(cell.originZ)};
  }

  EffectRecord* Start(int32_t kind, const Vec3& at, const Vec3& direction, Fixedpoint speed, int32_t level = 1,
                      int32_t missionId = 5, dyobj* owner = nullptr) {
    return StartEffect(kind, CellXOfPoint(at.x), CellYOfPoint(at.z), at, direction, level, owner, speed, missionId);
  }
  bool Start() { return StartedCity::Start(); }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) EffectsTick();
  }
  void ClearLaunchLock() { gLaunchLock = 0; }

  // A dynamic object standing at the point, linked into its cell.
  dyobj& Target(uint32_t typeBits, const Vec3& at, int radius = 4, int height = 8) {
    dyobj& target = targets.emplace_back();
    target.flags = static_cast<uint16_t>(kDyobjDrawn | typeBits);
    target.position = at;
    target.radius = Units(radius);
    target.height = Units(height);
    LinkToCell(CellOfPoint(at.x, at.z), target);
    return target;
  }
  void Stand(BoxBody& box) {
    box.node.next = TestCell().staticObjects;
    TestCell().staticObjects = &box.node;
  }

  static bool Listed(const EffectRecord& record) {
    const cell_info* cell = CellOfTile(record.cellX, record.cellY);
    for (const DrawObject* object = cell->firstObjects; object; object = object->nextFirst) {
      if (object == record.object) return true;
    }
    return false;
  }

  // The live puffs of the kind, and the live flashes of the kind.
  static int LivePuffs(int32_t kind) {
    int count = 0;
    for (const ParticleRecord& puff : gPuffs) count += puff.inUse && puff.kind == kind;
    return count;
  }
  static int LiveFlashes(int32_t kind) {
    int count = 0;
    for (const ParticleRecord& flash : gFlashes) count += flash.inUse && flash.kind == kind;
    return count;
  }
  static int AllLivePuffs() {
    int count = 0;
    for (const ParticleRecord& puff : gPuffs) count += puff.inUse;
    return count;
  }

  RecordingMissions missions;
  GameRandomSource random;
  std::deque<dyobj> targets;
};
