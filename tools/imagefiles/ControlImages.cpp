#include "imagefiles/ControlImages.h"

#include "imagefiles/ControlStrip.h"

namespace {

using namespace control_colours;

constexpr StripColours kGreyedOut{kMidGrey, kSilver, kDarkGrey};
constexpr StripColours kWell{kWhite, kWhite, kDarkGrey};
constexpr StripColours kGreyedWell{kSilver, kWhite, kDarkGrey};

// The push button: the darkest navy face, on which the dialogs' orange, gold and blue
// captions read, grey when disabled. 28 pixels high, as the sound options stack their OK
// and Cancel 28 pixels apart.
constexpr StripColours kButtonFace{80, 84, kBlack};
constexpr int32_t kButtonWidth = 80;
constexpr int32_t kButtonHeight = 28;
constexpr int32_t kMarkSide = 20;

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

ControlImage CheckBoxImage() {
  return Strip(kMarkSide, kMarkSide, ControlShape::kBox, MarkedFrames(ControlMark::kCheck));
}

ControlImage RadioButtonImage() {
  return Strip(kMarkSide, kMarkSide, ControlShape::kRound, MarkedFrames(ControlMark::kDot));
}
