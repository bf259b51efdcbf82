/*
 * Checks that autos' meshes follow day and night. Each check walks a body's face list through its
 * next links for faceCount steps and reads either the switched-off flag of the headlight faces or
 * the colour of every face. AllHeadlights covers the whole auto table built by the TrafficWorld
 * fixture. The first test reads the registered bodies by model number before anything has been
 * switched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/camera/ViewState.h"
#include "game/traffic/TrafficWorld.h"
#include "game/traffic/autos/AutoTable.h"
#include "pel3d/bodies/BodyRegistry.h"

namespace {

// Face type that marks a headlight face in a body's face list.
constexpr int32_t kHeadlightType = 11;

class AutoLights : public TrafficWorld {
protected:
  // Whether every headlight face of every auto is shown (or every one hidden).
  static bool AllHeadlights(bool shown) {
    // Counted so that a table with no headlight faces at all gives false instead of passing with
    // nothing checked.
    int headlights = 0;
    for (const Auto* car : gAutoTable) {
      if (!car) continue;
      const Face* face = car->dyObj.body->faces;
      for (int i = 0; i < car->dyObj.body->faceCount; ++i, face = face->next) {
        if (face->type != kHeadlightType) continue;
        ++headlights;
        // A face counts as shown when kFaceSwitchedOff is clear, and a single face in the wrong
        // state fails the whole check at once.
        if (((face->flags & kFaceSwitchedOff) == 0) != shown) return false;
      }
    }
    return headlights > 0;
  }
  // Face colours in list order, so two readings of one body can be compared index by index.
  static std::vector<uint32_t> Colours(const Body& body) {
    std::vector<uint32_t> colours;
    const Face* face = body.faces;
    for (int i = 0; i < body.faceCount; ++i, face = face->next) colours.push_back(face->colour);
    return colours;
  }
};

TEST_F(AutoLights, TheCarsComeWithTheirHeadlightsOff) {
  for (int32_t model : {122, 125, 126, 298, 299, 300, 286}) {
    const Body* body = FindBody(model);
    ASSERT_NE(body, nullptr) << model;
    int headlights = 0;
    const Face* face = body->faces;
    for (int i = 0; i < body->faceCount; ++i, face = face->next) {
      if (face->type != kHeadlightType) continue;
      ++headlights;
      EXPECT_TRUE(face->flags & kFaceSwitchedOff) << model;
    }
    EXPECT_GT(headlights, 0) << model;
    EXPECT_LT(body->radius, 12 * kFixedOne) << model;
  }
  EXPECT_TRUE(AllHeadlights(false));
}

TEST_F(AutoLights, NightShowsTheHeadlightsAndDayHidesThem) {
  SetDayNight(1);
  EXPECT_TRUE(AllHeadlights(true));
  SetDayNight(0);
  EXPECT_TRUE(AllHeadlights(false));
  P3AutoSetHeadlights(1);
  EXPECT_TRUE(AllHeadlights(true));
  P3AutoSetHeadlights(2);  // anything but 1 hides
  EXPECT_TRUE(AllHeadlights(false));
}

TEST_F(AutoLights, TheCarsOwnMeshesDarkenWithTheCityKeepingTheirPaint) {
  Light(false);
  const Body& mesh = *Car(0).dyObj.body;
  const std::vector<uint32_t> day = Colours(mesh);
  Light(true);
  const std::vector<uint32_t> night = Colours(mesh);
  int darker = 0;
  for (size_t i = 0; i < day.size(); ++i) {
    // Only the low four bits may change with the light; the bits above them, the paint, must stay.
    // A day colour of 83 may become 80 at night but never 67.
    EXPECT_EQ(night[i] & ~15u, day[i] & ~15u) << "face " << i;
    darker += night[i] < day[i];
  }
  EXPECT_GT(darker, 0);
  // Going back to day must give the exact day colours again, so the darkening is undone and not
  // stacked.
  Light(false);
  EXPECT_EQ(Colours(mesh), day);
}

}  // namespace
