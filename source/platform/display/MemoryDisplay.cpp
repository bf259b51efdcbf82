/*
 * Carries out the in-memory display: counted references, 256-entry palettes, clippers that only
 * record a rectangle and a window, and a device that records the cooperative level and display
 * mode and makes surfaces, palettes and clippers. Each factory method refuses a null out pointer
 * and reports kDisplayOutOfMemory when its nothrow allocation returns null. A primary surface
 * depends on SetCooperativeLevel having first recorded a window that still exists, and
 * SetDisplayMode depends on the exclusive flag having been given there.
 */
#include "platform/display/MemoryDisplay.h"

#include <new>

#include "platform/display/PrimarySurface.h"
#include "platform/display/VerticalBlank.h"
#include "platform/window/Window.h"

namespace platform {

uint32_t DisplayObject::Release() {
  // Objects start at one reference, so one Release straight after creation deletes the object.
  // Nothing may touch it once this returns 0.
  if (--mReferences > 0) return mReferences;
  delete this;
  return 0;
}

MemoryPalette::MemoryPalette(const PaletteEntry* entries) {
  if (entries) SetEntries(0, 256, entries);
}

ResultCode MemoryPalette::GetEntries(uint32_t start, uint32_t count, PaletteEntry* entries) const {
  // The check is written as count > 256 - start so that start + count cannot overflow. For example
  // start 250 with count 6 passes, and count 7 is refused.
  if (!entries || start > 256 || count > 256 - start) return kDisplayInvalidParams;
  for (uint32_t i = 0; i < count; ++i) entries[i] = mEntries[start + i];
  return kResultOk;
}

ResultCode MemoryPalette::SetEntries(uint32_t start, uint32_t count, const PaletteEntry* entries) {
  if (!entries || start > 256 || count > 256 - start) return kDisplayInvalidParams;
  for (uint32_t i = 0; i < count; ++i) mEntries[start + i] = entries[i];
  // A watcher is told after each successful change. While the constructor runs none is set yet, so
  // that first fill tells no one.
  if (mpWatcher) mpWatcher->PaletteChanged();
  return kResultOk;
}

ResultCode MemoryClipper::SetClipRect(const Rect* rect) {
  // Null clears the rectangle, so the clipper then limits blits to the whole surface. The old
  // mRect is kept but ignored.
  mHasRect = rect != nullptr;
  if (rect) mRect = *rect;
  return kResultOk;
}

ResultCode MemoryClipper::SetWindow(WindowHandle window) {
  mWindow = window;
  return kResultOk;
}

bool MemoryClipper::GetClipRect(Rect& rect) const {
  // Leaves rect untouched when the clipper has no rectangle.
  if (mHasRect) rect = mRect;
  return mHasRect;
}

ResultCode MemoryDisplayDevice::GetCaps(DisplayCaps& caps) const {
  caps.caps = kSurfaceOffscreenPlain | kSurfaceSystemMemory;
  caps.paletteCaps = kPalette8Bit;
  caps.videoMemory = 0;
  return kResultOk;
}

ResultCode MemoryDisplayDevice::SetCooperativeLevel(WindowHandle window, uint32_t flags) {
  // A preset failure returns at once and records neither the window nor the flags.
  if (cooperativeLevelResult != kResultOk) return cooperativeLevelResult;
  cooperativeWindow = window;
  cooperativeFlags = flags;
  return kResultOk;
}

ResultCode MemoryDisplayDevice::SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel) {
  // Only exclusive cooperation allows a mode change, and only 8 bits with positive sizes is
  // accepted. A refusal records nothing.
  if (!(cooperativeFlags & kCooperativeExclusive)) return kDisplayNoExclusiveMode;
  if (bitsPerPixel != 8 || width <= 0 || height <= 0) return kDisplayInvalidMode;
  modeWidth = width;
  modeHeight = height;
  modeBits = bitsPerPixel;
  return kResultOk;
}

ResultCode MemoryDisplayDevice::RestoreDisplayMode() {
  // Zeros stand for no mode set.
  modeWidth = modeHeight = modeBits = 0;
  return kResultOk;
}

ResultCode MemoryDisplayDevice::CreateSurface(int32_t width, int32_t height, uint32_t caps,
                                              DisplaySurface** surface) {
  if (!surface) return kDisplayInvalidParams;
  *surface = nullptr;
  // The primary check comes before the size checks, since width and height are ignored for a
  // primary surface.
  if (caps & kSurfacePrimary) return CreatePrimarySurface(surface);
  if (width <= 0 || height <= 0) return kDisplayInvalidParams;
  // Each side may be at most kMaxSurfaceSide, so 8192 is accepted and 8193 refused.
  if (width > kMaxSurfaceSide || height > kMaxSurfaceSide) return kDisplayTooBigSize;
  *surface = new (std::nothrow) MemorySurface(width, height, caps);
  return *surface ? kResultOk : kDisplayOutOfMemory;
}

ResultCode MemoryDisplayDevice::CreatePrimarySurface(DisplaySurface** surface) {
  // The surface takes the client size of the recorded window, so a window with an empty client
  // area is refused.
  if (!IsWindow(cooperativeWindow)) return kDisplayCurrentlyNotAvailable;
  const Rect client = GetClientRect(cooperativeWindow);
  if (client.Width() <= 0 || client.Height() <= 0) return kDisplayInvalidParams;
  *surface = new (std::nothrow) PrimarySurface(cooperativeWindow, client.Width(), client.Height());
  return *surface ? kResultOk : kDisplayOutOfMemory;
}

ResultCode MemoryDisplayDevice::CreatePalette(uint32_t caps, const PaletteEntry* entries,
                                              DisplayPalette** palette) {
  if (!palette) return kDisplayInvalidParams;
  *palette = nullptr;
  // Entries are required here, although the MemoryPalette constructor itself would accept null.
  if (!(caps & kPalette8Bit) || !entries) return kDisplayInvalidParams;
  *palette = new (std::nothrow) MemoryPalette(entries);
  return *palette ? kResultOk : kDisplayOutOfMemory;
}

ResultCode MemoryDisplayDevice::CreateClipper(DisplayClipper** clipper) {
  if (!clipper) return kDisplayInvalidParams;
  *clipper = new (std::nothrow) MemoryClipper();
  return *clipper ? kResultOk : kDisplayOutOfMemory;
}

ResultCode MemoryDisplayDevice::WaitForVerticalBlank(uint32_t flags) {
  // Only a wait for the start of a blank is supported. Any other flag set is refused without
  // waiting.
  if (!(flags & kWaitBlankBegin)) return kDisplayInvalidParams;
  WaitForVerticalBlankBegin();
  return kResultOk;
}

ResultCode MemoryDisplayDevice::GetVerticalBlankStatus(bool& inBlank) {
  inBlank = IsInVerticalBlank();
  return kResultOk;
}

ResultCode DirectDrawCreate(DisplayDevice** device) {
  if (!device) return kDisplayInvalidParams;
  *device = new (std::nothrow) MemoryDisplayDevice();
  return *device ? kResultOk : kDisplayOutOfMemory;
}

}  // namespace platform
