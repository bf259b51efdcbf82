#pragma once
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "DataSetScreenFixture.h"
#include "Drovane/files/HotSpotList.h"
#include "Drovane/input/JoystickManager.h"
#include "Drovane/files/ProgramResourceTable.h"
#include "Drovane/StringTableFixture.h"
#include "Drovane/toolkit/CommandReceiver.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "game/GameCommandId.h"
#include "platform/input/KeyToggles.h"
#include "platform/input/ScriptedJoysticks.h"
#include "platform/input/VirtualKeys.h"

// The generated data set with its strings, the program's generated key regions, scripted
// joysticks, the lock keys off and a root window over the screen: the controls screens as
// the player gets them.
class ControlsFixture : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
    SetResourceFile(platform::ToGamePath(HALVORINE_RESOURCES));
    platform::SetJoystickBackend(&joysticks);
    gJoystickManager.Enumerate();
    SetLocks(false);
    root = std::make_unique<ContainerWindow>(platform::Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    SetLocks(false);
    platform::SetJoystickBackend(nullptr);
    gJoystickManager.Enumerate();
    SetResourceFile("");
    DataSetScreenFixture::TearDown();
  }

  static void SetLocks(bool numLock) {
    platform::SetLockKeyOn(platform::VK_NUMLOCK, numLock);
    platform::SetLockKeyOn(platform::VK_CAPITAL, false);
    platform::SetLockKeyOn(platform::VK_SCROLL, false);
  }

  // A joystick in slot 0 with every axis centred; its key for the scripted device.
  int32_t PlugJoystick() {
    const int32_t key = joysticks.Plug("Halvorine Stick");
    gJoystickManager.Enumerate();
    return key;
  }

  // The middle of a key's region in the program's resource (201 main block, 301 and 401 the
  // pad), in the picture's coordinates.
  static platform::Point KeyCentre(uint32_t resource, int32_t key) {
    std::list<HotSpot> regions;
    LoadHotSpots(regions, resource);
    for (const HotSpot& region : regions) {
      if (static_cast<int32_t>(region.GetId()) != key) continue;
      platform::Rect r;
      region.GetBounds(r);
      return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    ADD_FAILURE() << "no region for key " << key << " in resource " << resource;
    return {};
  }

  // A screen point inside a window, from a point of the window.
  static platform::Point ScreenPoint(GraphicWindow& window, platform::Point local) {
    int32_t x = local.x, y = local.y;
    window.GetRootWindow(&x, &y);
    return {x, y};
  }
  void Click(GraphicWindow& window, platform::Point local) {
    const platform::Point at = ScreenPoint(window, local);
    manager.OnMouseDown(at.x, at.y, 1);
    manager.OnMouseUp(at.x, at.y, 1);
  }

  uint8_t ScreenPixel(int32_t x, int32_t y) {
    if (screen->Lock() == 0) return 0;
    const uint8_t pixel = screen->mpBits[y * screen->mStride + x];
    screen->Unlock();
    return pixel;
  }
  uint8_t PixelOf(GraphicWindow& window, platform::Point local) {
    const platform::Point at = ScreenPoint(window, local);
    return ScreenPixel(at.x, at.y);
  }

  platform::ScriptedJoysticks joysticks;
  std::unique_ptr<ContainerWindow> root;
};

// What a panel reported: the code and the words its value pointed to while it reported.
class PanelReports : public CommandReceiver {
public:
  struct Report {
    int32_t id;
    int32_t code;
    int32_t first;
    int32_t second;  // the mouse-button word of the keyboard panel's mouse reports
    bool operator==(const Report&) const = default;
  };

  int32_t DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t value) override {
    const auto* words = reinterpret_cast<const int32_t*>(value);
    const bool mouse = code >= 0x10003 && code <= 0x10005;
    reports.push_back({senderId, code, words ? words[0] : 0, words && mouse ? words[1] : 0});
    return 1;
  }

  std::vector<Report> reports;
};
