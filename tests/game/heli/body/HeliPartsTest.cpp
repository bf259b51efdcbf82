/*
 * Checks the parts the world start builds for each helicopter model. Each part is its own copy of
 * the registry body, flagged and owned by its model, and hidden or shown by slot. The copies are
 * relit with the day and night switch. A second world start replaces them without growing the
 * registry, and a game reset restores each record while keeping its parts. The last test places,
 * links and draws a standing helicopter and compares the frame to a stored image.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "game/world/ViewedCity.h"
#include "game/career/GameState.h"
#include "game/heli/body/HeliCellLink.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/body/HeliPartVisibility.h"
#include "game/heli/body/HeliParts.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliReset.h"
#include "game/heli/flight/HeliRotor.h"
#include "game/world/WorldGlobals.h"
#include "game/city/CellMap.h"
#include "game/world/DrawVisibleCells.h"
#include "game/world/WorldInit.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/math/View.h"
#include "support/ImageCheck.h"

namespace {

// Faces of this type count as blurred in CountFaces.
constexpr int32_t kBlurFaceType = 11;

// A part counts as hidden when its body carries the switched-off flag.
bool Hidden(const dyobj& part) { return (part.body->flags & kBodySwitchedOff) != 0; }

// Walks faceCount faces down the next links and counts those whose blurred state matches the
// argument.
int32_t CountFaces(const Body& body, bool blurred) {
  int32_t count = 0;
  const Face* face = body.faces;
  for (int32_t i = 0; i < body.faceCount; ++i, face = face->next) count += (face->type == kBlurFaceType) == blurred;
  return count;
}

using HeliParts = ViewedCity;

TEST_F(HeliParts, TheWorldStartMakesEveryModelsPartsInSlotOrder) {
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    const HeliRec& heli = gHeliRecs[static_cast<std::size_t>(model)];
    const HeliModel& row = gHeliModels[static_cast<std::size_t>(model)];
    EXPECT_EQ(heli.model, model);
    EXPECT_EQ(heli.hitPoints, row.maxHitPoints);
    EXPECT_EQ(heli.fuel, row.fuelCapacity);
    EXPECT_EQ(heli.cabin.Capacity(), row.seats);
    // Each record starts full: the model's hit points, fuel and seats, with its rope wound up.
    EXPECT_EQ(heli.ropeCounter, kRopeWoundUp);
    for (int32_t slot = 0; slot < kHeliPartCount; ++slot) {
      const dyobj* part = heli.parts[static_cast<std::size_t>(slot)];
      ASSERT_NE(part, nullptr) << model << " " << slot;
      ASSERT_NE(part->body, nullptr);
      EXPECT_EQ(GetBodyId(part->body), static_cast<uint32_t>(HeliPartBodyId(model, slot)));
      EXPECT_NE(part->body, FindBody(HeliPartBodyId(model, slot)));  // a copy of its own
      // The body stands for the helicopter where shots and people meet it.
      EXPECT_EQ(part->flags, kDyobjHelicopter | kDyobjDrawn | (slot == kHeliPartBody ? 0 : kDyobjNotHit));
      EXPECT_EQ(part->ownerIndex, model);
    }
    EXPECT_EQ(heli.harness, heli.parts[kHeliPartHarness]);
  }
  // The records run one past the model count, and that extra record gets no parts.
  for (dyobj* part : gHeliRecs[kHeliModelCount].parts) EXPECT_EQ(part, nullptr);
}

std::vector<uint32_t> FaceColours(const Body& body) {
  std::vector<uint32_t> colours;
  const Face* face = body.faces;
  for (int32_t i = 0; i < body.faceCount; ++i, face = face->next) colours.push_back(face->colour);
  return colours;
}

// The day and night switch relights each helicopter's copied parts as it relights the object
// set's bodies, and back again by day.
TEST_F(HeliParts, NightRelightsThePartsWithTheirBodies) {
  // At night a copy takes the same colours as its source body in the registry. By day it goes back
  // to the colours it had before.
  for (int32_t slot : {kHeliPartBody, kHeliPartMainRotor, kHeliPartWreckFirst}) {
    const Body* copy = gHeliRecs[2].parts[static_cast<std::size_t>(slot)]->body;
    const Body* source = FindBody(HeliPartBodyId(2, slot));
    ASSERT_TRUE(copy && source);
    const std::vector<uint32_t> day = FaceColours(*copy);
    Light(true);
    EXPECT_EQ(FaceColours(*copy), FaceColours(*source)) << "slot " << slot;
    EXPECT_NE(FaceColours(*copy), day) << "slot " << slot;
    Light(false);
    EXPECT_EQ(FaceColours(*copy), day) << "slot " << slot;
  }
}

TEST_F(HeliParts, ToolsAndEquipmentWaitHiddenTheRestIsShown) {
  const HeliRec& heli = gHeliRecs[1];
  for (int32_t slot : {kHeliPartEquipment, kHeliPartRopeHook, kHeliPartRopeEnd, kHeliPartSpot, kHeliPartWinch,
                       kHeliPartBucket, kHeliPartHarness}) {
    EXPECT_TRUE(Hidden(*heli.parts[static_cast<std::size_t>(slot)])) << slot;
  }
  for (int32_t slot : {kHeliPartBody, kHeliPartMainRotor, kHeliPartTailRotor, kHeliPartWreckFirst, kHeliPartWreckLast}) {
    EXPECT_FALSE(Hidden(*heli.parts[static_cast<std::size_t>(slot)])) << slot;
  }
  // The copy holds the same part pointers, so showing the winch through it changes the original's
  // part too.
  HeliRec shown = heli;
  ShowHeliPart(shown, kHeliPartWinch, true);
  EXPECT_FALSE(Hidden(*heli.parts[kHeliPartWinch]));
  ShowHeliPart(shown, kHeliPartCount, true);  // no such slot: nothing changes
}

TEST_F(HeliParts, TheMainRotorHasBladesAndBlurredFaces) {
  for (const HeliRec& heli : gHeliRecs) {
    if (!heli.parts[kHeliPartMainRotor]) continue;
    const Body& rotor = *heli.parts[kHeliPartMainRotor]->body;
    // The main rotor needs both kinds of face, while the body has no blurred face at all.
    EXPECT_GT(CountFaces(rotor, true), 0);
    EXPECT_GT(CountFaces(rotor, false), 0);
    EXPECT_EQ(CountFaces(*heli.parts[kHeliPartBody]->body, true), 0);
  }
}

TEST_F(HeliParts, AnotherWorldStartReplacesThePartsInTheRegistry) {
  const int32_t registered = GetRegisteredBodyCount();
  ASSERT_EQ(WorldInit(), 0);  // no city in this data set
  // The registered count stays the same, so the second start replaces the helicopter bodies rather
  // than adding more.
  EXPECT_EQ(GetRegisteredBodyCount(), registered);
  ASSERT_NE(gHeliRecs[0].parts[kHeliPartBody], nullptr);
  EXPECT_EQ(GetBodyId(gHeliRecs[0].parts[kHeliPartBody]->body), static_cast<uint32_t>(HeliPartBodyId(0, 1)));
}

TEST_F(HeliParts, AGameStartRestoresTheRecordsAndHandsTheTrainerToThePlayer) {
  HeliRec& heli = gHeliRecs[3];
  dyobj* body = heli.parts[kHeliPartBody];
  heli.hitPoints = -5;
  heli.state = kHeliWrecked;
  heli.flags = kHeliPlayerControl;
  heli.cabin.AddPassenger(1, 0, 512, 7);
  ShowHeliPart(heli, kHeliPartWreckFirst, false);
  ShowHeliPart(heli, kHeliPartWinch, true);
  struct Case {
    int32_t cameraMode;
    uint32_t control;
  };
  // The trainer gets player control only when the camera is not on the person: on foot it stays
  // free, in the chase view it is handed over.
  for (const Case& c : {Case{CMODE_PERSON, 0}, Case{kCameraChase, kHeliPlayerControl}}) {
    gCameraMode = c.cameraMode;
    HeliWorldReset();
    EXPECT_EQ(gCurrentHeli, &gHeliRecs[kStartingHeliModel]);
    EXPECT_EQ(gAutopilotHeli, nullptr);
    EXPECT_EQ(gHeliRecs[kStartingHeliModel].flags, c.control);
  }
  EXPECT_EQ(heli.hitPoints, 1000);
  EXPECT_EQ(heli.state, kHeliLanded);
  EXPECT_EQ(heli.flags, 0u);
  EXPECT_EQ(heli.cabin.Count(), 0);
  // The reset restores numbers, state, flags and cabin, and the part visibility set by slot, but
  // keeps the same part objects.
  EXPECT_EQ(heli.parts[kHeliPartBody], body);  // the parts stay
  EXPECT_FALSE(Hidden(*heli.parts[kHeliPartWreckFirst]));
  EXPECT_TRUE(Hidden(*heli.parts[kHeliPartWinch]));
}

// The helicopter standing on the ground, side on, its parts placed and linked as the game
// places and links them.
TEST_F(HeliParts, AHelicopterStandsAssembled) {
  ASSERT_TRUE(StartAndView(13, 40, 46));
  Light(false);
  HeliRec& heli = gHeliRecs[1];
  dyobj& body = *HeliBody(heli);
  MatrixIdentity(body.orientation);
  MatrixRotateY(900 * kFixedOne, body.orientation);
  body.position = {Units(CentreX(40)), Units(32), Units(CentreZ(40))};
  // The order follows the game: the body is linked to its cell first, then the parts follow the
  // body and the rotors are placed on it, all before drawing.
  LinkHeliToCell(heli, 40, 40);
  FollowBody(heli);
  PlaceHeliRotors(heli);
  PlaceCamera(CentreX(40), 58, CentreZ(40) - 45, 25);
  // Cleared to the clear colour so that only the drawn cells differ from the stored image; the
  // image is 560 by 400 within rows of 640.
  std::fill(frame.begin(), frame.end(), static_cast<uint8_t>(GetClearColour()));
  DrawVisibleCells(Bitmaps());
  EXPECT_TRUE(assertions.empty());
  EXPECT_TRUE(MatchesGoldenImage(FrameView{frame.data(), 560, 400, 640}, GamePalette(), "heli-parts-standing"));
}

}  // namespace
