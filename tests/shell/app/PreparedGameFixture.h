#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Drovane/app/MainWindow.h"
#include "Drovane/app/ProgramEntry.h"
#include "Drovane/files/DataSetFault.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/input/KeyboardState.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "WorldRunningState.h"
#include "game/career/GameState.h"
#include "game/world/WorldCity.h"
#include "game/world/WorldGlobals.h"
#include "platform/input/VirtualKeys.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageBox.h"
#include "platform/window/MessageQueue.h"
#include "screens/dialogs/FileDialogList.h"
#include "screens/dialogs/FileDialogWindow.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "shell/commands/GameCommander.h"
#include "shell/modes/MessageBoxIds.h"
#include "support/DaytimeWallClock.h"
#include "support/IsolatedFiles.h"
#include "support/ScreenPixels.h"

// An application whose waits run the test's script, one step per wait (a file dialog's loop
// waits once per pass); a file dialog or a question asked in its own loop left open with no
// step to run is cancelled, so a wrong turn fails instead of hanging.
class ScriptedGameApp : public CGameApp {
public:
  void Wait(uint32_t) override {
    ++waits;
    if (!steps.empty()) {
      std::function<void()> step = std::move(steps.front());
      steps.pop_front();
      step();
      return;
    }
    if (OpenDialog() || (Windows().mpRootWindow && Windows().mpRootWindow->FindChild(kReplaceFileBox))) {
      ranOut = true;
      platform::PostMessage(Display().mpMainWindow->mWindow, platform::WM_KEYDOWN, platform::VK_ESCAPE, 0);
    }
  }

  // Counts the flight frames that draw the 3D view.
  int32_t SetupViewForDisplay() override {
    ++viewsDrawn;
    return CGameApp::SetupViewForDisplay();
  }

  FileDialogWindow* OpenDialog() const {
    if (!Windows().mpRootWindow) return nullptr;
    for (GraphicWindow* window : Windows().mpRootWindow->mChildren) {
      if (auto* dialog = dynamic_cast<FileDialogWindow*>(window)) return dialog;
    }
    return nullptr;
  }

  std::deque<std::function<void()>> steps;
  int32_t waits = 0;
  bool ranOut = false;
  int32_t viewsDrawn = 0;
};

// A prepared game in a window, over the generated data set or an empty one of the test's,
// with the clock in the test's hands; the application is of the class given, the scripted
// one unless a test needs its own.
template <class App = ScriptedGameApp>
class PreparedGame : public testing::Test {
protected:
  void SetUp() override {
    clock.systemMs = 1000;
    platform::SetClockSource(&clock);
    HoldWallClockAtMidday();
    platform::ClearMessageQueue();
    gKeyboardState.ClearAll();
    gCameraMode = kCameraChase;
    ResetWorldRunningState();
    // Each game names the missing and damaged files of its own data set.
    ForgetDamagedDataFiles();
    // The world's start reports what it misses in program-error boxes and carries on.
    platform::SetMessageBoxHandler([](const std::string&, const std::string&, uint32_t) { return int{platform::IDIGNORE}; });
  }
  void TearDown() override {
    platform::SetMessageBoxHandler({});
    if (app && app->Display().mpMainWindow) app->FinishGame();
    app.reset();
    gpApplication = nullptr;
    EXPECT_TRUE(GraphicWindow::listValidWindows.empty());
    platform::ClearMessageQueue();
    // Keys a test pressed and never let go of (Shift before "_", say) would stay held for
    // the next test's commander: let go of them, as the game does when its window loses focus.
    gKeyboardState.ClearAll();
    platform::SetClockSource(nullptr);
    ReleaseWallClock();
    SetWorldCity("");
    ResetGameState();
    gCameraMode = kCameraChase;
    ResetWorldRunningState();
    ForgetDamagedDataFiles();
  }

  // The application made on a desktop with room for a window, not yet started; a test that
  // needs it made in a certain way hands it over.
  void MakeApp(const char* commandLine = "-w", std::unique_ptr<App> made = nullptr) {
    StoreCommandLine(commandLine);
    // The application keeps one memory pool for the process: the old one goes before the
    // new one is made, so that each frees its own.
    app.reset();
    app = made ? std::move(made) : std::make_unique<App>();
    app->Display().mDesktopMode = {1024, 768, 8};
    gpApplication = app.get();
  }
  void Prepare(bool dataSet = true, const char* commandLine = "-w", std::unique_ptr<App> made = nullptr) {
    if (dataSet) generated.emplace("HALVORINE_DATA", HALVORINE_DATA_SET);
    MakeApp(commandLine, std::move(made));
    ASSERT_EQ(app->Startup(), 0u);
    ASSERT_EQ(app->PrepareGame(), 0u);
    app->Modes().mModeStack = {kModeStartup};
    commander.SetApplication(app.get());
  }
  void Frame(uint32_t milliseconds = 100) {
    clock.systemMs += milliseconds;
    clock.counter += uint64_t{milliseconds} * clock.frequency / 1000;
    app->RunFrame();
  }

  std::vector<uint8_t> Screen() const { return ScreenPixels(*app->Display().mpScreenBuffer); }

  GraphicWindow* RootChild(int32_t id) const {
    return app->Windows().mpRootWindow ? app->Windows().mpRootWindow->FindChild(id) : nullptr;
  }
  MessageBoxWindow* Box(int32_t id) const { return dynamic_cast<MessageBoxWindow*>(RootChild(id)); }
  // The ids of the message boxes over the root, oldest first.
  std::vector<int32_t> Boxes() const {
    std::vector<int32_t> ids;
    if (!app->Windows().mpRootWindow) return ids;
    for (GraphicWindow* window : app->Windows().mpRootWindow->mChildren) {
      if (dynamic_cast<MessageBoxWindow*>(window)) ids.push_back(window->mId);
    }
    return ids;
  }
  // A click in the middle of a box's button, as the main window hands it on.
  void Press(int32_t boxId, uint32_t button) {
    MessageBoxWindow* box = Box(boxId);
    ASSERT_NE(box, nullptr) << boxId;
    Press(*box, button);
  }
  void Press(MessageBoxWindow& box, uint32_t button) {
    GraphicWindow* window = box.FindChild(static_cast<int32_t>(button));
    ASSERT_NE(window, nullptr);
    int32_t x = window->Width() / 2, y = window->Height() / 2;
    window->GetRootWindow(&x, &y);
    commander.OnLeftButtonDown(x, y);
    commander.OnLeftButtonUp(x, y);
  }

  void Then(std::function<void()> step) { app->steps.push_back(std::move(step)); }
  void PostKey(uint32_t key) {
    platform::PostMessage(app->Display().mpMainWindow->mWindow, platform::WM_KEYDOWN, key, 0);
  }
  // The open file dialog's line of that text, clicked twice: chosen.
  void ChooseLine(const std::string& text) {
    FileDialogWindow* dialog = app->OpenDialog();
    ASSERT_NE(dialog, nullptr);
    TextListWindow& list = *dialog->List();
    int32_t line = -1;
    ASSERT_TRUE(list.FindItem(line, text)) << text;
    int32_t x = 20, y = (line - list.GetTopLine()) * list.LineHeight() + list.LineHeight() / 2;
    list.GetRootWindow(&x, &y);
    for (int click = 0; click < 2; ++click) {
      platform::PostMessage(app->Display().mpMainWindow->mWindow, platform::WM_LBUTTONDOWN, 1,
                            platform::MakeLParam(x, y));
      platform::PostMessage(app->Display().mpMainWindow->mWindow, platform::WM_LBUTTONUP, 0,
                            platform::MakeLParam(x, y));
    }
  }

  IsolatedFiles files;
  std::optional<ScopedEnvironment> generated;
  platform::ManualClock clock;
  std::unique_ptr<App> app;
  GameCommander commander;
};

using PreparedGameFixture = PreparedGame<>;
