#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Drovane/text/GdiFont.h"
#include "Drovane/time/Stopwatch.h"
#include "game/career/EventLog.h"

class CBackBuffer;

// Short notices over the flight view: up to three lines of white text from (20, 20) down,
// oldest first, edged in black so they read over bright roofs and sky as over dark streets. The oldest goes once it has been shown for five seconds; the next one then
// gets its own five seconds. A notice added to a full list pushes the oldest out.
class MessageLines : public EventMessageSink {
public:
  // Three slots, unless told otherwise.
  explicit MessageLines(int32_t capacity = 3);
  MessageLines(const MessageLines&) = delete;
  MessageLines& operator=(const MessageLines&) = delete;

  // Makes the line slots (every shown line goes) and the font. 1.
  virtual int32_t AllocateLines();
  // Removes the oldest line when it has been shown more than the expiry, then draws the
  // lines left into the target. Only one line goes per call.
  virtual void DrawAndExpire(CBackBuffer* target);
  // Appends a line; an empty text takes a slot and draws nothing.
  void AddMessage(const std::string& text) override;
  virtual void AddMessage(const char* text);

  int32_t Used() const { return mUsed; }
  // A shown line, 0 the oldest.
  const std::string& Line(int32_t index) const { return mLines[static_cast<size_t>(index)]; }
  int32_t Capacity() const { return mCapacity; }

  int32_t mLeft = 20;
  int32_t mTop = 20;
  int32_t mLineHeight = 20;
  uint32_t mExpiryMs = 5000;
  uint32_t mColour = 0xFFFFFF;
  GdiFont mFont;

private:
  // Shifts every shown line up by one slot; the text moves, its characters are not copied.
  void DropOldest();

  // The slots and their count are kept in step: without slots the capacity is 0.
  int32_t mCapacity = 3;
  std::vector<std::string> mLines;
  int32_t mUsed = 0;
  Stopwatch mTimer{1};
};

// The one set of message lines; the event log reaches it as its message sink.
extern MessageLines gMessageLines;
