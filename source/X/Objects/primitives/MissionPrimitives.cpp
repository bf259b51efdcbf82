/*
 * Registers the mission and riot primitives under codes 16, 24, 28 and 36. Each one casts the
 * running sim to its person and reads node words as local numbers.
 */
#include "X/Objects/primitives/MissionPrimitives.h"

#include <cstdlib>

#include "X/Behavior/PrimitiveTable.h"
#include "X/Objects/missions/PeopleMissions.h"
#include "X/Objects/missions/Riots.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Y/XAssert.h"
#include "game/career/EventLog.h"
#include "game/city/CellMap.h"
#include "game/missions/Missions.h"

namespace {

constexpr uint32_t kRiotType = 4096;
constexpr int32_t kRioterKind = 3;
constexpr int32_t kRiotReaches[3] = {1, 2, 4};

YObject& Person(TreeSim& sim) { return static_cast<YObject&>(sim); }

bool ValidLocal(int32_t local) { return local >= 0 && local < TreeFrame::kLocalCount; }

int32_t OffMission(TreeSim& sim, TreeFrame&, const TreeNode&) {
  StopMission(Person(sim));
  // This is the only primitive here that returns kPrimContinue rather than a true or false result.
  return kPrimContinue;
}

// 24: the awake rioters within 1, 2 and 4 cells into locals p1, p2, p3.
int32_t RiotValues(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t local = node.Word(i + 1);
    // A bad local number ends the loop early. Locals filled before it keep their counts, later
    // ones are left untouched, and the primitive still returns true.
    if (!ValidLocal(local)) {
      X_ASSERT("locals out of range");
      return kPrimTrue;
    }
    frame.SetLocal(local, static_cast<int16_t>(RiotersWithin(Person(sim), kRiotReaches[i])));
  }
  return kPrimTrue;
}

// 28: joins the first riot.
int32_t BecomeRioter(TreeSim& sim, TreeFrame&, const TreeNode&) {
  // A negative result from JoinRiot means no riot was joined, so the log entry is written only
  // when the person really joins one.
  if (JoinRiot(Person(sim)) < 0) return kPrimFalse;
  LogEvent(MakeEventLogEntry(kEventLogText, "New rioter!"), true);
  return kPrimTrue;
}

// The centre of the person's riot, else of the first riot: its people's mean cell, or the
// mission's place while it has none.
bool RiotCentreFor(const YObject& person, int32_t& x, int32_t& y) {
  const bool rioter = person.Attr(kAttrMissionKind) == kRioterKind && person.missionId >= 0;
  // A rioter with a mission uses its own riot. Anyone else uses the first mission of type 4096,
  // and a negative id there means there is no riot.
  const int32_t riot = rioter ? person.missionId : FindMissionOfType(kRiotType);
  if (riot < 0) return false;
  if (rioter) return RiotCentre(riot, x, y);
  // For someone else's riot, RiotCentre is used only if some awake pool person belongs to it.
  // Otherwise the mission's location is used instead.
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* other = PoolPerson(id);
    if (other && other->IsAwake() && other->missionId == riot) return RiotCentre(riot, x, y);
  }
  return MissionLocation(riot, x, y);
}

// 36: faces the riot's centre; |dx| and |dy| in cells into locals p0 and p1.
int32_t FaceRiot(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  YObject& person = Person(sim);
  const int32_t xLocal = node.Word(0);
  const int32_t yLocal = node.Word(1);
  if (!ValidLocal(xLocal) || !ValidLocal(yLocal)) {
    X_ASSERT("local number out of range");
    return kPrimFalse;
  }
  int32_t x = 0, y = 0;
  if (!RiotCentreFor(person, x, y)) return kPrimFalse;
  const int32_t direction =
      P3Direction8(TileCentreX(x) - person.object.position.x, TileCentreZ(y) - person.object.position.z);
  // On the centre's own cell no direction points to it, so the facing is kept and both locals get
  // 0.
  if (x != person.cellX || y != person.cellY) person.SetAttr(kAttrFacing, FacingToward(direction));
  // For example, a person at cell (10, 5) with the centre at (7, 9) gets 3 in the x local and 4 in
  // the y local.
  frame.SetLocal(xLocal, static_cast<int16_t>(std::abs(x - person.cellX)));
  frame.SetLocal(yLocal, static_cast<int16_t>(std::abs(y - person.cellY)));
  return kPrimTrue;
}

}  // namespace

void RegisterMissionPrimitives(PrimitiveTable& table) {
  table.Register(16, OffMission);
  table.Register(24, RiotValues);
  table.Register(28, BecomeRioter);
  table.Register(36, FaceRiot);
}
