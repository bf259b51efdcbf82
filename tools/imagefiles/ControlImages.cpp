#include "imagefiles/ControlImages.h"

#include <cstddef>

#include "imagefiles/ControlStrip.h"

namespace {

using namespace control_colours;

constexpr StripColours kGreyedOut{kMidGrey, kSilver, kDarkGrey};
constexpr StripColours kWell{kWhite, kWhite, kDarkGrey};
constexpr StripColours kGreyedWell{kSilver, kWhite, kDarkGrey};

// The push button: the darkest navy face, on which the dialogs' orange, gold and blue
// captions read, grey when disabled.
constexpr StripColours kButtonFace{80, 84, kBlack};
constexpr int32_t kButtonWidth = 80;
constexpr int32_t kButtonHeight = 28;
constexpr int32_t kStackedButtonHeight = 25;
constexpr int32_t kMarkSide = 20;
constexpr int32_t kMarkFrames = 4;
// Where the box lies in the frame of the check box beside its label.
constexpr int32_t kBesideLabelWidth = 59;
constexpr int32_t kBesideLabelHeight = 28;

ControlImage Strip(int32_t frameWidth, int32_t frameHeight, ControlShape shape, const std::vector<ControlFrame>& frames) {
  return {frameWidth * static_cast<int32_t>(frames.size()), frameHeight,
          DrawControlStrip(frameWidth, frameHeight, shape, frames)};
}

// Off and on, first greyed out, then live; the wells are sunk.
std::vector<ControlFrame> MarkedFrames(ControlMark mark) {
  return {{kGreyedWell, true}, {kGreyedWell, true, mark, kDarkGrey}, {kWell, true}, {kWell, true, mark, kBlack}};
}

}  // namespace

ControlImage ButtonImage() {
  return Strip(kButtonWidth, kButtonHeight, ControlShape::kBox, {{kGreyedOut}, {kButtonFace}, {kButtonFace, true}});
}

// The check-up's captions are navy, lavender when pressed: a light face that sinks dark.
ControlImage CheckupButtonImage() {
  const StripColours up{61, 63, 57};
  const StripColours pressed{82, 86, 80};
  return Strip(kButtonWidth, kButtonHeight, ControlShape::kBox, {{kGreyedOut}, {up}, {pressed, true}});
}

ControlImage StackedButtonImage() {
  return Strip(kButtonWidth, kStackedButtonHeight, ControlShape::kBox,
               {{kGreyedOut}, {kButtonFace}, {kButtonFace, true}});
}

ControlImage CheckBoxImage() {
  return Strip(kMarkSide, kMarkSide, ControlShape::kBox, MarkedFrames(ControlMark::kCheck));
}

ControlImage CheckBoxBesideLabelImage() {
  const ControlImage boxes = CheckBoxImage();
  ControlImage image{kBesideLabelWidth * kMarkFrames, kBesideLabelHeight,
                     std::vector<uint8_t>(static_cast<size_t>(kBesideLabelWidth * kMarkFrames * kBesideLabelHeight),
                                          kControlTransparentIndex)};
  const int32_t left = kBesideLabelWidth - kMarkSide;
  const int32_t top = kBesideLabelHeight - kMarkSide;
  for (int32_t frame = 0; frame < kMarkFrames; ++frame) {
    for (int32_t y = 0; y < kMarkSide; ++y) {
      for (int32_t x = 0; x < kMarkSide; ++x) {
        const size_t from = static_cast<size_t>(y * boxes.width + frame * kMarkSide + x);
        const size_t to = static_cast<size_t>((top + y) * image.width + frame * kBesideLabelWidth + left + x);
        image.pixels[to] = boxes.pixels[from];
      }
    }
  }
  return image;
}

ControlImage RadioButtonImage() {
  return Strip(kMarkSide, kMarkSide, ControlShape::kRound, MarkedFrames(ControlMark::kDot));
}
