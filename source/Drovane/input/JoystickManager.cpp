/*
 * Keeps the joysticks that answered at the last Enumerate in packed slots, each holding the system
 * id and capabilities. Readers go through ReadState, which either queries the device fresh or
 * returns what Poll last stored for the slot. Axis readings pass through ScaleAxis into the range
 * set by SetRange, and then through the dead zone. Enumerate must run before any slot reads
 * anything, and a last-poll read needs Poll to have succeeded on that slot since.
 */
#include "Drovane/input/JoystickManager.h"

#include <algorithm>

#include "Drovane/base/RoundingDivision.h"

// The single shared instance. Its slots stay as the last Enumerate left them until Enumerate runs
// again.
JoystickManager gJoystickManager;

namespace {

// Top of the raw axis scale the platform reports. ScaleAxis maps 0..kRawAxisMax onto
// mRangeMin..mRangeMax.
constexpr int64_t kRawAxisMax = 65535;
// What a position read asks for when it only tests that the joystick answers.
constexpr uint32_t kPositionFlags =
    platform::kJoyReturnX | platform::kJoyReturnY | platform::kJoyReturnZ | platform::kJoyReturnButtons;

// The range's width; 64-bit, so that no range the caller sets overflows.
int64_t Span(int32_t minimum, int32_t maximum) { return static_cast<int64_t>(maximum) - minimum; }

}  // namespace

JoystickManager::JoystickManager() = default;

// Slots beyond the new count are emptied whole, so a joystick that was unplugged is not
// found by name afterwards.
int32_t JoystickManager::Enumerate() {
  // Everything is reset first, mPolled included, so last-poll reads fail for every slot until it
  // is polled again. mState keeps its old bytes, but nothing reads them while mPolled is false.
  mCount = 0;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    mPresent[slot] = 0;
    mDeviceIds[slot] = 0;
    mCaps[slot] = {};
    mPolled[slot] = false;
  }
  // Only the first kSlots system ids are tried. A device that fails either query is skipped and
  // the next one takes its slot, so slots stay packed: if ids 0 and 2 answer and 1 does not, slots
  // 0 and 1 hold ids 0 and 2.
  uint32_t ids = std::min<uint32_t>(platform::JoystickDeviceCount(), kSlots);
  for (uint32_t id = 0; id < ids; ++id) {
    platform::JoystickInfo info;
    platform::JoystickCaps caps;
    if (!platform::GetJoystickPosition(id, kPositionFlags, info) || !platform::GetJoystickCaps(id, caps)) continue;
    mDeviceIds[mCount] = static_cast<int32_t>(id);
    mPresent[mCount] = 1;
    mCaps[mCount] = caps;
    ++mCount;
  }
  return mCount;
}

int32_t JoystickManager::HasDevice(const std::string& name) const {
  int32_t slot = 0;
  // FindDevice returns -1 when nothing matches, and that becomes 0 here. The found slot itself is
  // thrown away.
  return FindDevice(name, &slot) == 1 ? 1 : 0;
}

int32_t JoystickManager::GetDeviceName(int32_t slot, std::string& name) const {
  if (!IsPresent(slot)) return 0;
  name = mCaps[slot].name;
  return 1;
}

int32_t JoystickManager::FindDevice(const std::string& name, int32_t* pSlot) const {
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (!IsPresent(slot) || mCaps[slot].name != name) continue;
    *pSlot = slot;
    return 1;
  }
  return -1;
}

int32_t JoystickManager::ScaleAxis(uint32_t raw) const {
  // The product is taken in 64 bits and then rounded. With the default range -100..100 the span is
  // 200: raw 32768 gives 200*32768/65535 ≈ 100.0015, which rounds to 100 and maps to 0. Raw 0
  // gives -100 and raw 65535 gives 100.
  const int64_t scaled = DivideRoundingHalfAwayFromZero(Span(mRangeMin, mRangeMax) * raw, kRawAxisMax);
  return static_cast<int32_t>(mRangeMin + scaled);
}

bool JoystickManager::ReadState(int32_t slot, uint32_t flags, int32_t useLastPoll,
                                platform::JoystickInfo& info) const {
  if (!IsPresent(slot)) return false;
  if (useLastPoll) {
    // Without a successful poll there is no stored state to give, so the read fails rather than
    // returning stale data.
    if (!mPolled[slot]) return false;
    info = mState[slot];
    return true;
  }
  return platform::GetJoystickPosition(static_cast<uint32_t>(mDeviceIds[slot]), flags, info);
}

bool JoystickManager::ReadAxis(int32_t slot, int32_t axis, int32_t useLastPoll, int32_t& value) const {
  if (axis < 0 || axis >= static_cast<int32_t>(platform::kJoystickAxes)) return false;
  platform::JoystickInfo info;
  // Asks only for this axis's data, by shifting the X return flag left by the axis number.
  if (!ReadState(slot, platform::kJoyReturnX << axis, useLastPoll, info)) return false;
  int64_t scaled = ScaleAxis(info.axes[axis]);
  int64_t centre = mRangeCenter;
  // The dead zone is open at both ends. With centre 0 and dead zone 10, a scaled 9 or -9 reads 0
  // while 10 reads 10. A dead zone of 0 zeroes nothing.
  value = centre - mDeadZone < scaled && scaled < centre + mDeadZone ? 0 : static_cast<int32_t>(scaled);
  return true;
}

int32_t JoystickManager::GetAxis(int32_t slot, int32_t axis, int32_t useLastPoll) const {
  int32_t value = 0;
  return ReadAxis(slot, axis, useLastPoll, value) ? value : 0;
}

int32_t JoystickManager::GetAxisDirection(int32_t slot, int32_t axis, int32_t useLastPoll) const {
  int32_t value = 0;
  if (!ReadAxis(slot, axis, useLastPoll, value)) return 0;
  // With the default range the span is 200, so the quarter is 50. A value below -50 gives -1,
  // above 50 gives 1, and anything between, including the dead zone's 0, gives 0.
  int64_t quarter = Span(mRangeMin, mRangeMax) >> 2;
  if (value < mRangeCenter - quarter) return -1;
  if (value > mRangeCenter + quarter) return 1;
  return 0;
}

uint32_t JoystickManager::IsButtonDown(int32_t slot, int32_t button, int32_t useLastPoll) const {
  if (button < 0 || static_cast<uint32_t>(button) >= platform::kJoystickButtons) return 0;
  platform::JoystickInfo info;
  if (!ReadState(slot, platform::kJoyReturnButtons, useLastPoll, info)) return 0;
  // Returns the button's own bit rather than 1, so button 3 held gives 8.
  return info.buttons & (1u << button);
}

int32_t JoystickManager::Poll(int32_t slot) {
  if (!IsPresent(slot)) return 0;
  uint32_t id = static_cast<uint32_t>(mDeviceIds[slot]);
  // The result of the read is stored as the flag. A failed poll therefore also stops later
  // last-poll reads from returning the previous state.
  mPolled[slot] = platform::GetJoystickPosition(id, platform::kJoyReturnAll, mState[slot]);
  return mPolled[slot] ? 1 : 0;
}

uint32_t JoystickManager::GetPov(int32_t slot, int32_t useLastPoll) const {
  platform::JoystickInfo info;
  if (!ReadState(slot, platform::kJoyReturnPov, useLastPoll, info)) return platform::kJoyPovCentred;
  return info.pov;
}

bool JoystickManager::OpenControlPanel() const { return false; }

int32_t JoystickManager::GetThreshold(int32_t slot, uint32_t* pThreshold) const {
  if (!IsPresent(slot) || !pThreshold) return 0;
  return platform::GetJoystickThreshold(static_cast<uint32_t>(mDeviceIds[slot]), *pThreshold) ? 1 : 0;
}

int32_t JoystickManager::SetThreshold(int32_t slot, uint32_t threshold) {
  if (!IsPresent(slot)) return 0;
  return platform::SetJoystickThreshold(static_cast<uint32_t>(mDeviceIds[slot]), threshold) ? 1 : 0;
}

void JoystickManager::SetRange(int32_t minimum, int32_t maximum) {
  mRangeMin = minimum;
  mRangeMax = maximum;
  // The centre is computed from the 64-bit span, so the sum cannot overflow. The range -100..100
  // gives 0, and 0..255 gives 0 + 255/2 = 127.
  mRangeCenter = static_cast<int32_t>(minimum + Span(minimum, maximum) / 2);
}
