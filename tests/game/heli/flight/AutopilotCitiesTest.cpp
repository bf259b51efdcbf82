#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/GameSwitches.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/heli/flight/Autopilot.h"
#include "game/heli/flight/AutopilotCourse.h"
#include "game/heli/flight/HeliTick.h"
#include "game/world/DataSetWorld.h"
#include "game/world/WorldCity.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldReset.h"

namespace {

constexpr Fixedpoint kTick = kFixedOne / 20;
constexpr int32_t kMostTicks = 20 * 60 * 3;  // three minutes a flight

// What one flight of the autopilot came to.
struct Flight {
  bool landed = false;
  int32_t lowestHitPoints = 0;
  bool crashed = false;
  Vec3 at;
};

// The player's helicopter of a started world flown by the autopilot alone, in its own ticks.
class AutopilotCities : public DataSetWorld {
protected:
  ~AutopilotCities() override {
    gGameSwitches.autopilot = 0;
    gAutopilotHeli = nullptr;
    FrameStep = savedStep;
    SetWorldCity("");
  }
  // The world started on the city (the default city for an empty name), the autopilot
  // flying the helicopter beside the player.
  bool StartOn(const std::string& careerCity) {
    std::string path;
    if (!careerCity.empty()) gDataPaths.GetPathString(kDataCareerCities, 0, careerCity.c_str(), path);
    SetWorldCity(path);
    if ((started ? WorldReset(1) : WorldInit()) != 1) return false;
    started = true;
    gGameSwitches.autopilot = 1;
    gCameraMode = kCameraChase;
    HeliRec& heli = *gCurrentHeli;
    UnparkHeli(heli);
    heli.flags |= kHeliPlayerControl;
    gAutopilotHeli = &heli;
    AutopilotReset();
    FrameStep = kTick;
    return true;
  }
  // Ticks until the helicopter is down again after flying to the site.
  Flight FlyTo(TileSite site) {
    gCitySites.start = site;
    HeliRec& heli = *gCurrentHeli;
    Flight flight;
    flight.lowestHitPoints = heli.hitPoints;
    bool flew = false;
    for (int32_t tick = 0; tick < kMostTicks; ++tick) {
      HeliTick(heli);
      flight.lowestHitPoints = std::min(flight.lowestHitPoints, heli.hitPoints);
      flight.crashed = flight.crashed || heli.state == kHeliCrashing || heli.state == kHeliWrecked;
      if (heli.state != kHeliLanded) flew = true;
      if (flew && heli.state == kHeliLanded) {
        flight.landed = true;
        break;
      }
    }
    flight.at = HeliBody(heli)->position;
    return flight;
  }

  Fixedpoint savedStep = FrameStep;
  bool started = false;
};

// Sites spread over the city, downtown and out: each is reached from the last, the
// helicopter comes down on open ground, a road or a pad near it, and nothing it passed or
// landed on took a hit point.
TEST_F(AutopilotCities, ReachesSitesAcrossPenglandAndFiveCareerCitiesUnharmed) {
  const std::vector<std::string> cities = {"", "city0.mv2", "city5.mv2", "city12.mv2", "city20.mv2", "city30.mv2"};
  const std::vector<TileSite> sites = {{64, 64}, {30, 40}, {100, 90}, {40, 100}};
  for (const std::string& city : cities) {
    SCOPED_TRACE(city.empty() ? "pengland" : city);
    ASSERT_TRUE(StartOn(city));
    const int32_t full = HeliVodHitPoints(*gCurrentHeli);
    for (const TileSite& site : sites) {
      SCOPED_TRACE(testing::Message() << "site " << site.x << ", " << site.y);
      const TileSite spot = LandingSpotNear(site);
      const Flight flight = FlyTo(site);
      ASSERT_TRUE(flight.landed);
      EXPECT_FALSE(flight.crashed);
      EXPECT_EQ(flight.lowestHitPoints, full) << "unharmed all the way";
      const Vec3 centre = CellCentre(spot.x, spot.y);
      EXPECT_LT(std::hypot((flight.at.x - centre.x) / 65536.0, (flight.at.z - centre.z) / 65536.0), 16.0)
          << "down on the spot";
      EXPECT_LE(std::max(std::abs(spot.x - site.x), std::abs(spot.y - site.y)), 10) << "at the site";
    }
  }
}

}  // namespace
