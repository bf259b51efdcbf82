/*
 * Checks how joystick ids are handed out and how positions are read, first through a scripted
 * backend that plugs and unplugs named devices, then through the real SDL backend. The fixture
 * installs the scripted backend before each test, and passing nullptr afterwards returns to the
 * real one. Ids run from 0 to kJoystickIds - 1: a device keeps its id while plugged, a new device
 * takes the lowest free id, and one plugged while all ids are taken waits until an id frees.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Joysticks.h"
#include "platform/input/ScriptedJoysticks.h"

using namespace platform;

namespace {

class JoysticksTest : public testing::Test {
protected:
  void SetUp() override { SetJoystickBackend(&devices); }
  void TearDown() override { SetJoystickBackend(nullptr); }

  // Name of the device at an id, or "(absent)" when no device holds it or the id is out of range.
  std::string NameAt(uint32_t id) {
    JoystickCaps caps;
    return GetJoystickCaps(id, caps) ? caps.name : "(absent)";
  }

  ScriptedJoysticks devices;
};

TEST_F(JoysticksTest, IdsStayWithTheirDevicesAndNewOnesTakeTheLowestFree) {
  int32_t a = devices.Plug("A");
  int32_t b = devices.Plug("B");
  devices.Plug("C");
  // The count is the fixed number of ids, not the number of devices plugged.
  EXPECT_EQ(JoystickDeviceCount(), kJoystickIds);
  devices.Unplug(a);
  devices.Unplug(b);
  devices.Plug("D");
  EXPECT_EQ(NameAt(0), "D");
  EXPECT_EQ(NameAt(1), "(absent)");
  // C keeps id 2 even though the ids below it have changed hands.
  EXPECT_EQ(NameAt(2), "C");
  devices.Plug("E");
  EXPECT_EQ(NameAt(1), "E");
  EXPECT_EQ(NameAt(16), "(absent)");
}

TEST_F(JoysticksTest, ASeventeenthDeviceWaitsForAFreeId) {
  int32_t first = devices.Plug("0");
  for (int n = 1; n < 16; ++n) devices.Plug(std::to_string(n));
  // All sixteen ids are taken, so this device gets none yet.
  devices.Plug("late");
  EXPECT_EQ(NameAt(15), "15");
  devices.Unplug(first);
  EXPECT_EQ(NameAt(0), "late");
}

TEST_F(JoysticksTest, APositionReadFillsOnlyWhatItAsksFor) {
  int32_t key = devices.Plug("Stick", 3);
  // Axis values run from -32768 to 32767 and are reported shifted by 32768: -32768 reads as 0,
  // 32767 as 65535, and an untouched axis as 32768.
  devices.SetAxis(key, 0, -32768);
  devices.SetAxis(key, 2, 32767);
  devices.SetButton(key, 4, true);
  devices.SetHat(key, kHatRight);

  JoystickInfo info;
  // Y is not requested, so this marker value must survive the read.
  info.axes[1] = 1234;
  ASSERT_TRUE(GetJoystickPosition(0, kJoyReturnX | kJoyReturnZ | kJoyReturnU, info));
  EXPECT_EQ(info.axes[0], 0u);
  EXPECT_EQ(info.axes[1], 1234u);
  EXPECT_EQ(info.axes[2], 65535u);
  // U is requested but the device has only three axes, so its slot is marked missing.
  EXPECT_EQ(info.axes[4], kJoyAxisMissing);
  EXPECT_EQ(info.buttons, 0u);
  EXPECT_EQ(info.pov, kJoyPovCentred);

  ASSERT_TRUE(GetJoystickPosition(0, kJoyReturnAll, info));
  EXPECT_EQ(info.axes[1], 32768u);
  EXPECT_EQ(info.buttons, 0x10u);
  // Button 4 gives bit 0x10, and the right hat gives 9000, in hundredths of a degree clockwise
  // from up.
  EXPECT_EQ(info.pov, 9000u);
  EXPECT_FALSE(GetJoystickPosition(1, kJoyReturnAll, info));
}

TEST_F(JoysticksTest, ChangingTheBackendFreesEveryId) {
  devices.Plug("Stick");
  uint32_t threshold = 0;
  ASSERT_TRUE(SetJoystickThreshold(0, 300));
  ScriptedJoysticks other;
  SetJoystickBackend(&other);
  // Switching backends drops every id, so id 0 has no device in the new backend.
  EXPECT_FALSE(GetJoystickThreshold(0, threshold));
  SetJoystickBackend(&devices);
  ASSERT_TRUE(GetJoystickThreshold(0, threshold));
  // Back on the first backend the device gets an id again, but the threshold of 300 set earlier is
  // not kept.
  EXPECT_EQ(threshold, 0u);
}

// The real backend starts without a window; the last id is free unless sixteen joysticks
// are plugged in.
TEST(SdlJoysticks, StartWithoutAWindow) {
  SetJoystickBackend(nullptr);
  EXPECT_EQ(JoystickDeviceCount(), kJoystickIds);
  JoystickInfo info;
  EXPECT_FALSE(GetJoystickPosition(15, kJoyReturnAll, info));
  uint32_t threshold = 0;
  EXPECT_FALSE(SetJoystickThreshold(15, 1));
  EXPECT_FALSE(GetJoystickThreshold(15, threshold));
}

// The id of the first joystick of that name; -1 when none has it.
int32_t IdNamed(const std::string& name) {
  for (uint32_t id = 0; id < kJoystickIds; ++id) {
    JoystickCaps caps;
    if (GetJoystickCaps(id, caps) && caps.name == name) return static_cast<int32_t>(id);
  }
  return -1;
}

// SDL's own virtual joystick, read through the real backend: four axes, 33 buttons, a hat
// and a name that is long and not plain ASCII.
TEST(SdlJoysticks, ReadAVirtualDeviceUntilItIsUnplugged) {
  SetJoystickBackend(nullptr);
  // Called only for its effect, so the real backend is running before SDL is given the virtual
  // device.
  JoystickDeviceCount();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
  desc.naxes = 4;
  desc.nbuttons = 33;
  desc.nhats = 1;
  desc.name = "Pr\xc3\xbc" "fstand joystick with a very long name";
  int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* handle = SDL_JoystickOpen(index);
  ASSERT_NE(handle, nullptr);
  SDL_JoystickSetVirtualAxis(handle, 0, -32768);
  SDL_JoystickSetVirtualAxis(handle, 3, 32767);
  SDL_JoystickSetVirtualButton(handle, 0, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(handle, 31, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(handle, 32, SDL_PRESSED);
  SDL_JoystickSetVirtualHat(handle, 0, SDL_HAT_LEFTDOWN);

  // The reported name holds the non-ASCII character as a single byte and is cut to 31 bytes.
  int32_t id = IdNamed("Pr\xfc" "fstand joystick with a very ");
  ASSERT_GE(id, 0);
  JoystickInfo info;
  ASSERT_TRUE(GetJoystickPosition(static_cast<uint32_t>(id), kJoyReturnAll, info));
  EXPECT_EQ(info.axes[0], 0u);
  EXPECT_EQ(info.axes[1], 32768u);
  EXPECT_EQ(info.axes[3], 65535u);
  EXPECT_EQ(info.axes[4], kJoyAxisMissing);
  // Buttons 0 and 31 set the lowest and highest bits; button 32 has no bit in the 32-bit mask.
  EXPECT_EQ(info.buttons, 0x80000001u);
  // Left-down reads 22500, that is 225 degrees.
  EXPECT_EQ(info.pov, 22500u);

  SDL_JoystickClose(handle);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  // Once the device is detached, its id no longer reads.
  EXPECT_FALSE(GetJoystickPosition(static_cast<uint32_t>(id), kJoyReturnAll, info));
}

}  // namespace
