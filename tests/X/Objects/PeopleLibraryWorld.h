#pragma once
#include <gtest/gtest.h>

#include <string>

#include "X/Body/BodyLists.h"
#include "X/Objects/PeopleWorld.h"
#include "X/Objects/pool/PeopleLibrary.h"
#include "X/Objects/pool/PeoplePool.h"
#include "peoplefiles/FigureCompiler.h"
#include "peoplefiles/TreeCompiler.h"

// The people started on the small city with the shipped trees, bodies and animations.
class PeopleLibraryWorld : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    std::string error;
    ASSERT_TRUE(WritePrivAnimFile(HALVORINE_SOURCE_DATA, folder.System("PrivAnim.df"), error)) << error;
    ASSERT_TRUE(WritePeopleFile(HALVORINE_SOURCE_DATA, folder.System("People.df"), error)) << error;
    LoadBodies(folder.Game("PrivAnim.df"));
    library.InitWith(folder.Game("People.df").c_str(), 4242);
  }
  void TearDown() override {
    library.Shutdown();
    PeopleWorld::TearDown();
  }
  // Pool person `id` awake on its root tree in the middle of the cell.
  YObject& Awake(int32_t id, int x, int y) {
    YObject& person = *PoolPerson(id);
    SetCellToLocation(person, CellMiddle(x, y), x, y);
    person.wake();
    return person;
  }

  PeopleLibrary library;
};
