#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Drovane/time/Stopwatch.h"
#include "screens/dialogs/OkCancelDialog.h"

class CBackBuffer;
class RadioGroupWindow;
class SliderWindow;
class SoundCheckBox;

// The graphics settings and their names in the preview's picture files.
struct GraphicsSettings {
  int32_t buildingTextures = 0;  // 0 off, 1 on
  int32_t groundTextures = 0;
  int32_t skyAndClouds = 0;
  int32_t resolutionPolicy = 0;  // 0 always low, 1 low/high, 2 always high
  int32_t fogCloseness = 0;  // 0 near to 100 far
};

// The preview's pictures for the settings: "skycool.bmp" or "skygray.bmp";
// "grnd"/"bldg" + "hi" or "lo" (policy 0) + "tx.bmp" or "no.bmp".
std::string PreviewSkyFile(const GraphicsSettings& settings);
std::string PreviewGroundFile(const GraphicsSettings& settings);
std::string PreviewBuildingFile(const GraphicsSettings& settings);

// The modal "Graphics" dialog: building and ground textures, sky and clouds, the
// resolution policy and the fog's closeness, with a small preview of sky, ground and a
// building that follows the boxes and whose sky drifts while the window is open.
class GraphicsOptionsWindow : public OkCancelDialog {
public:
  static constexpr int32_t kWindowId = 2005;

  GraphicsOptionsWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                        int32_t addToParent);
  ~GraphicsOptionsWindow() override;

  int32_t Initialize() override;
  // OK and Cancel report; the boxes, the resolution group and the fog slider change their
  // setting (the boxes and the group also the preview).
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // The sky drifts a pixel when more than 150 ms have passed; the window stays dirty so it
  // keeps drifting.
  int32_t DrawContents() override;

  // Stores the settings (the policy held to 0..2, the fog to 0..100), shows them and
  // rebuilds the preview. 1.
  virtual int32_t SetSettings(const GraphicsSettings& settings);
  virtual void GetSettings(GraphicsSettings& settings) const;

  int32_t SkyOffset() const { return mSkyOffset; }

private:
  void ShowSettings();
  void RebuildPreview();
  void DrawSky();
  int32_t OnBox(int32_t senderId, intptr_t value);

  GraphicsSettings mSettings;
  SoundCheckBox* mBoxes[3] = {};
  RadioGroupWindow* mResolution = nullptr;
  SliderWindow* mFog = nullptr;
  std::unique_ptr<CBackBuffer> mSky;
  std::unique_ptr<CBackBuffer> mBuilding;
  Stopwatch mPreviewTimer{1};
  int32_t mSkyOffset = 0;
};
