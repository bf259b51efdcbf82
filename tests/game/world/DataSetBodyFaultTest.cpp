#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "DataSetWorld.h"
#include "Drovane/files/DataSetFault.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldStage.h"
#include "objectsets/ObjectSets.h"
#include "support/LinkedDataSet.h"
#include "support/TempFolder.h"

namespace data_set_body_fault {

namespace fs = std::filesystem;

// The world started on a copy of the data set in which one file is our own.
class DataSetBodyFault : public DataSetWorld {
protected:
  fs::path Replaced(const std::string& relative) {
    LinkDataSet(HALVORINE_DATA_SET, dataSet.System(), [&](const fs::path& each) { return each == relative; });
    UseDataSet(dataSet.System());
    return fs::path(dataSet.System()) / relative;
  }
  // Starts the world and checks it stopped with the message alone.
  void ExpectStopWith(const std::string& message) {
    boxes.clear();
    EXPECT_EQ(WorldInit(), 0);
    EXPECT_EQ(WorldReady.load(), 0);
    EXPECT_EQ(DataSetFaultText(), message);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
  }

  TempFolder dataSet;
};

// A vehicle set that reads well but lacks a body the traffic makes its vehicles from stops
// the start naming the set and the body: going on failed each such vehicle in a box.
TEST_F(DataSetBodyFault, AVehicleSetWithoutABodyTheTrafficNeedsStopsTheStart) {
  const fs::path set = Replaced("geo/PEL3D2.ZEF");
  for (const auto& [leftOut, reason] : {std::pair{122u, "it has no body 122 for a car"},
                                        std::pair{287u, "it has no body 287 for the ambulance"},
                                        std::pair{333u, "it has no body 333 for the train"}}) {
    SCOPED_TRACE(leftOut);
    std::vector<BodyDescription> bodies = VehicleBodies();
    // A lambda may capture a structured binding only from C++20 on, which clang 14 lacks.
    const unsigned missingId = leftOut;
    std::erase_if(bodies, [&](const BodyDescription& body) { return body.id == missingId; });
    std::string error;
    ASSERT_TRUE(WriteObjectSet(set.string(), "PEL3D2", bodies, false, error)) << error;
    ExpectStopWith(std::string("The data file \"geo/PEL3D2.ZEF\" is damaged: ") + reason);
  }
}

}  // namespace data_set_body_fault
