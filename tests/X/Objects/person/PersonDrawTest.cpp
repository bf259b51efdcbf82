/*
 * Checks how a person built from figures compiled out of the built-in source data is drawn into a
 * small raster frame. It covers which detail mask each depth gives, that a seen person marks dots
 * only inside the frame, and which people draw nothing and assert instead. SetUp compiles and
 * loads the animation file for every test, each test stands a person up through StandUp, and
 * BlockAt hands the drawer a one-vertex block at a chosen frame point and depth.
 */
#include "X/Objects/person/PersonDraw.h"

#include <string>

#include "X/BodyRasterFixture.h"
#include "Drovane/base/Arena.h"
#include "X/Body/BodyLists.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Objects/person/PersonAnimation.h"
#include "X/Objects/person/PersonBodyChoice.h"
#include "X/Objects/pool/YObject.h"
#include "pel3d/bodies/ScreenVertex.h"
#include "pel3d/draw/DrawBlock.h"
#include "peoplefiles/FigureCompiler.h"
#include "support/TempFolder.h"

namespace {

// A person of the generated figures standing awake and seen, drawn into the small frame.
class PersonDrawTest : public BodyRasterTest {
 protected:
  void SetUp() override {
    BodyRasterTest::SetUp();
    // The arenas are created only when none exist yet, so later tests reuse them.
    if (gGeneralArena < 0) CreateApplicationArenas();
    std::string error;
    // On a compile failure the bytes come back empty and error holds the reason, which the assert
    // prints.
    const std::vector<uint8_t> bytes = BuildPrivAnimFile(HALVORINE_SOURCE_DATA, error);
    ASSERT_FALSE(bytes.empty()) << error;
    mFolder.Write("PrivAnim.df", std::string(bytes.begin(), bytes.end()));
    LoadBodies(mFolder.Game("PrivAnim.df"));
  }
  void TearDown() override {
    // Bodies loaded in SetUp are dropped here, so each test starts from its own freshly loaded
    // file.
    DeleteAllBodies();
    BodyRasterTest::TearDown();
  }
  // A block at the frame point and depth (whole units).
  DrawBlock BlockAt(int32_t x, int32_t y, int32_t depth) {
    // Frame coordinates carry 12 fraction bits, so x = 48 becomes 48 << 12 = 196608, while depth
    // uses the fixed-point unit. The block points at mVertex, so it holds only until the next
    // BlockAt call.
    mVertex = {x << 12, y << 12, depth * kFixedOne, 0, 0};
    DrawBlock block;
    block.vertexCount = 1;
    block.vertices = &mVertex;
    return block;
  }
  static void StandUp(YObject& person, int32_t bodyType) {
    person.SetAttr(kAttrAwake, 1);
    person.SetAttr(kAttrVisible, 1);
    person.SetAttr(kAttrHandsFree, 1);
    person.SetAttr(kAttrColourShift, 0);
    ChooseBody(person, bodyType);
    SetPersonAnimation(person, FourCharCode("NoMo"));
  }

  TempFolder mFolder;
  ScreenVertex mVertex;
};

TEST_F(PersonDrawTest, TheDetailMaskFollowsTheDepthBands) {
  // Read as bands: above 2000 and below 5 give -1 (nothing drawn), 201 to 2000 give 4, 61 to 200
  // give 2, and 5 to 60 give 1; each pair sits on a band edge.
  const std::pair<int32_t, int32_t> cases[] = {{2001, -1}, {2000, 4}, {201, 4}, {200, 2}, {61, 2},
                                               {60, 1},    {5, 1},    {4, -1},  {0, -1}};
  for (auto [depth, mask] : cases) EXPECT_EQ(FigureDetailMask(depth), mask) << depth;
}

TEST_F(PersonDrawTest, APersonIsDrawnAtItsFacePoint) {
  UseFrame(96, 96, true);  // the full-size view: dots are doubled as the scale is
  YObject person(0, nullptr, {}, 40);
  StandUp(person, 5);
  person.SetAttr(kAttrFacing, 6);
  ASSERT_NE(person.animation, nullptr);
  DrawPersonBody(person, BlockAt(48, 48, 30));
  // Depth 30 lies in the 5-to-60 band, hence mask 1.
  EXPECT_EQ(person.Attr(kAttrDetailMask), 1);
  EXPECT_GT(DrawnCount(), 20);
  EXPECT_TRUE(OutsideUntouched());
  EXPECT_TRUE(mAsserts.empty()) << mAsserts.front();
}

TEST_F(PersonDrawTest, ThePlayersPersonTakesItsBodysFaceSoItsDrawNeverAsserts) {
  YObject avatar(0, nullptr, {}, kAvatarId);
  StandUp(avatar, kWalkerBodyType);
  EXPECT_EQ(avatar.face, -1) << "choosing a body leaves the player's face alone";
  GiveDefaultFace(avatar);
  EXPECT_EQ(avatar.face, BodyTypeOf(kWalkerBodyType)->face);
  DrawPersonBody(avatar, BlockAt(32, 40, 50));
  EXPECT_FALSE(Asserted("must set face before drawing body"));
  EXPECT_GT(DrawnCount(), 0);
}

TEST_F(PersonDrawTest, TooFarTooNearAndUnknownPeopleDrawNothing) {
  YObject person(0, nullptr, {}, 41);
  StandUp(person, 5);
  DrawPersonBody(person, BlockAt(32, 40, 2500));
  EXPECT_EQ(person.Attr(kAttrDetailMask), -1);
  // Depth 3 is under the nearest band, so this draw marks no dot, like the one at 2500.
  DrawPersonBody(person, BlockAt(32, 40, 3));
  EXPECT_EQ(DrawnCount(), 0);
  DrawBlock unknown = BlockAt(32, 40, 50);
  unknown.word = 77;
  DrawPersonFace(unknown);
  EXPECT_TRUE(Asserted("whoops"));
  EXPECT_EQ(DrawnCount(), 0);
  person.SetAttr(kAttrAwake, 0);
  DrawPersonBody(person, BlockAt(32, 40, 50));
  EXPECT_TRUE(Asserted("How did I get here while sleeping?"));
}

}  // namespace
