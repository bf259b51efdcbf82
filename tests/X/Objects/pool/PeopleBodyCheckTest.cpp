#include <gtest/gtest.h>

#include <string>

#include "X/BodyFileFixture.h"
#include "X/Body/BodyLists.h"
#include "X/Objects/pool/PeopleBodyCheck.h"
#include "peoplefiles/FigureCompiler.h"

namespace people_body_check {

using PeopleBodyCheck = BodyFileTest;

// The shipped bodies file dresses every body type.
TEST_F(PeopleBodyCheck, TheShippedBodiesHoldEveryBodyType) {
  std::string error;
  ASSERT_TRUE(WritePrivAnimFile(HALVORINE_SOURCE_DATA, mFolder.System("PrivAnim.df"), error)) << error;
  ASSERT_TRUE(LoadBodies(mFolder.Game("PrivAnim.df")));
  std::string fault;
  EXPECT_TRUE(PeopleBodiesComplete(&fault)) << fault;
}

// A file that reads well but lacks a body type's body names the first type left bare, so
// the world's start can refuse the file instead of failing the first person of that type.
TEST_F(PeopleBodyCheck, AFileWithoutABodyTypesBodyNamesIt) {
  AddBody("Blon", {{14, 0, 0, 0, 1, "ball", "", 1.0f, 1.0f, 0}}, {{"NoMo", "Stil"}});
  AddBody("2blx", {{14, 0, 0, 0, 1, "ball", "", 1.0f, 1.0f, 0}}, {{"NoMo", "Stil"}});
  AddAnimation("Stil", {{{0, 0, 0, 0, 0, 0, 0, 0}}}, 1);
  ASSERT_TRUE(Load());
  std::string fault;
  EXPECT_FALSE(PeopleBodiesComplete(&fault));
  EXPECT_EQ(fault, "it has no body \"2blo\" for body type 1");
  EXPECT_TRUE(mBoxes.empty());
}

}  // namespace people_body_check
