/*
 * A modal graphics dialog. Initialize builds labels, three check boxes, a three-button resolution
 * group, a fog slider and OK/Cancel. SetSettings clamps the settings and pushes them into those
 * controls, and DoCommand copies control changes back into mSettings. The preview composes sky,
 * ground and building bitmaps, chosen from the settings by file name, into the window image. It
 * can only run once that image exists, so CreateImage rebuilds it. DrawContents then shifts the
 * sky a pixel on a timer and keeps the window dirty.
 */
#include "screens/options/GraphicsOptionsWindow.h"

#include <algorithm>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/toolkit/CommandReceiver.h"
#include "Drovane/toolkit/RadioGroupWindow.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "StringIds.h"
#include "screens/dialogs/SoundCheckBox.h"
#include "screens/dialogs/SoundRadioButton.h"

using platform::Rect;

namespace {

constexpr const char* kPicture = "render.bmp";
constexpr const char* kFogThumb = "rendscrl.bmp";
// The labels start 60 pixels right of the boxes' places: this picture draws each box in the
// bottom right of its frame, just left of its label and level with it.
constexpr const char* kCheckPicture = "rendchk.bmp";
// Boxes take ids 3-5 and the radio buttons 7-9, so DoCommand can route by range: id 4 is the
// ground box.
constexpr int32_t kFirstBoxId = 3, kGroupId = 6, kFirstRadioId = 7, kFogId = 10;
constexpr int32_t kTicked = 2, kUnticked = 1;
// Upper bounds for the clamps on the resolution group's index and the fog value.
constexpr int32_t kMaxPolicy = 2, kMaxFog = 100;

// One static text added by Initialize, with its font height and text option flags.
struct Label {
  Rect rect;
  uint32_t string;
  int32_t fontHeight;
  uint32_t options;
};
// No text option flags; used for the left-aligned labels.
constexpr uint32_t kLeft = 0;
constexpr Label kLabels[] = {
    {{138, 70, 276, 90}, kStringBuildingTextures, 18, kLeft},
    {{138, 112, 276, 132}, kStringGroundTextures, 18, kLeft},
    {{138, 156, 276, 176}, kStringSkyAndClouds, 18, kLeft},
    {{74, 293, 252, 316}, kStringAlwaysLowResolution, 16, kTextRight},
    {{74, 322, 252, 342}, kStringLowHighResolution, 16, kTextRight},
    {{74, 352, 252, 372}, kStringAlwaysHighResolution, 16, kTextRight},
    {{76, 245, 116, 261}, kStringFogNear, 14, kLeft},
    {{244, 245, 288, 261}, kStringFogFar, 14, kTextRight},
    {{116, 245, 244, 261}, kStringFogCloseness, 14, kTextCenter},
};
// One box per field, in the order building, ground, sky, matching the first three labels and the
// arrays in ShowSettings and OnBox.
constexpr int32_t kBoxTops[3] = {64, 104, 146};
constexpr int32_t kBoxLeft = 78;
// The radio button at index i stands for resolution policy i.
constexpr int32_t kRadioTops[3] = {292, 320, 348};
constexpr int32_t kRadioLeft = 266;

// The preview in the window's picture: the sky strip, the ground below it, a building
// standing on the ground.
constexpr int32_t kSkyX = 331, kSkyY = 56, kSkyWidth = 200, kSkyHeight = 66;
constexpr int32_t kGroundX = 331, kGroundY = 120;
constexpr int32_t kBuildingX = 345, kBuildingY = 108;
// The sky offset runs 0..200, one step per 150 ms, so a full cycle takes 201 steps, about 30 s. At
// offset 200 the sky picture is read from columns 200 to 400.
constexpr uint32_t kSkyStepMs = 150;
constexpr int32_t kMaxSkyOffset = 200;

// Any nonzero policy gives "hi", so policies 1 and 2 pick the same pictures.
std::string Detail(const GraphicsSettings& settings) { return settings.resolutionPolicy != 0 ? "hi" : "lo"; }
std::string Texture(int32_t on) { return on ? "tx.bmp" : "no.bmp"; }

// Resolves the name in the bitmaps data folder and returns a new back buffer built from that path.
std::unique_ptr<CBackBuffer> LoadPicture(const std::string& file) {
  std::string path;
  gDataPaths.GetPathString(kDataBitmaps, 0, file, path);
  return std::make_unique<CBackBuffer>(path.c_str());
}

}  // namespace

// For example, skyAndClouds 1 gives "skycool.bmp" and 0 gives "skygray.bmp".
std::string PreviewSkyFile(const GraphicsSettings& settings) {
  return std::string("sky") + (settings.skyAndClouds ? "cool.bmp" : "gray.bmp");
}

// For example, policy 2 with ground textures off gives "grnd" + "hi" + "no.bmp" = "grndhino.bmp".
std::string PreviewGroundFile(const GraphicsSettings& settings) {
  return "grnd" + Detail(settings) + Texture(settings.groundTextures);
}

std::string PreviewBuildingFile(const GraphicsSettings& settings) {
  return "bldg" + Detail(settings) + Texture(settings.buildingTextures);
}

GraphicsOptionsWindow::GraphicsOptionsWindow(const Rect& rect, int32_t id, GraphicWindow* parent,
                                             CommandReceiver* notify, int32_t addToParent)
    : OkCancelDialog(kPicture, rect, id, parent, notify, addToParent, defaultTransparentIndex) {}

// The override also releases the sky and building pictures along with the window image.
GraphicsOptionsWindow::~GraphicsOptionsWindow() { DestroyImage(); }

// Radio buttons start unticked and boxes unset; SetSettings selects the real values. The timer
// starts here, so the first sky step comes at least 150 ms after opening.
int32_t GraphicsOptionsWindow::Initialize() {
  GraphicWindow::Initialize();
  for (const Label& label : kLabels) AddLabel(label.rect, label.string, label.fontHeight, label.options);
  for (int32_t i = 0; i < 3; ++i) {
    mBoxes[i] = new SoundCheckBox({kBoxLeft, kBoxTops[i], kBoxLeft + 1, kBoxTops[i] + 1}, kFirstBoxId + i, this,
                                  kCheckPicture, this, 1);
    mBoxes[i]->Initialize();
  }
  mResolution = new RadioGroupWindow(kGroupId, this, this, 1);
  for (int32_t i = 0; i < 3; ++i) {
    auto* button = new SoundRadioButton(mResolution, {kRadioLeft, kRadioTops[i], kRadioLeft + 1, kRadioTops[i] + 1},
                                        kFirstRadioId + i, this, nullptr, mResolution, 1);
    button->Initialize();
    button->SetState(kUnticked);
  }
  mFog = AddSlider({72, 213, 73, 214}, kFogId, 0, kFogThumb, nullptr, 0, kMaxFog);
  AddButton(328, 318, kOkId, kStringGraphicsOk);
  AddButton(432, 318, kCancelId, kStringGraphicsCancel);
  BecomeModal();
  mPreviewTimer.Start();
  return 1;
}

// Only the policy and fog are clamped, so policy 5 becomes 2 and fog -3 becomes 0. The three
// texture fields are stored as given, and any nonzero value shows as ticked and picks the "tx"
// pictures.
int32_t GraphicsOptionsWindow::SetSettings(const GraphicsSettings& settings) {
  mSettings = settings;
  mSettings.resolutionPolicy = std::clamp(settings.resolutionPolicy, 0, kMaxPolicy);
  mSettings.fogCloseness = std::clamp(settings.fogCloseness, 0, kMaxFog);
  ShowSettings();
  RebuildPreview();
  return 1;
}

void GraphicsOptionsWindow::GetSettings(GraphicsSettings& settings) const { settings = mSettings; }

void GraphicsOptionsWindow::ShowSettings() {
  const int32_t fields[3] = {mSettings.buildingTextures, mSettings.groundTextures, mSettings.skyAndClouds};
  for (int32_t i = 0; i < 3; ++i)
    if (mBoxes[i]) mBoxes[i]->SetState(fields[i] ? kTicked : kUnticked);
  // The null checks cover SetSettings being called before Initialize has created the controls.
  if (mResolution) mResolution->SelectIndex(mSettings.resolutionPolicy);
  if (mFog) mFog->SetValue(mSettings.fogCloseness);
}

int32_t GraphicsOptionsWindow::DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) {
  // Ids outside kOkId..kFogId are not this dialog's and return 0 to show they were not handled.
  if (senderId < kOkId || senderId > kFogId) return 0;
  if (senderId == kOkId || senderId == kCancelId) return OkCancelDialog::DoCommand(sender, senderId, code, value);
  // Ids 3..5 are the boxes. Codes other than kControlChanged are acknowledged with 1 without
  // changing anything.
  if (senderId >= kFirstBoxId && senderId < kGroupId) return code == kControlChanged ? OnBox(senderId, value) : 1;
  if (senderId == kGroupId) {
    if (code != kControlChanged || !mResolution) return 1;
    // An index outside 0..2 is held in range, so 3 becomes 2.
    mSettings.resolutionPolicy = std::clamp(mResolution->GetSelectedIndex(), 0, kMaxPolicy);
    RebuildPreview();
    return 1;
  }
  if (senderId == kFogId) {
    // The slider passes the address of its new value. Fog is not rebuilt into the preview because
    // none of the preview file names depend on it.
    if (value) mSettings.fogCloseness = *reinterpret_cast<const int32_t*>(value);
    return 1;
  }
  return 0;
}

// The new state comes through the value: ticked is 2.
int32_t GraphicsOptionsWindow::OnBox(int32_t senderId, intptr_t value) {
  // Only state 2 counts as on. A null value or any other state turns the field off.
  const int32_t on = value && *reinterpret_cast<const int32_t*>(value) == kTicked ? 1 : 0;
  // The box index is the id minus 3, so id 4 writes groundTextures.
  int32_t* fields[3] = {&mSettings.buildingTextures, &mSettings.groundTextures, &mSettings.skyAndClouds};
  *fields[senderId - kFirstBoxId] = on;
  RebuildPreview();
  return 1;
}

// The preview is rebuilt after the base image exists, because RebuildPreview returns early while
// mpImage is null.
CBackBuffer* GraphicsOptionsWindow::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = GraphicWindow::CreateImage(sizeFromImage);
  if (image && mTransparentIndex != -1) image->SetTransparentColor(true, mTransparentIndex);
  RebuildPreview();
  return image;
}

// With the pictures released, DrawSky does nothing until RebuildPreview loads them again.
void GraphicsOptionsWindow::DestroyImage() {
  GraphicWindow::DestroyImage();
  mSky.reset();
  mBuilding.reset();
}

// All three pictures are reloaded on each change. The ground is kept only for this call because
// DrawSky redraws just the sky and building.
void GraphicsOptionsWindow::RebuildPreview() {
  if (!mpImage) return;
  mSky = LoadPicture(PreviewSkyFile(mSettings));
  mBuilding = LoadPicture(PreviewBuildingFile(mSettings));
  // The building is colour keyed so the sky and ground show around it.
  mBuilding->SetTransparentColor(true, defaultTransparentIndex);
  const std::unique_ptr<CBackBuffer> ground = LoadPicture(PreviewGroundFile(mSettings));
  // The layering order is sky, then ground, then building on top.
  mSky->Compose(mpImage, kSkyX, kSkyY, mSkyOffset, 0, mSkyOffset + kSkyWidth, kSkyHeight);
  ground->Compose(mpImage, kGroundX, kGroundY, 0, 0, ground->mWidth, ground->mHeight);
  mBuilding->Compose(mpImage, kBuildingX, kBuildingY, 0, 0, mBuilding->mWidth, mBuilding->mHeight);
  SetDirty(1, 0);
}

// The building is redrawn over the new sky because it overlaps the sky strip: it starts at y 108,
// above the strip's bottom at 56 + 66 = 122.
void GraphicsOptionsWindow::DrawSky() {
  if (!mpImage || !mSky || !mBuilding) return;
  mSky->Compose(mpImage, kSkyX, kSkyY, mSkyOffset, 0, mSkyOffset + kSkyWidth, kSkyHeight);
  mBuilding->Compose(mpImage, kBuildingX, kBuildingY, 0, 0, mBuilding->mWidth, mBuilding->mHeight);
}

int32_t GraphicsOptionsWindow::DrawContents() {
  // Elapsed time must exceed 150 ms, so a frame at exactly 150 waits. The offset runs 0..200 and
  // wraps from 201 back to 0.
  if (mPreviewTimer.Elapsed() > kSkyStepMs) {
    if (++mSkyOffset > kMaxSkyOffset) mSkyOffset = 0;
    DrawSky();
    mPreviewTimer.Restart();
  }
  const int32_t drawn = GraphicWindow::DrawContents();
  // Staying dirty makes the next frame call DrawContents again, so the timer keeps being checked.
  SetDirty(1, 0);
  return drawn;
}
