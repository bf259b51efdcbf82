// The hangar's panorama as the data-set generator draws it: a golden of each picture, and
// each hot spot's thing drawn in its own region.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/HangarLight.h"
#include "dataset/HangarPanorama.h"
#include "dataset/HangarThings.h"
#include "dataset/ShadedPainter.h"
#include "hotspots/HotSpotText.h"
#include "imagefiles/GamePalette.h"
#include "platform/files/WholeFile.h"
#include "platform/system/Process.h"
#include "support/ImageCheck.h"

namespace {

constexpr const char* kHotSpotFile = HALVORINE_SOURCE_DATA "/resources/106-hangar.hspt";

std::vector<HotSpot> HangarHotSpots() {
  std::string text, error;
  std::vector<HotSpot> regions;
  EXPECT_TRUE(platform::ReadWholeFile(platform::ToGamePath(kHotSpotFile), text)) << kHotSpotFile;
  EXPECT_TRUE(ParseHotSpotText(text, kHotSpotFile, regions, error)) << error;
  return regions;
}

uint8_t PixelOf(const ControlImage& image, int32_t x, int32_t y) {
  return image.pixels[static_cast<size_t>(y * image.width + x)];
}

bool OnPicture(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < kHangarPanoramaWidth && y < kHangarPanoramaHeight;
}

class HangarPanoramaTest : public testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(DayAndNight, HangarPanoramaTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Day" : "Night"; });

TEST_P(HangarPanoramaTest, MatchesItsGolden) {
  const ControlImage image = HangarPanoramaImage(HangarHotSpots(), GetParam());
  ASSERT_EQ(image.width, kHangarPanoramaWidth);
  ASSERT_EQ(image.height, kHangarPanoramaHeight);
  const FrameView frame{image.pixels.data(), image.width, image.height, image.width};
  EXPECT_TRUE(MatchesGoldenImage(frame, GamePalette(), GetParam() ? "hangar_panorama_day" : "hangar_panorama_night"));
}

// Most of every region (three fifths at least: the helicopter's outline takes in the gaps
// between its blades, fin and skids) shows its thing, not the bare hangar behind it: a
// region whose thing was left out, drawn elsewhere or drawn too small fails here.
TEST_P(HangarPanoramaTest, EachRegionShowsItsThing) {
  const std::vector<HotSpot> regions = HangarHotSpots();
  ASSERT_EQ(regions.size(), 38u);
  const ControlImage room = HangarRoomImage(GetParam());
  const ControlImage panorama = HangarPanoramaImage(regions, GetParam());
  for (const HotSpot& region : regions) {
    platform::Rect b;
    region.GetBounds(b);
    int32_t inside = 0, changed = 0;
    for (int32_t y = b.top; y <= b.bottom; ++y)
      for (int32_t x = b.left; x <= b.right; ++x) {
        if (!OnPicture(x, y) || !region.HitTest(x, y)) continue;
        ++inside;
        changed += PixelOf(room, x, y) != PixelOf(panorama, x, y);
      }
    ASSERT_GT(inside, 0) << "region of id " << region.GetId();
    EXPECT_GE(changed * 10, inside * 6) << "region of id " << region.GetId() << " at " << b.left << "," << b.top
                                        << ": " << changed << " of " << inside << " pixels drawn";
  }
}

// Each thing is drawn within its region's bounds, so that what the player sees under the
// pointer is what the label names.
TEST_P(HangarPanoramaTest, EachThingStaysInItsRegion) {
  constexpr int32_t kMargin = 2;
  const ControlImage room = HangarRoomImage(GetParam());
  const SceneLight light = HangarLight(GetParam());
  for (const HotSpot& region : HangarHotSpots()) {
    PixelCanvas canvas(room);
    ShadedPainter painter(canvas, light);
    DrawHangarThing(painter, region, GetParam());
    platform::Rect b;
    region.GetBounds(b);
    int32_t outside = 0;
    for (int32_t y = 0; y < kHangarPanoramaHeight; ++y)
      for (int32_t x = 0; x < kHangarPanoramaWidth; ++x) {
        const bool near = x >= b.left - kMargin && x <= b.right + kMargin && y >= b.top - kMargin && y <= b.bottom + kMargin;
        outside += !near && PixelOf(room, x, y) != PixelOf(canvas.Image(), x, y);
      }
    EXPECT_EQ(outside, 0) << "region of id " << region.GetId() << " at " << b.left << "," << b.top;
  }
}

}  // namespace
