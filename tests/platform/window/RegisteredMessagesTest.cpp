/*
 * Checks that a message name registers to one id inside the registered range, ignoring letter
 * case, unlike another name's id, and zero when the name is empty.
 */
#include <gtest/gtest.h>

#include "platform/window/RegisteredMessages.h"
#include "platform/window/WindowMessages.h"

namespace {

TEST(RegisteredMessagesTest, SameNameGivesTheSameId) {
  uint32_t tuning = platform::RegisterWindowMessage("VELKOTUNEBAY");
  EXPECT_GE(tuning, platform::kFirstRegisteredMessage);
  EXPECT_LE(tuning, platform::kLastRegisteredMessage);
  EXPECT_EQ(platform::RegisterWindowMessage("velkotunebay"), tuning);
  EXPECT_NE(platform::RegisterWindowMessage("another"), tuning);
  EXPECT_EQ(platform::RegisterWindowMessage(""), 0u);
}

}  // namespace
