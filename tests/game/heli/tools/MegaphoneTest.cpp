/*
 * Checks which nearby objects a megaphone announcement reaches, with what code, and what the sound
 * service is asked to do. SetUp registers Hear as the hit handler for cars and people, places
 * three objects around a helicopter over cell (30, 30), and makes it fly. Hear writes each call
 * into gTold, and CodeTo reads it back per target. TearDown clears the handlers and unlinks the
 * three objects, so later tests do not find them in their cells.
 */
#include <string>
#include <vector>

#include "HeliToolWorld.h"
#include "game/effects/HitDispatch.h"
#include "game/heli/tools/HeliToolControls.h"
#include "game/heli/tools/Megaphone.h"

namespace {

// One hit-handler call: the code passed, and the target and sender as addresses, so checks can
// compare them with the fixture's objects.
struct Told {
  int32_t code;
  const dyobj* target;
  const dyobj* sender;
};
// A global because Hear is a plain function with no context of its own. SetUp clears it, and so
// does each announcement case.
std::vector<Told> gTold;

// Hear ignores the unnamed arguments and returns 1 for every call.
int32_t Hear(int32_t code, int32_t, dyobj& target, dyobj* sender, int32_t, int32_t) {
  gTold.push_back({code, &target, sender});
  return 1;
}

// Two cars and a person around the helicopter over cell (30, 30): one car two cells away,
// one three; the person two cells the other way.
class Megaphone : public HeliToolWorld {
protected:
  void SetUp() override {
    HeliToolWorld::SetUp();
    gTold.clear();
    RegisterHitHandler(kDyobjAuto, Hear);
    RegisterHitHandler(kDyobjPerson, Hear);
    Place(nearCar, kDyobjAuto, 32, 32);
    Place(farCar, kDyobjAuto, 33, 30);
    Place(person, kDyobjPerson, 28, 31);
    Flying(1, 30, 30, Units(50));
  }
  void TearDown() override {
    ClearHitHandlers();
    for (dyobj* object : {&nearCar, &farCar, &person}) Unlink(object);
    HeliToolWorld::TearDown();
  }
  // Sets the drawn flag together with the type, puts the object Units(10) in from the west and
  // north edges of tile (x, y), and links it into that tile's cell.
  static void Place(dyobj& object, uint32_t type, int x, int y) {
    object.flags = kDyobjDrawn | type;
    object.position = Vec3{CellWest(x) + Units(10), Units(32), CellNorth(y) - Units(10)};
    LinkToCell(CellOfTile(x, y), object);
  }
  // Gives the code of the first record for the target, or 0 if it was never told, so 0 in a case
  // means "not told".
  int32_t CodeTo(const dyobj& target) const {
    for (const Told& told : gTold)
      if (told.target == &target) return told.code;
    return 0;
  }
  dyobj nearCar, farCar, person;
};

TEST_F(Megaphone, EachAnnouncementPlaysItsSoundAndTellsTheCarsAndPeopleNearby) {
  struct Case {
    int32_t message;
    const char* file;
    int32_t carCode;  // 0: the cars are not told
    int32_t hitterType;
  };
  const Case cases[] = {
      {0, "mevac.wav", 1, 1},
      {1, "mpolic.wav", 2, 2},
      {2, "mevac.wav", 0, 1},
      {3, "firealrt.wav", 0, 1},
  };
  Own(kEquipmentMegaphone);
  for (const Case& c : cases) {
    gTold.clear();
    services.calls.clear();
    MegaphoneAnnounce(c.message);
    // Exactly two service calls: the first replaces sound 12 with the case's file, and the only
    // sound number played is 12.
    ASSERT_EQ(services.calls.size(), 2u) << c.message;
    EXPECT_EQ(services.calls[0], std::string("replace 12 ") + c.file);
    EXPECT_EQ(services.Numbers("sound"), std::vector<int32_t>{12});
    EXPECT_EQ(CodeTo(nearCar), c.carCode) << c.message;
    EXPECT_EQ(CodeTo(person), c.hitterType) << c.message;
    // The far car sits three cells east of (30, 30). The near car is two cells off on each axis,
    // and the person is two cells west. Together they pin the reach between two and three cells.
    EXPECT_EQ(CodeTo(farCar), 0) << "three cells away";
    for (const Told& told : gTold) EXPECT_EQ(told.sender, &body);
  }
}

// Only one condition fails at each call: first no megaphone; then messages 4 and -1; then a
// helicopter not under player control; then control restored but no current helicopter.
TEST_F(Megaphone, WithoutTheMegaphoneOrAHelicopterOrAKnownMessageNothingHappens) {
  MegaphoneAnnounce(1);
  Own(kEquipmentMegaphone);
  MegaphoneAnnounce(4);
  MegaphoneAnnounce(-1);
  heli->flags = 0;
  MegaphoneAnnounce(1);
  heli->flags = kHeliPlayerControl;
  gCurrentHeli = nullptr;
  MegaphoneAnnounce(1);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_TRUE(gTold.empty());
}

}  // namespace
