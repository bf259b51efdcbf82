/*
 * Tests GameCommander, which keeps the global keyboard state and hands keys, mouse input,
 * characters and the close request to the application set by SetApplication. InputRecordingGameApp
 * writes each call down as text. It returns 7 for a key down, 8 for a key up and 9 for everything
 * else, so a test can see which results the commander passes back: key results come back, while
 * mouse and character calls give 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/input/KeyboardState.h"
#include "platform/input/VirtualKeys.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppModes.h"
#include "shell/commands/GameCommander.h"

using namespace platform;

namespace {

// An application that writes down the input it is handed.
class InputRecordingGameApp : public CGameApp {
public:
  int32_t OnKeyDown(uint32_t key, uint32_t modifiers) override {
    return Note("KeyDown " + std::to_string(key) + "," + std::to_string(modifiers), 7);
  }
  int32_t OnKeyUp(uint32_t key, uint32_t modifiers) override {
    return Note("KeyUp " + std::to_string(key) + "," + std::to_string(modifiers), 8);
  }
  int32_t OnCharacter(uint32_t code) override { return Note("Character " + std::to_string(code)); }
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t button) override {
    return Note("MouseDown " + Position(x, y, button));
  }
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t button) override { return Note("MouseUp " + Position(x, y, button)); }
  int32_t OnMouseMove(int32_t x, int32_t y) override {
    return Note("MouseMove " + std::to_string(x) + "," + std::to_string(y));
  }
  void ShowQuitPrompt() override { calls.push_back("QuitPrompt"); }

  std::vector<std::string> calls;

private:
  // Records the call and returns the given result, which is 9 unless a key handler asks for
  // another.
  int32_t Note(const std::string& call, int32_t result = 9) {
    calls.push_back(call);
    return result;
  }
  static std::string Position(int32_t x, int32_t y, int32_t button) {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(button);
  }
};

class GameCommanderTest : public testing::Test {
protected:
  void SetUp() override {
    gKeyboardState.ClearAll();
    commander.SetApplication(&app);
  }
  void TearDown() override { gKeyboardState.ClearAll(); }

  InputRecordingGameApp app;
  GameCommander commander;
};

TEST_F(GameCommanderTest, KeysUpdateTheKeyboardAndReachTheApplicationWithTheModifiers) {
  // The modifier mask is taken after the keyboard has changed: Shift's own key down already
  // carries 1, and its key up carries 0.
  EXPECT_EQ(commander.OnKeyDown(VK_SHIFT), 7);
  EXPECT_EQ(commander.OnKeyDown('A'), 7);
  EXPECT_EQ(gKeyboardState.IsKeyDown('A'), 1);
  EXPECT_EQ(commander.OnKeyUp(VK_SHIFT), 8);
  EXPECT_EQ(commander.OnKeyUp('A'), 8);
  EXPECT_EQ(gKeyboardState.IsKeyDown('A'), 0);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"KeyDown 16,1", "KeyDown 65,1", "KeyUp 16,0", "KeyUp 65,0"}));
}

TEST_F(GameCommanderTest, AltHeldGivesTheAltMask) {
  // Alt (VK_MENU) gives 4 and Control gives 2, so P arrives with 6.
  commander.OnKeyDown(VK_MENU);
  commander.OnKeyDown(VK_CONTROL);
  commander.OnKeyDown('P');
  EXPECT_EQ(app.calls.back(), "KeyDown 80,6");
}

TEST_F(GameCommanderTest, GainingTheFocusReleasesEveryHeldKey) {
  commander.OnKeyDown(VK_SHIFT);
  commander.OnKeyDown('W');
  // After OnFocusLost, no key, modifier or held-key entry is left down.
  EXPECT_EQ(commander.OnFocusLost(), 0);
  EXPECT_EQ(gKeyboardState.IsKeyDown('W'), 0);
  EXPECT_EQ(gKeyboardState.GetModifiers(), 0u);
  EXPECT_EQ(gKeyboardState.HeldKeys().Count(), 0);
}

TEST_F(GameCommanderTest, ActivationSetsTheGamesActiveFlag) {
  // Deactivate and Activate each return 0 and set mActive to 0 and 1 in turn.
  EXPECT_EQ(commander.Deactivate(), 0);
  EXPECT_EQ(app.Modes().mActive, 0);
  EXPECT_EQ(commander.Activate(), 0);
  EXPECT_EQ(app.Modes().mActive, 1);
  EXPECT_EQ(app.mFlags & kAppActive, 0u);  // the base's own bit is another flag
}

TEST_F(GameCommanderTest, MouseAndCharactersAreHandedOn) {
  EXPECT_EQ(commander.OnLeftButtonDown(1, 2), 0);
  EXPECT_EQ(commander.OnLeftButtonUp(-3, 4), 0);
  EXPECT_EQ(commander.OnRightButtonDown(5, 6), 0);
  EXPECT_EQ(commander.OnRightButtonUp(7, 8), 0);
  EXPECT_EQ(commander.OnMouseMove(9, -10), 0);
  EXPECT_EQ(commander.OnChar('z'), 0);
  // The left button goes on as 1 and the right as 2. Coordinates pass through unchanged, negative
  // ones included.
  EXPECT_EQ(app.calls, (std::vector<std::string>{"MouseDown 1,2,1", "MouseUp -3,4,1", "MouseDown 5,6,2",
                                                 "MouseUp 7,8,2", "MouseMove 9,-10", "Character 122"}));
}

TEST_F(GameCommanderTest, CloseRequestAsksTheQuitQuestion) {
  EXPECT_EQ(commander.OnCloseRequest(), 0);
  EXPECT_EQ(app.calls, std::vector<std::string>{"QuitPrompt"});
}

TEST(GameCommanderAlone, WithoutAnApplicationOnlyTheKeyboardChanges) {
  gKeyboardState.ClearAll();
  GameCommander commander;
  // With no application set, the keyboard still records the key, and each handler called here
  // returns 0.
  EXPECT_EQ(commander.OnKeyDown('Q'), 0);
  EXPECT_EQ(gKeyboardState.IsKeyDown('Q'), 1);
  EXPECT_EQ(commander.OnCloseRequest(), 0);
  EXPECT_EQ(commander.Activate(), 0);
  gKeyboardState.ClearAll();
}

}  // namespace
