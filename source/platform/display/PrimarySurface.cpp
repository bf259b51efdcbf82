/*
 * Keeps an 8-bit memory surface that stands for the window's picture and shows it after each
 * change. Successful blits, released device contexts, attaching a palette and changes to its
 * entries all call Present, which converts the pixels through ShownColours. gCurrent records the
 * surface constructed last; only that surface's own destructor clears it, so an older surface
 * dying leaves it set.
 */
#include "platform/display/PrimarySurface.h"

#include "platform/display/SystemPalette.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

const PrimarySurface* gCurrent = nullptr;

}  // namespace

PrimarySurface::PrimarySurface(WindowHandle window, int32_t width, int32_t height)
    : MemorySurface(width, height, kSurfacePrimary), mWindow(window) {
  gCurrent = this;
}

PrimarySurface::~PrimarySurface() {
  if (gCurrent == this) gCurrent = nullptr;
  // Detaching the watcher stops the palette from calling PaletteChanged on a destroyed surface.
  if (auto* palette = dynamic_cast<MemoryPalette*>(Palette())) palette->SetWatcher(nullptr);
}

ResultCode PrimarySurface::Blt(const Rect* destRect, DisplaySurface* source, const Rect* srcRect, uint32_t flags,
                               const BltFx* fx) {
  const Point origin = ClientToScreen(mWindow, {0, 0});
  int32_t width = 0, height = 0;
  GetSize(width, height);
  // A null destRect covers the whole picture in screen coordinates; the shift below takes off the
  // client origin, so with origin (100,50) a rectangle at (110,60) lands at (10,10).
  Rect onPicture = destRect ? *destRect : Rect{origin.x, origin.y, origin.x + width, origin.y + height};
  onPicture = {onPicture.left - origin.x, onPicture.top - origin.y, onPicture.right - origin.x,
               onPicture.bottom - origin.y};
  const ResultCode result = MemorySurface::Blt(&onPicture, source, srcRect, flags, fx);
  // A failed blit presents nothing.
  if (result == kResultOk) Present();
  return result;
}

ResultCode PrimarySurface::SetPalette(DisplayPalette* palette) {
  // The old palette stops notifying this surface before the new one is attached, whether or not
  // the attach then succeeds.
  if (auto* old = dynamic_cast<MemoryPalette*>(Palette())) old->SetWatcher(nullptr);
  const ResultCode result = MemorySurface::SetPalette(palette);
  auto* attached = dynamic_cast<MemoryPalette*>(palette);
  if (attached) {
    attached->SetWatcher(this);
    RealizeSystemPalette(attached->Entries().data());
  }
  // Presents even when attaching failed.
  Present();
  return result;
}

std::array<Rgb, 256> PrimarySurface::ShownColours() const {
  std::array<PaletteEntry, 256> system{};
  GetSystemPaletteEntries(0, 256, system.data());
  auto* palette = dynamic_cast<const MemoryPalette*>(Palette());
  const std::array<PaletteEntry, 256>& entries = palette ? palette->Entries() : system;
  std::array<Rgb, 256> colours{};
  for (size_t i = 0; i < colours.size(); ++i) {
    const PaletteEntry& entry = entries[i];
    // An explicit entry's red field holds an index into the system palette rather than a colour.
    const PaletteEntry& shown = (entry.flags & kPaletteExplicit) ? system[entry.red] : entry;
    colours[i] = {shown.red, shown.green, shown.blue};
  }
  return colours;
}

const PrimarySurface* PrimarySurface::Current() { return gCurrent; }

ResultCode PrimarySurface::ReleaseDC() {
  const ResultCode result = MemorySurface::ReleaseDC();
  if (result == kResultOk) Present();
  return result;
}

void PrimarySurface::Present() const {
  int32_t width = 0, height = 0;
  GetSize(width, height);
  PresentPicture(mWindow, Pixels(), Pitch(), {width, height}, ShownColours());
}

}  // namespace platform
