// The start as a new player meets it: the Trainer on the start pad faces the middle of the
// city, the player on foot stands behind it facing it, so that the first view shows what to
// walk to, and a straight minute flown from the pad passes over the city.
#include <cmath>
#include <cstdio>

#include "X/Objects/pool/YAvatar.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/radar/RadarCellColours.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/Wrap32.h"
#include "scenario/ScenarioGame.h"
#include "scenario/Skyline.h"

namespace start_scenario {

// Degrees, from 16.16 tenths of a degree.
double Degrees(Fixedpoint angle) { return angle / kUnit / 10.0; }

// The compass bearing in degrees (clockwise from north) of the way from one point to another.
double BearingDegrees(const Vec3& from, const Vec3& to) {
  const double east = Units(wrap32::Sub(to.x, from.x));
  const double north = Units(wrap32::Sub(to.z, from.z));
  const double degrees = std::atan2(east, north) * 180.0 / kPi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// How far apart two compass headings are, the short way round.
double DegreesApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// What the radar shows a player of the tile under the point: a road or a building.
bool OverRoadOrBuilding(const Vec3& point) {
  const RadarCell cell = ClassifyRadarCell(CellXOfPoint(point.x), CellYOfPoint(point.z));
  return cell == RadarCell::kRoad || cell == RadarCell::kBuilding;
}

class StartScenario : public ScenarioGame {};

TEST_F(StartScenario, TheTrainerFacesTheCitysMiddleAndThePlayerFacesTheTrainer) {
  ASSERT_NO_FATAL_FAILURE(StartUserGame());
  const TileSite start = gCitySites.start;
  const TileSite middle = gCitySites.middle;
  ASSERT_GE(middle.x, 0) << "the city has a middle";
  // Tiles run east with x and south with y.
  double toMiddle = std::atan2(middle.x - start.x, start.y - middle.y) * 180.0 / kPi;
  if (toMiddle < 0) toMiddle += 360.0;
  EXPECT_LT(DegreesApart(Degrees(Heli().headingAngle), toMiddle), 0.1)
      << "heading " << Degrees(Heli().headingAngle) << ", the middle " << middle.x << ", " << middle.y;

  ASSERT_EQ(gCameraMode, CMODE_PERSON) << "the player starts on foot";
  YAvatar* avatar = TheAvatar();
  ASSERT_NE(avatar, nullptr);
  const Vec3 person = avatar->object.position;
  const Vec3 heli = HeliPosition();
  const double toHeli = BearingDegrees(person, heli);
  EXPECT_LT(DegreesApart(Degrees(avatar->Motion().heading), toHeli), 1.0) << "the player faces the helicopter";
  // The view looks past the player at the helicopter: it is in the middle of the picture.
  const EyePose& camera = CameraEyePose();
  EXPECT_LT(DegreesApart(Degrees(camera.heading), BearingDegrees(camera.eye, heli)), 5.0) << OnFootSummary();
}

// The Trainer climbs clear of the tallest towers it may pass, as a player reads them ahead
// from the pad, then flies straight ahead for a minute with Forward held, and the radar shows
// a road or a building under it for a fifth of it; nothing on the way is struck, from any
// random state. (It crosses our whole city in about half a minute: the rest of the minute is
// flown beyond. Its first seconds, slow yet, cross the open ground kept before the pad.)
TEST_F(StartScenario, AStraightMinuteFromThePadIsFlownOverTheCity) {
  constexpr double kMinute = 60;
  // A minute at the Trainer's top speed, about 350 units a second, in tiles of 64 units.
  constexpr double kMinutesWay = 330;
  // The air's buffets swing the heading in a minute, by up to 23 degrees over twenty random
  // states: the pilot reads the towers on the ways either side of it too.
  constexpr double kSwing = 30;
  constexpr double kOverTheCityAtLeast = 12;
  constexpr double kClimbSeconds = 60;  // up from the pad to over the tallest towers
  HoldsInEveryState(
      [&] {
        ASSERT_NO_FATAL_FAILURE(StartUserGame());
        const TileSite start = gCitySites.start;
        ASSERT_NO_FATAL_FAILURE(BoardAt(start.x, start.y));
        const Fixedpoint heading = Heli().headingAngle;
        const Fixedpoint tallest = TallestAhead(Heli().cellX, Heli().cellY, Degrees(heading), kSwing, kMinutesWay);
        ASSERT_TRUE(FlyToHeight(tallest + kCruiseOverTheTallest - Heli().topHeight, kClimbSeconds)) << HeliSummary();
        const int32_t whole = Heli().hitPoints;
        Hold(kCommandMoveForward);
        double overTheCity = 0;
        for (const int64_t end = Deadline(kMinute); StepsPlayed() < end;) {
          Step();
          if (OverRoadOrBuilding(HeliPosition())) overTheCity += LastStepSeconds();
          ASSERT_EQ(Heli().hitPoints, whole) << "struck, " << HeliSummary();
        }
        Release(kCommandMoveForward);
        std::printf("a straight minute at %.1f degrees (ending at %.1f), %.0f units high: %.1f s over the city\n",
                    Degrees(heading), Degrees(Heli().headingAngle), Units(tallest + kCruiseOverTheTallest),
                    overTheCity);
        EXPECT_EQ(Heli().state, kHeliFlying) << HeliSummary();
        EXPECT_GE(overTheCity, kOverTheCityAtLeast) << HeliSummary();
      },
      std::size(kRandomStates));
}

// A newcomer's first hop: a moment's climb, a short push forward, then hands off. The
// Trainer drifts on toward the city and settles into a low hover; nothing on the way is
// struck, from any random state (a knock costs hit points, and a hover never lands to mend
// them).
TEST_F(StartScenario, AShortHopFromThePadStrikesNothing) {
  constexpr double kClimb = 1.6;
  constexpr double kForward = 0.6;
  constexpr double kHover = 30;
  HoldsInEveryState(
      [this] {
        ASSERT_NO_FATAL_FAILURE(StartUserGame());
        const TileSite start = gCitySites.start;
        ASSERT_NO_FATAL_FAILURE(BoardAt(start.x, start.y));
        const int32_t whole = Heli().hitPoints;
        Hold(kCommandIncreaseAltitude);
        PlayFor(kClimb);
        Release(kCommandIncreaseAltitude);
        Hold(kCommandMoveForward);
        PlayFor(kForward);
        Release(kCommandMoveForward);
        for (const int64_t end = Deadline(kHover); StepsPlayed() < end;) {
          Step();
          ASSERT_EQ(Heli().hitPoints, whole) << "struck, " << HeliSummary();
        }
        EXPECT_EQ(Heli().state, kHeliFlying) << HeliSummary();
      },
      std::size(kRandomStates));
}

}  // namespace start_scenario
