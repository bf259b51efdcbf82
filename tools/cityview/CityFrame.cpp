/*
 * Renders one world frame into memory. The order matters: surface, frustum, a buffer filled with
 * the clear colour, camera, then the visible cells.
 */
#include "cityview/CityFrame.h"

#include <vector>

#include "game/world/DrawVisibleCells.h"
#include "game/world/ViewGrid.h"
#include "game/world/WorldResources.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/math/Projection.h"
#include "pel3d/math/View.h"

Picture DrawCityFrame(const CameraPose& pose, int32_t width, int32_t height) {
  RenderSurface surface{0, 0, width, height, 0, width, height};
  SetRenderSurface(surface);
  ComputeViewFrustum();
  std::vector<uint8_t> buffer(static_cast<std::size_t>(GetFrameBufferSize()), static_cast<uint8_t>(GetClearColour()));
  SetFrameBuffer(buffer.data());
  PlaceCamera(pose);
  CenterViewGrid();
  DrawVisibleCells(WorldBitmapGroup);
  // The engine is detached before the buffer is moved out, so it keeps no pointer into it.
  SetFrameBuffer(nullptr);
  // Only the first width × height bytes of the engine-sized buffer are kept.
  buffer.resize(static_cast<std::size_t>(width * height));
  return {width, height, std::move(buffer)};
}
