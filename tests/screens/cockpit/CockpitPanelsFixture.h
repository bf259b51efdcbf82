#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DashboardFixture.h"
#include "Drovane/text/StringTable.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "StringIds.h"
#include "screens/cockpit/PopupMenuWindow.h"

// The cockpit's fixture with the pop-up menus' texts and a tile bitmap of 20 x 20 tiles,
// and the mouse driven through the window manager in root coordinates.
class CockpitPanelsFixture : public CockpitFixture {
protected:
  void SetUp() override {
    CockpitFixture::SetUp();
    const std::vector<std::pair<uint32_t, std::string>> texts{
        {kStringBlipAuto, "Auto"},
        {kStringBlipSpeeder, "Speeder"},
        {kStringBlipCriminalVehicle, "Criminal Vehicle"},
        {kStringBlipPoliceCar, "Police Car"},
        {kStringBlipAmbulance, "Ambulance"},
        {kStringBlipFireTruck, "Fire Truck"},
        {kStringUndispatch, "Undispatch"},
        {kStringPullOver, "Pull over"},
        {kStringClearTheArea, "Clear the area"},
        {kStringFireAlert, "Fire alert"},
        {kStringFireAlert + 1, "???"}};
    for (const auto& [id, text] : texts) gStringTable.Add(id, text);
    WriteNumberedStrip("pb1_20.bmp", 20, 60, 3, kTileColour);
  }

  void Press(int32_t x, int32_t y) { manager.OnMouseDown(x, y, 1); }
  void Release(int32_t x, int32_t y) { manager.OnMouseUp(x, y, 1); }
  void Move(int32_t x, int32_t y) { manager.OnMouseMove(x, y); }

  // The open pop-up menu: the one holding the mouse, or null.
  static PopupMenuWindow* OpenMenu() { return dynamic_cast<PopupMenuWindow*>(GraphicWindow::captureWindow); }
  static std::vector<std::string> MenuItems() {
    PopupMenuWindow* menu = OpenMenu();
    return menu ? menu->mItems : std::vector<std::string>{};
  }
  // Drags from the menu's corner to the middle of its line and releases there.
  void ChooseMenuLine(int32_t line) {
    PopupMenuWindow* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const int32_t x = menu->mRect.left + menu->Width() / 2;
    const int32_t y = menu->mRect.top + line * menu->LineHeight() + menu->LineHeight() / 2;
    Move(x, y);
    Release(x, y);
  }

  static constexpr uint8_t kTileColour = 200;
};
