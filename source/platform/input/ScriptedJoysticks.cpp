/*
 * Keeps a test's devices in a map from key to name and state. The Set calls edit the stored state
 * and ReadDevice copies it out whole, so a read shows every change made since the last one.
 */
#include "platform/input/ScriptedJoysticks.h"

namespace platform {

int32_t ScriptedJoysticks::Plug(const std::string& name, uint32_t axisCount, bool hasHat) {
  Device device;
  device.name = name;
  device.state.axisCount = axisCount;
  device.state.hasHat = hasHat;
  // A new device starts with centred axes, no buttons held and a centred hat, and Plug sets only
  // its name, axis count and hat flag.
  mDevices[mNextKey] = device;
  // Keys start at 1 and only grow, so the key of an unplugged device is never given to a later
  // device.
  return mNextKey++;
}

// Unplugging an unknown key does nothing.
void ScriptedJoysticks::Unplug(int32_t key) { mDevices.erase(key); }

void ScriptedJoysticks::SetAxis(int32_t key, uint32_t axis, int16_t value) {
  Device* device = Find(key);
  // Axis numbers past kJoystickAxes are ignored. An axis at or past axisCount is stored, but
  // RawAxis reports it as missing.
  if (device && axis < kJoystickAxes) device->state.axes[axis] = value;
}

void ScriptedJoysticks::SetButton(int32_t key, uint32_t button, bool held) {
  Device* device = Find(key);
  if (!device || button >= kJoystickButtons) return;
  uint32_t bit = 1u << button;
  // Example: button 3 is bit 0x08; held ORs it in and released masks it out, leaving the other
  // buttons as they were.
  device->state.buttons = held ? device->state.buttons | bit : device->state.buttons & ~bit;
}

void ScriptedJoysticks::SetHat(int32_t key, uint8_t directions) {
  Device* device = Find(key);
  // Directions are stored even for a device plugged without a hat, and GetJoystickPosition then
  // reports the hat as centred.
  if (device) device->state.hat = directions;
}

void ScriptedJoysticks::AttachedDevices(std::vector<int32_t>& keys) const {
  // Appends without clearing, and the map's key order makes the list oldest first.
  for (const auto& [key, device] : mDevices) keys.push_back(key);
}

bool ScriptedJoysticks::ReadDevice(int32_t key, JoystickDeviceState& state) const {
  auto found = mDevices.find(key);
  if (found == mDevices.end()) return false;
  state = found->second.state;
  return true;
}

std::string ScriptedJoysticks::DeviceName(int32_t key) const {
  auto found = mDevices.find(key);
  return found == mDevices.end() ? std::string() : found->second.name;
}

ScriptedJoysticks::Device* ScriptedJoysticks::Find(int32_t key) {
  auto found = mDevices.find(key);
  return found == mDevices.end() ? nullptr : &found->second;
}

}  // namespace platform
