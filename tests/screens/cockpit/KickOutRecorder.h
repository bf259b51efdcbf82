#pragma once
#include <cstdint>
#include <vector>

#include "support/QuietPeople.h"

// People that only note whom the cockpit put out of the helicopter; installed for its life.
class KickOutRecorder : public QuietPeople {
public:
  KickOutRecorder() { InstallPeopleServices(this); }
  ~KickOutRecorder() override { InstallPeopleServices(nullptr); }

  int32_t KickOutOfHeli(int32_t personId) override {
    kickedOut.push_back(personId);
    return 1;
  }

  std::vector<int32_t> kickedOut;
};
