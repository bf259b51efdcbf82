/*
 * Tests drawing bodies: ProjectFramePoint's projection of a point, PartColour's choice of palette
 * index, and DrawBody over bodies and animations that BodyFileTest writes into a people file. A
 * body test adds bodies with AddBody and animations with AddAnimation, then calls Load. It finds
 * the body and its private animation by name code, draws, and reads the frame with At and
 * DrawnCount. Faults show as asserted messages, message boxes or a fault string, and loaded arrays
 * are read through sArrayTable, gBodies and gPrivAnims.
 */
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>

#include "X/Body/DrawBody.h"
#include "X/Body/FaceTable.h"
#include "X/Body/FramePartTable.h"
#include "X/BodyFileFixture.h"
#include "X/File/ArrayTable.h"

namespace {

constexpr float kPi = 3.14159265f;

TEST(BodyProjection, TurnsTiltsScalesAndDividesByDepth) {
  struct Case {
    const char* what;
    float x, y, z, angle1, angle2, scale;
    ProjectedPoint expected;
  } cases[] = {
      {"straight on, scaled", 10, -5, 0, 0, 0, 2, {20, -10, 0}},
      {"depth -1000 is not divided", 3, 4, -500, 0, 0, 2, {6, 8, -1000}},
      {"depth -999 is divided by 1", 3, 4, -999, 0, 0, 1, {3000, 4000, -999}},
      {"depth 1000 halves", 10, 6, 1000, 0, 0, 1, {5, 3, 1000}},
      {"a quarter turn moves x into depth", 10, 0, 0, 0, kPi / 2, 1, {0, 0, 10}},
      {"a quarter tilt moves depth into y", 0, 0, 10, kPi / 2, 0, 1, {0, 10, 0}},
      {"beyond 16 bits stops at the end", 100, 0, 0, 0, 0, 1000, {32767, 0, 0}},
  };
  for (const Case& c : cases) {
    // The angles are passed as sine and cosine pairs: the first pair tilts and the second turns,
    // as the quarter-turn cases show. 100 × 1000 = 100000 does not fit 16 bits and is held at
    // 32767.
    const ProjectedPoint p = ProjectFramePoint(c.x, c.y, c.z, std::sin(c.angle1), std::cos(c.angle1),
                                               std::sin(c.angle2), std::cos(c.angle2), c.scale);
    EXPECT_EQ(p.x, c.expected.x) << c.what;
    EXPECT_EQ(p.y, c.expected.y) << c.what;
    EXPECT_EQ(p.depth, c.expected.depth) << c.what;
  }
}

TEST(BodyColours, RampShiftAndFixedColour) {
  struct Case {
    uint8_t ramp;
    int32_t shift;
    bool fixed;
    int32_t index;
  } cases[] = {
      {13, 3, false, 68}, {13, 3, true, 244}, {13, 0, false, 244}, {12, 5, true, 228},
      {0, 0, false, 36},  {5, 12, false, 116}, {14, 0, false, -1}, {200, 0, true, -1},
      {13, INT32_MAX, false, 36},
      // Clothes go round the twelve clothes ramps and never land on skin (12) or lamp (13).
      {8, 4, false, 36}, {11, 1, false, 36}, {5, 14, false, 148},
  };
  // Ramps 14 and 200 give -1. Ramp 13 gives 244 whenever it is fixed or unshifted, and an
  // INT32_MAX shift still lands on a valid index. Clothes ramps wrap: ramp 8 shifted by 4 and ramp
  // 11 shifted by 1 both land on ramp 0's 36.
  for (const Case& c : cases)
    EXPECT_EQ(PartColour(c.ramp, c.shift, c.fixed), c.index) << int(c.ramp) << " shift " << c.shift;
}

// One plain disc (size 1, drawn 18 pixels across at scale 10) in part slot 0, and a key.
class OneDiscBody : public BodyFileTest {
protected:
  void MakeBody(int8_t detail, uint8_t ramp = 5) {
    // The part record takes ramp and detail from the arguments, and the body's NoMo key leads to
    // the one-frame Stil animation.
    AddBody("Disk", {{14, 0, ramp, detail, 1, "ball", "", 1.0f, 1.0f, 0}}, {{"NoMo", "Stil"}});
    AddAnimation("Stil", {{FrameEntry{0, 0, 0, 0, 0, 0, 0, 0}}}, 1);
    Load();
  }
  void Draw(int32_t mask, int32_t frame = 0) {
    bBody* body = FindBody(NameCode("Disk"));
    // Draws the chosen frame of the NoMo animation at screen point (32, 24), at scale 10, with the
    // given detail mask.
    DrawBody(body, 0, 0, GetPrivAnim(body, NameCode("NoMo")), frame, 32, 24, 10.0f, mask, 0);
  }
};

TEST_F(OneDiscBody, DetailMasksChooseTheParts) {
  // Each case is {detail, mask, drawn}. The cases fit a part being drawn when its detail and the
  // mask share a bit: 2 with 1 draws nothing, 2 with 3 draws.
  const int32_t cases[][3] = {{2, 1, 0}, {2, 3, 1}, {7, 4, 1}, {1, 2, 0}, {3, 3, 1}};
  for (const auto& [detail, mask, drawn] : cases) {
    DeleteAllBodies();
    // Bodies and the writer are reset so each Load holds only this case's body.
    mWriter = PeopleFileWriter();
    MakeBody(static_cast<int8_t>(detail));
    // Each case gets its own frame, so DrawnCount sees only this draw.
    UseFrame(64, 48, false);
    Draw(mask);
    EXPECT_EQ(DrawnCount() > 0, drawn == 1) << "detail " << detail << " mask " << mask;
  }
  EXPECT_TRUE(mAsserts.empty());
}

TEST_F(OneDiscBody, FramesOutsideTheAnimationDrawNothing) {
  MakeBody(7);
  // The animation has one frame, so frames 1 and -1 are out of range.
  Draw(7, 1);
  Draw(7, -1);
  EXPECT_EQ(DrawnCount(), 0);
  Draw(7, 0);
  EXPECT_GT(DrawnCount(), 0);
}

TEST_F(OneDiscBody, AColourOutsideThePaletteIsSkipped) {
  // Ramp 20 lies outside the palette, so the part is asserted and skipped.
  MakeBody(7, 20);
  Draw(7);
  EXPECT_EQ(DrawnCount(), 0);
  EXPECT_TRUE(Asserted("out of range color"));
}

TEST_F(BodyFileTest, FartherPartsAreDrawnFirst) {
  // Two discs at one screen point, the blue one 20 units nearer; record order puts it first.
  AddBody("Pair", {{14, 0, 3, 7, 1, "near", "", 1.0f, 0, 0}, {14, 1, 4, 7, 1, "far ", "", 1.5f, 0, 0}},
          {{"NoMo", "Pose"}});
  AddAnimation("Pose", {{FrameEntry{0, -20, 0, 0, 0, 0, 0, 0}, FrameEntry{0, 20, 0, 0, 0, 0, 0, 0}}}, 2);
  Load();
  bBody* body = FindBody(NameCode("Pair"));
  DrawBody(body, 0, 0, GetPrivAnim(body, NameCode("NoMo")), 0, 32, 24, 6.0f, 7, 0);
  // The nearer disc covers the shared centre, while the farther one's 1.5 size still shows at (32,
  // 17) above it.
  EXPECT_EQ(At(32, 24), PartColour(3, 0, true));
  EXPECT_EQ(At(32, 17), PartColour(4, 0, true));
}

TEST_F(BodyFileTest, ChildrenStartAtTheirParentsEnd) {
  // A limb from (0, 0) to (2, 0) frame units; a dot whose own point is (0, 2) but whose parent
  // is the limb, and one whose parent code no part has.
  AddBody("Arms", {{11, 0, 4, 7, 1, "limb", "", 0, 0.5f, 0},
                   {12, 1, 3, 7, 1, "hand", "limb", 0, 0, 0},
                   {12, 2, 2, 7, 1, "lost", "none", 0, 0, 0}},
          {{"NoMo", "Arm1"}});
  AddAnimation("Arm1",
               {{FrameEntry{0, 0, 0, 0, 2, 0, 0, 0}, FrameEntry{0, 0, 2, 0, 0, 0, 0, 0},
                 FrameEntry{1, 0, 2, 0, 0, 0, 0, 0}}},
               3);
  Load();
  bBody* body = FindBody(NameCode("Arms"));
  ASSERT_NE(body, nullptr);
  // The hand's parent code matches the limb, but "none" matches no part, so the lost dot has no
  // parent.
  EXPECT_NE(body->Parent(1), nullptr);
  EXPECT_EQ(body->Parent(2), nullptr);
  DrawBody(body, 0, 0, GetPrivAnim(body, NameCode("NoMo")), 0, 20, 20, 10.0f, 7, 0);
  EXPECT_EQ(At(40, 20), PartColour(3, 0, true));  // the hand at the limb's end, (2, 0) x 10
  EXPECT_EQ(At(30, 40), PartColour(2, 0, true));  // the lost dot at its own (1, 2) x 10
  EXPECT_EQ(At(20, 40), kBackground);             // not at the hand's own point
  // Deactivating clears the resolved parents, and a null body only asserts.
  activatepartpointers(body, false);
  EXPECT_EQ(body->Parent(1), nullptr);
  activatepartpointers(nullptr, true);
  EXPECT_TRUE(Asserted("body parts not initialized before trying to activate (or deactivate) pointers"));
}

TEST_F(BodyFileTest, AnEarlierBodysPointsDoNotLeakIntoALaterOne) {
  // The first body sets slot 5's end; the second's dot in slot 1 names a parent in slot 5
  // that this draw skips by its detail mask, so the dot must project its own point.
  AddBody("Frst", {{11, 5, 4, 7, 1, "limb", "", 0, 0.5f, 0}}, {{"NoMo", "Wide"}});
  AddBody("Scnd", {{11, 5, 4, 4, 1, "limb", "", 0, 0.5f, 0}, {12, 1, 3, 7, 1, "dot ", "limb", 0, 0, 0}},
          {{"NoMo", "Wide"}});
  std::vector<FrameEntry> row(6, FrameEntry{0, 0, 0, 0, 0, 0, 0, 0});
  row[5] = FrameEntry{0, 0, 0, 0, 3, 0, 0, 0};
  row[1] = FrameEntry{0, 0, 2, 0, 0, 0, 0, 0};
  AddAnimation("Wide", {row}, 6);
  Load();
  const bPrivAnim* anim = GetPrivAnim(FindBody(NameCode("Frst")), NameCode("NoMo"));
  DrawBody(FindBody(NameCode("Frst")), 0, 0, anim, 0, 10, 10, 10.0f, 7, 0);
  UseFrame(64, 48, false);
  // Mask 3 skips this body's limb of detail 4. The dot therefore uses its own (0, 2): (10, 10) +
  // (0, 2) × 10 = (10, 30), and it is the only part drawn.
  DrawBody(FindBody(NameCode("Scnd")), 0, 0, anim, 0, 10, 10, 10.0f, 3, 0);
  EXPECT_EQ(At(10, 30), PartColour(3, 0, true));
  EXPECT_EQ(DrawnCount(), 1);
}

TEST_F(BodyFileTest, PartsWhoseColumnIsNotThereAreSkipped) {
  AddBody("Cols", {{12, 0, 3, 7, 1, "one ", "", 0, 0, 0}, {12, 1, 3, 7, 1, "two ", "", 0, 0, 0},
                   {12, 200, 3, 7, 1, "far ", "", 0, 0, 0}},
          {{"NoMo", "Nrrw"}});
  AddAnimation("Nrrw", {{FrameEntry{0, 0, 0, 0, 0, 0, 0, 0}}}, 1);
  AddBody("None", {{12, 0, 3, 7, 1, "one ", "", 0, 0, 0}}, {{"NoMo", "Empt"}});
  AddAnimation("Empt", {{}}, 0);
  Load();
  bBody* body = FindBody(NameCode("Cols"));
  // Only slot 0 draws, because the Nrrw row holds one column and slots 1 and 200 have none.
  DrawBody(body, 0, 0, GetPrivAnim(body, NameCode("NoMo")), 0, 10, 10, 10.0f, 7, 0);
  EXPECT_EQ(DrawnCount(), 1);
  UseFrame(64, 48, false);
  bBody* none = FindBody(NameCode("None"));
  // An animation with no columns draws nothing.
  DrawBody(none, 0, 0, GetPrivAnim(none, NameCode("NoMo")), 0, 10, 10, 10.0f, 7, 0);
  EXPECT_EQ(DrawnCount(), 0);
}

TEST_F(BodyFileTest, ItemsOwnTheArraysNamedAfterThem) {
  AddBody("ABCd", {{12, 0, 3, 7, 1, "dot ", "", 0, 0, 0}}, {{"NoMo", "WXYz"}});
  AddAnimation("WXYz", {{FrameEntry{}}, {FrameEntry{1, -2, 3, 4, 5, 6, -7, 8}}}, 1);
  Load();
  bBody* body = FindBody(NameCode("ABCd"));
  ASSERT_NE(body, nullptr);
  // Arrays are named from the owner's first three letters plus one letter: parts under ABCc,
  // lookup under ABCL, and the animation's frames under WXYi.
  EXPECT_EQ(body->Parts(), sArrayTable::Find(NameCode("ABCc")));
  EXPECT_EQ(body->Lookup(), sArrayTable::Find(NameCode("ABCL")));
  const bPrivAnim* anim = GetPrivAnim(body, NameCode("NoMo"));
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->Frames(), sArrayTable::Find(NameCode("WXYi")));
  EXPECT_EQ(anim->FrameCount(), 2);
  // Frame 1, column 0 returns the bytes written in the second row.
  const uint8_t* part = anim->GetFramePart(1, 0);
  ASSERT_NE(part, nullptr);
  FrameEntry read{};
  std::memcpy(read.data(), part, read.size());
  EXPECT_EQ(read, (FrameEntry{1, -2, 3, 4, 5, 6, -7, 8}));
  EXPECT_EQ(Array2D::LoadedCount(), 0);
  EXPECT_TRUE(mAsserts.empty());
  // Frames 2 and -1 and columns 1 and -1 lie outside the 2 by 1 table, and each answers nullptr.
  for (const auto& [frame, column] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
    EXPECT_EQ(anim->GetFramePart(frame, column), nullptr) << frame << "," << column;
  EXPECT_TRUE(Asserted("array read out of bounds"));
  DeleteAllBodies();
  // Deleting the bodies empties the array table.
  EXPECT_EQ(sArrayTable::Count(), 0);
}

// A file that breaks a rule while it is read is damaged: it is refused whole, with the rule
// as the reason, and no box asks the player anything.
TEST_F(BodyFileTest, AFileThatBreaksARuleIsRefusedWhole) {
  struct Case {
    const char* name;
    std::function<void()> write;
    const char* rule;
  };
  const Case cases[] = {
      {"a body without its array",
       [this] {
         mWriter.AddResource("BODC", 200, "Bare", std::vector<uint8_t>(64, 0));
         mWriter.AddResource("ANIP", 201, "Gone", std::vector<uint8_t>(64, 0));
       },
       "didn't find array on disk--will go ahead and create"},
      {"two bodies of the same first three letters",
       [this] {
         AddBody("ABCd", {{12, 0, 3, 7, 1, "dot ", "", 0, 0, 0}}, {});
         // Sharing its first three letters with ABCd gives this body the same array names.
         mWriter.AddResource("BODC", 300, "ABCe", std::vector<uint8_t>(64, 0));
       },
       "the first 3 letters of a body's name must be unique"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mWriter = PeopleFileWriter();
    c.write();
    std::string fault;
    EXPECT_FALSE(Load(&fault));
    EXPECT_EQ(fault, c.rule);
    EXPECT_EQ(gBodies, nullptr);
    EXPECT_EQ(gPrivAnims, nullptr);
    EXPECT_TRUE(mBoxes.empty());
  }
}

TEST_F(BodyFileTest, LookupsTakeTheFirstMatch) {
  AddBody("Look", {{12, 0, 3, 7, 1, "dot ", "", 0, 0, 0}},
          {{"1Wal", "Frst"}, {"1Wal", "Scnd"}, {"1Run", "Scnd"}, {"Lost", "Absn"}});
  AddAnimation("Frst", {{FrameEntry{}}}, 1);
  AddAnimation("Scnd", {{FrameEntry{}}}, 1);
  Load();
  bBody* body = FindBody(NameCode("Look"));
  const struct {
    const char* key;
    const char* animation;
  } cases[] = {{"1Wal", "Frst"}, {"1Run", "Scnd"}, {"NoMo", nullptr}, {"Lost", nullptr}};
  for (const auto& c : cases) {
    const bPrivAnim* anim = GetPrivAnim(body, NameCode(c.key));
    // Keys map to animations by first match, so 1Wal's second entry is never reached. NoMo has no
    // entry, and Lost names the absent Absn, so both give nullptr.
    EXPECT_EQ(anim ? anim->NameCode() : 0u, c.animation ? NameCode(c.animation) : 0u) << c.key;
  }
  EXPECT_TRUE(Asserted("couldn't get private animation"));
  EXPECT_EQ(GetPrivAnim(nullptr, NameCode("1Wal")), nullptr);
}

TEST_F(BodyFileTest, AMissingFileRaisesTheProgramErrorBox) {
  LoadBodies(mFolder.Game("PrivAnim.df"));
  ASSERT_EQ(mBoxes.size(), 1u);
  // A missing file raises exactly one box with this text, and no body is found.
  EXPECT_EQ(mBoxes[0], "Program Error: Unrecoverable Program Error. Select 'Retry' to debug the application.");
  EXPECT_EQ(FindBody(NameCode("Blon")), nullptr);
  // A null body and a null animation draw nothing.
  DrawBody(nullptr, 0, 0, nullptr, 0, 10, 10, 10.0f, 7, 0);
  EXPECT_EQ(DrawnCount(), 0);
  // A file that is not a resource file is damaged: refused with the rule it broke, no box.
  mFolder.Write("PrivAnim.df", std::string(300, 'x'));
  std::string fault;
  EXPECT_FALSE(LoadBodies(mFolder.Game("PrivAnim.df"), &fault));
  EXPECT_FALSE(fault.empty());
  // There is still only one box, since the damaged file adds none.
  EXPECT_EQ(mBoxes.size(), 1u);
  EXPECT_EQ(gBodies, nullptr);
}

TEST_F(BodyFileTest, FacesTurnWithTheBody) {
  AddBody("Face", {{9, 0, 12, 7, 1, "head", "", 1.5f, 0, 0}}, {{"NoMo", "Look"}});
  AddAnimation("Look", {{FrameEntry{}}}, 1);
  Load();
  bBody* body = FindBody(NameCode("Face"));
  DrawBody(body, 0, 0, GetPrivAnim(body, NameCode("NoMo")), 0, 20, 20, 10.0f, 7, 0);
  // Drawing a face part before SetFace asserts and draws nothing.
  EXPECT_TRUE(Asserted("must set face before drawing it"));
  EXPECT_EQ(DrawnCount(), 0);
  body->SetFace(kFaceTable[0]);
  // The two draws face half a turn apart, at 1.5π and 0.5π, placed at separate points of the frame
  // so both can be read.
  DrawBody(body, 0, 1.5f * kPi, GetPrivAnim(body, NameCode("NoMo")), 0, 20, 20, 10.0f, 7, 0);
  const int32_t front = DrawnCount();
  EXPECT_GT(front, 0);
  DrawBody(body, 0, 0.5f * kPi, GetPrivAnim(body, NameCode("NoMo")), 0, 44, 20, 10.0f, 7, 0);
  // The back of the head is hair, the front is not.
  EXPECT_NE(At(20, 20), At(44, 20));
}

}  // namespace
