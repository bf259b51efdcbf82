/*
 * Keeps a font's description and the platform font made from it, and makes the font again when
 * SetAttributes or assignment changes the description. mhFont is owned alone, so a copy makes a
 * font of its own instead of sharing one. The static font-file calls work on the system's fonts
 * and broadcast WM_FONTCHANGE only when the platform call succeeds.
 */
#include "Drovane/text/GdiFont.h"

#include "platform/display/DeviceContext.h"
#include "platform/text/FontRegistry.h"
#include "platform/window/Window.h"

namespace {

constexpr int32_t kMeasureExtent = 1000000;

// Tells every window that the fonts changed.
void BroadcastFontChange() { platform::DispatchMessage({platform::kBroadcastWindow, platform::WM_FONTCHANGE, 0, 0}); }

}  // namespace

GdiFont::GdiFont(std::string face, int32_t height, int32_t width, uint32_t flags, int createNow)
    : mFace(std::move(face)), mHeight(height), mWidth(width), mFlags(flags) {
  if (createNow) Create();
}

GdiFont::GdiFont(const GdiFont& other)
    : mFace(other.mFace), mHeight(other.mHeight), mWidth(other.mWidth), mFlags(other.mFlags) {
  if (other.mhFont) Create();
}

GdiFont& GdiFont::operator=(const GdiFont& other) {
  if (this == &other) return *this;
  mFace = other.mFace;
  mHeight = other.mHeight;
  mWidth = other.mWidth;
  mFlags = other.mFlags;
  // The fields are copied before Create because Create reads them. The old font goes even when the
  // source has none.
  Destroy();
  if (other.mhFont) Create();
  return *this;
}

int GdiFont::Create() {
  // An empty face returns before Destroy, so a font made earlier stays.
  if (mFace.empty()) return 0;
  Destroy();
  platform::FontRequest request;
  request.face = mFace;
  request.height = mHeight;
  request.width = mWidth;
  request.bold = (mFlags & kFontBold) != 0;
  request.italic = (mFlags & kFontItalic) != 0;
  request.underline = (mFlags & kFontUnderline) != 0;
  request.strikeOut = (mFlags & kFontStrikeOut) != 0;
  mhFont = platform::TextFont::Create(request);
  return mhFont != nullptr;
}

void GdiFont::Destroy() { mhFont.reset(); }

void GdiFont::SetAttributes(int32_t height, int32_t width, uint32_t flags) {
  bool changed = false;
  const auto replace = [&changed](auto& field, auto value) {
    // Zero never replaces a field, so SetAttributes cannot clear the flags back to no style. A
    // font is made even when none existed before.
    if (value == 0 || field == value) return;
    field = value;
    changed = true;
  };
  replace(mHeight, height);
  replace(mWidth, width);
  replace(mFlags, flags);
  if (!changed) return;
  Destroy();
  Create();
}

int GdiFont::MeasureText(const char* text, int32_t* outWidth, int32_t* outHeight) const {
  if (!mhFont) return 0;
  platform::DeviceContext screen(nullptr);
  screen.SelectFont(mhFont.get());
  platform::Rect rect{0, 0, kMeasureExtent, kMeasureExtent};
  // With DT_CALCRECT, DrawText measures instead of drawing and shrinks rect to the text's extent.
  // That extent is read back as right and bottom.
  screen.DrawText(text ? text : "X", rect,
                  platform::DT_CALCRECT | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
  if (outWidth) *outWidth = rect.right;
  if (outHeight) *outHeight = rect.bottom;
  return 1;
}

int GdiFont::AddFontFile(const std::string& path) {
  const int result = platform::AddFontFile(path);
  if (result) BroadcastFontChange();
  return result;
}

int GdiFont::RemoveFontFile(const std::string& path) {
  const int result = platform::RemoveFontFile(path);
  if (result) BroadcastFontChange();
  return result;
}
