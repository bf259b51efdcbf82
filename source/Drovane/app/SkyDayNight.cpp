/*
 * Holds one replaceable sky hook in a function-local static and runs it on request.
 */
#include "Drovane/app/SkyDayNight.h"

namespace {

SkyDayNightHook& Hook() {
  static SkyDayNightHook hook;
  return hook;
}

}  // namespace

void SetSkyDayNightHook(SkyDayNightHook hook) { Hook() = std::move(hook); }

void UpdateSkyDayNight() {
  if (Hook()) Hook()();
}
