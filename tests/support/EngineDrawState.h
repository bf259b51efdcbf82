#pragma once
#include <array>
#include <cstddef>

#include "pel3d/bodies/Lighting.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/FaceProcessing.h"
#include "pel3d/draw/FrameDraw.h"
#include "pel3d/draw/RasterRoutines.h"
#include "pel3d/math/View.h"
#include "pel3d/math/ViewFrameBuffer.h"

// The engine-wide state a drawing test changes: the view (surface, projection, camera, clip,
// clear and far clip), the frame buffer, the draw settings with their counters, the light,
// the selected frame draw, the bound raster routines and the cell's object space. Saved when
// the object is made and put back when it goes, so a test leaves the engine as it found it.
class EngineDrawState {
public:
  EngineDrawState()
      : mView(gView), mFrameBuffer(gViewFrameBuffer), mSettings(gDrawSettings), mLight(GetLight()),
        mDrawRoutine(GetDrawRoutine()), mObjectSpace(gCellObjectSpace) {
    for (std::size_t id = 0; id < mRoutines.size(); ++id) mRoutines[id] = GetRasterRoutine(static_cast<RasterId>(id));
  }
  ~EngineDrawState() {
    gView = mView;
    gViewFrameBuffer = mFrameBuffer;
    gDrawSettings = mSettings;
    SetLight(mLight.ambient, mLight.first, mLight.second, mLight.vertical);
    if (mDrawRoutine == DrawQueuedBodies)
      SelectQueuedBodiesDraw();
    else
      SelectSceneDraw();
    for (std::size_t id = 0; id < mRoutines.size(); ++id) BindRasterRoutine(static_cast<RasterId>(id), mRoutines[id]);
    gCellObjectSpace = mObjectSpace;
  }
  EngineDrawState(const EngineDrawState&) = delete;
  EngineDrawState& operator=(const EngineDrawState&) = delete;

private:
  ViewState mView;
  ViewFrameBuffer mFrameBuffer;
  DrawSettings mSettings;
  LightLevels mLight;
  DrawRoutine mDrawRoutine;
  CellObjectSpace mObjectSpace;
  std::array<RasterRoutine, static_cast<std::size_t>(RasterId::kCount)> mRoutines{};
};
