#pragma once
#include "game/world/WorldResources.h"
#include "game/world/WorldShutdown.h"
#include "support/GeneratedDataSet.h"

// The world a test starts over the default city, shut down at the test's end.
class DefaultCityTraffic : public GeneratedDataSet {
protected:
  ~DefaultCityTraffic() override {
    WorldShutdown();
    FreeWorldResources();
  }
};
