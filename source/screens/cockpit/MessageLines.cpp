#include "screens/cockpit/MessageLines.h"

#include <new>
#include <utility>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/debug/DebugLog.h"

namespace {

constexpr int32_t kFontHeight = 20;
// The lines wrap inside this rectangle; only its top moves from line to line.
constexpr int32_t kTextRightEdge = 1000;
constexpr int32_t kTextBottomEdge = 1000;

}  // namespace

MessageLines gMessageLines;

// The font is described here and made by AllocateLines: the one instance is built before
// the program runs, when the font service may not be ready yet.
MessageLines::MessageLines(int32_t capacity) : mCapacity(capacity) { mFont.mHeight = kFontHeight; }

int32_t MessageLines::AllocateLines() {
  mUsed = 0;
  if (mCapacity > 0) {
    try {
      mLines.assign(static_cast<size_t>(mCapacity), std::string());
    } catch (const std::bad_alloc&) {
      DebugPrintf("The message lines could not be allocated.\n");
      mLines.clear();
      mCapacity = 0;
    }
  }
  if (!mFont.mhFont) mFont.Create();
  return 1;
}

void MessageLines::AddMessage(const std::string& text) { AddMessage(text.c_str()); }

void MessageLines::AddMessage(const char* text) {
  if (mCapacity <= 0) return;
  if (mUsed == 0) {
    mLines[0] = text ? text : "";
    mUsed = 1;
    mTimer.Restart();
    return;
  }
  if (mUsed < mCapacity) {
    mLines[static_cast<size_t>(mUsed)] = text ? text : "";
    ++mUsed;
    return;
  }
  DropOldest();
  mLines[static_cast<size_t>(mCapacity - 1)] = text ? text : "";
  mUsed = mCapacity;
  mTimer.Restart();
}

void MessageLines::DropOldest() {
  for (int32_t i = 0; i + 1 < mUsed; ++i) {
    mLines[static_cast<size_t>(i)].swap(mLines[static_cast<size_t>(i + 1)]);
  }
  --mUsed;
}

void MessageLines::DrawAndExpire(CBackBuffer* target) {
  if (mUsed <= 0) return;
  if (mTimer.Elapsed() > mExpiryMs) {
    DropOldest();
    // The last line gone, nothing is drawn and the timer runs on until the next add.
    if (mUsed == 0) return;
    mTimer.Restart();
  }
  if (!target) return;
  target->mTextColor = mColour;
  platform::Rect rect{mLeft, mTop, kTextRightEdge, kTextBottomEdge};
  for (int32_t i = 0; i < mUsed; ++i) {
    const std::string& line = mLines[static_cast<size_t>(i)];
    target->DrawBufferText(line.empty() ? nullptr : line.data(), static_cast<int32_t>(line.size()), kTextDarkEdge,
                           &rect, &mFont);
    rect.top += mLineHeight;
  }
}
