/*
 * Drives the game application through flight and the screens around it. It covers entering and
 * leaving modes, building the world and cockpit, the fixed world steps and pausing, the cockpit
 * panels and their commands, the overlays and option dialogs, start-up failures, the player's
 * person and helicopter, the check-up purchase window and the catalog. FlightApp replaces waiting,
 * the joystick check and the game frame with counters, and can make a frame throw. The fixture
 * advances a manual clock before each RunFrame, so every frame carries a known time. It also sends
 * message boxes to a handler that records their text and answers ignore. Several tests compare the
 * screen against golden images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Drovane/debug/DebugConsole.h"
#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/input/CommandQueries.h"
#include "Drovane/graphics/DrovanePalette.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/app/ProgramEntry.h"
#include "Drovane/files/RecordFile.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/graphics/TextDrawWatch.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "game/GameCommandId.h"
#include "game/camera/ViewState.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/career/GameStateSnapshot.h"
#include "game/career/PlayTimer.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/city/CityStart.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/city/GroundHeight.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/radar/RadarMap.h"
#include "game/world/ViewDepth.h"
#include "game/world/ViewerCell.h"
#include "game/world/WorldCity.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldStepClock.h"
#include "game/world/WorldStage.h"
#include "pel3d/draw/DrawSettings.h"
#include "support/LinkedDataSet.h"
#include "support/TextFit.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/View.h"
#include "pel3d/math/ViewFrameBuffer.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageBox.h"
#include "platform/window/MessageQueue.h"
#include "platform/input/VirtualKeys.h"
#include "screens/hangar/CatalogWindow.h"
#include "screens/hangar/CheckupWindow.h"
#include "screens/options/CitySettingsWindow.h"
#include "screens/options/GraphicsOptionsWindow.h"
#include "screens/options/KeyboardListWindow.h"
#include "screens/menus/MenuDescription.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "screens/options/SoundOptionsWindow.h"
#include "sound/Radio.h"
#include "sound/SoundEffects.h"
#include "screens/cockpit/CompassWindow.h"
#include "screens/cockpit/DashboardWindow.h"
#include "screens/cockpit/EquipmentPanelWindow.h"
#include "screens/cockpit/MapButtonPanel.h"
#include "screens/cockpit/PassengerSeatWindow.h"
#include "screens/cockpit/MessageLines.h"
#include "shell/commands/CommandTable.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppSettings.h"
#include "shell/app/GameAppWindows.h"
#include "shell/files/GameFileKind.h"
#include "PreparedGameFixture.h"
#include "SilentGameSound.h"
#include "WorldRunningState.h"
#include "X/Objects/pool/PeopleClock.h"
#include "X/Objects/person/PersonSound.h"
#include "X/Objects/pool/YAvatar.h"
#include "imagefiles/GamePalette.h"
#include "support/ImageCheck.h"
#include "support/IsolatedFiles.h"
#include "support/ScreenPixels.h"

using namespace platform;

namespace {

// An application whose waits, joystick comparison and game frames the test sees.
class FlightApp : public CGameApp {
public:
  // Nothing sleeps: the wait only adds to waited. The paused test uses this to see 40 ms asked for
  // on each frame.
  void Wait(uint32_t milliseconds) override { waited += milliseconds; }
  // Returns whatever the test set, and counts every call so the test can check that flight asks
  // only once across two entries.
  int32_t CheckJoysticksChanged() override {
    ++joystickChecks;
    return joysticksChanged;
  }
  // The count goes up before the throw, so a failing frame still counts once.
  void RunGameFrame() override {
    ++gameFrames;
    if (throwInFrame) throw std::runtime_error("a frame that fails");
    CGameApp::RunGameFrame();
  }

  // Counters and switches read and set by the tests; each starts at zero or false.
  uint32_t waited = 0;
  int32_t joystickChecks = 0;
  int32_t joysticksChanged = 0;
  int32_t gameFrames = 0;
  bool throwInFrame = false;
};

class GameAppFlightTest : public PreparedGame<FlightApp> {
protected:
  // The night flag is cleared and the current view radius kept, because both are globals that
  // survive the game.
  void SetUp() override {
    PreparedGame::SetUp();
    gNightFlag = 0;
    viewDepth = ViewRadius();
    // The world's start reports what it misses in program-error boxes and carries on.
    platform::SetMessageBoxHandler([this](const std::string& text, const std::string&, uint32_t) {
      programErrors.push_back(text);
      // Answering ignore lets the caller go on as if the player had dismissed the box.
      return int{platform::IDIGNORE};
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is removed before anything else is torn down.
    platform::SetMessageBoxHandler({});
    // The view depth outlives the game; it is put back while the game's world still stands.
    if (ViewRadius() != viewDepth) SetViewDepth(viewDepth);
    PreparedGame::TearDown();
    // The silent sound object outlives the game and is reset only once the game is gone.
    sound.reset();
    gNightFlag = 0;
  }
  // Entering flight straight from startup is not used. Each entry passes through the main menu
  // first, and a failed entry stops the test.
  void EnterFlight() {
    app->EnterMode(kModeMainMenu);
    app->LeaveMode(kModeMainMenu);
    ASSERT_EQ(app->EnterMode(kModeFlight), 1);
    ASSERT_EQ(app->CurrentMode(), kModeFlight);
  }
  // One world step a frame unless told otherwise.
  void Frame(uint32_t milliseconds = kWorldStepMs) {
    // The clock moves before RunFrame, so the frame sees exactly this much elapsed time. The
    // default of one world step gives one step a frame.
    clock.systemMs += milliseconds;
    app->RunFrame();
  }
  uint8_t ScreenPixel(int32_t x, int32_t y) {
    ScreenBuffer* screen = app->Display().mpScreenBuffer;
    // If the lock fails, the pixel reads as 0 rather than the bits being read unlocked.
    if (screen->Lock() == 0) return 0;
    const uint8_t pixel = screen->mpBits[y * screen->mStride + x];
    screen->Unlock();
    return pixel;
  }
  // Pauses the game in the cockpit camera and gives the frame it then draws. Paused, the
  // world stands still (its rotors, smoke and camera), and every eighth frame draws: only
  // what the test does next can change it. The dashboard reads its slowest instrument, the
  // fuel, on every 16th frame.
  std::vector<uint8_t> PausedCockpitFrame() {
    gCameraMode = kCameraCockpit;
    Frame();
    Frame();
    // The pause is set on the counter directly rather than through a window, so no window shows in
    // the frame.
    app->Flight().mPauseCount = 1;
    for (int i = 0; i < 16; ++i) Frame();
    return Screen();
  }
  // Only the root's direct children are searched. An id with no box gives an empty string.
  std::string BoxText(int32_t id) const {
    for (GraphicWindow* window : app->Windows().mpRootWindow->mChildren) {
      auto* box = dynamic_cast<MessageBoxWindow*>(window);
      if (box && box->mId == id) return box->mText;
    }
    return {};
  }

  // For a test that listens to the game's sound: made before the game, gone after it.
  std::optional<SilentGameSound> sound;
  std::vector<std::string> programErrors;
  // The view radius at SetUp, put back in TearDown if a test changed it.
  int32_t viewDepth = 0;
};

TEST_F(GameAppFlightTest, EachScreenModeIsEnteredAndLeft) {
  Prepare();
  struct Case {
    int32_t mode;
    int32_t redraw;
    int32_t clearedTo;  // -1: the screen is kept
  };
  // Startup and the intro modes keep the redraw at 0. Quit and the main menu keep the screen.
  // Career through inventory clear it to colour 0.
  const Case cases[] = {
      {kModeStartup, 0, -1}, {kModeIntroStart, 0, -1}, {kModeIntro, 0, -1}, {kModeQuit, 1, -1},
      {kModeMainMenu, 1, -1}, {kModeCareer, 1, 0},       {kModeHangar, 1, 0}, {kModeCatalog, 1, 0},
      {kModeMissionLog, 1, 0}, {kModeInventory, 1, 0},
  };
  for (const Case& c : cases) {
    // The screen is filled with 7 and the redraw set to 5, so each entry's own reset shows on
    // both.
    app->Display().mpScreenBuffer->ClearSurfaces(7);
    app->Modes().mRedraw = 5;
    ASSERT_EQ(app->EnterMode(c.mode), 1) << c.mode;
    EXPECT_EQ(app->CurrentMode(), c.mode);
    EXPECT_EQ(app->Modes().mRedraw, c.redraw) << c.mode;
    EXPECT_EQ(ScreenPixel(320, 240), c.clearedTo < 0 ? 7 : c.clearedTo) << c.mode;
    EXPECT_EQ(app->LeaveMode(c.mode), 1) << c.mode;
    // Each LeaveMode takes the stack back to the startup entry alone.
    EXPECT_EQ(app->Modes().mModeStack, std::vector<int32_t>{kModeStartup}) << c.mode;
  }
  // Entering the no-op mode and leaving a mode not on the stack both return 0.
  EXPECT_EQ(app->EnterMode(kModeNoOperation), 0);
  EXPECT_EQ(app->LeaveMode(kModeHangar), 0);
}

TEST_F(GameAppFlightTest, ACodePushedTwiceLeavesItsTopmostEntry) {
  Prepare();
  app->Modes().mModeStack = {kModeStartup, kModeHangar, kModeCatalog, kModeHangar};
  // With hangar twice on the stack, only the entry at the top, index 3, goes; the hangar under the
  // catalog stays.
  app->LeaveMode(kModeHangar);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeHangar, kModeCatalog}));
}

TEST_F(GameAppFlightTest, EnteringFlightBuildsTheWorldAndTheCockpit) {
  Prepare();
  // The fill of 7 shows that entering flight paints the cockpit background near the bottom edge.
  app->Display().mpScreenBuffer->ClearSurfaces(7);
  EnterFlight();
  EXPECT_EQ(app->Modes().mRedraw, 1);
  EXPECT_EQ(WorldReady.load(), 1);
  EXPECT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
  EXPECT_EQ(ScreenPixel(320, 470), kCockpitBackground);
  ASSERT_NE(app->Flight().mCockpitScreen.RenderBuffer(), nullptr);
  // With the fixture's settings, the 3D view renders at 320 by 240.
  EXPECT_EQ(app->Flight().mCockpitScreen.RenderBuffer()->mWidth, 320);
  EXPECT_EQ(app->Flight().mCockpitScreen.RenderBuffer()->mHeight, 240);
  EXPECT_TRUE(app->Flight().mCockpitScreen.Sky().HasPicture());
  // The cockpit's colours are the screen's and the game palette's.
  ASSERT_TRUE(app->Flight().mCockpitScreen.HasPalette());
  // The game palette points at the cockpit's own colour array, not at another buffer.
  EXPECT_EQ(gGamePalette.mpEntries, app->Flight().mCockpitScreen.Colours().data());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(GameAppFlightTest, EnteringAndLeavingTheCityAreLogged) {
  Prepare();
  // The log is cleared first, so exactly the two city entries, for entering and for leaving, are
  // counted.
  TheEventLog().Clear();
  EnterFlight();
  app->LeaveMode(kModeFlight);
  const std::vector<EventLogEntry>& entries = TheEventLog().Entries();
  ASSERT_EQ(entries.size(), 2u);
  for (const EventLogEntry& entry : entries) {
    EXPECT_EQ(entry.type, kEventLogCity);
    EXPECT_STRNE(entry.text.data(), "");
  }
  // Both entries carry the same non-empty text.
  EXPECT_STREQ(entries[0].text.data(), entries[1].text.data());
  TheEventLog().Clear();
}

TEST_F(GameAppFlightTest, ChangedJoysticksAreToldOnTheFirstEntryOnly) {
  Prepare();
  app->joysticksChanged = 1;
  EnterFlight();
  EXPECT_EQ(Boxes(), std::vector<int32_t>{2010});
  EXPECT_EQ(BoxText(2010), "Joysticks have changed since last play. Set them up during play by pressing 'esc' and "
                           "selecting 'Controls'.");
  app->LeaveMode(kModeFlight);
  // Destroying the screens and entering again does not run the joystick check a second time. The
  // count stays 1 and no box appears.
  app->DestroyScreens();
  EnterFlight();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(app->joystickChecks, 1);
}

TEST_F(GameAppFlightTest, ACityThatCannotBeReadIsToldAfterTheFallBack) {
  Prepare();
  // A path to a city file that does not exist. Flight is expected to fall back, keep running, and
  // show the file error in box 2010.
  SetWorldCity(files.folder.Game("no-such-city.mv2"));
  EnterFlight();
  EXPECT_TRUE(gCityFellBack);
  EXPECT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{2010});
  EXPECT_EQ(BoxText(2010), "File Error: File appears to be corrupt.");
}

// A data set without its default city stops the flight as a damaged one does: box 2009
// names the missing file, and its answer leads back to the main menu.
TEST_F(GameAppFlightTest, AWorldWithoutItsDefaultCityStopsFlightNamingIt) {
  // The generated data set without a city at all.
  LinkDataSet(HALVORINE_DATA_SET, files.folder.System("data"),
              [](const std::filesystem::path& relative) { return *relative.begin() == "cities"; });
  // Prepare(false) leaves the world not ready, so EnterFlight has to build it and fails on the
  // missing city.
  Prepare(false);
  ASSERT_EQ(WorldReady.load(), 0);
  // A stray child with id 77. After the failed start the root is expected to hold a single child.
  new GraphicWindow({0, 0, 10, 10}, 77, app->Windows().mpRootWindow, nullptr, 1);
  EnterFlight();
  EXPECT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightFailedToStart);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{2009});
  EXPECT_EQ(BoxText(2009), "The data file \"cities/pengland.mv2\" is missing or cannot be read.");
  EXPECT_EQ(app->Windows().mpRootWindow->mChildren.size(), 1u);
  // After a failed start, frames run no game frame.
  Frame();
  EXPECT_EQ(app->gameFrames, 0);
  // Answer 1 to box 2009 takes the game to the main menu.
  app->OnWindowCommand(nullptr, 2009, 1, 0);
  EXPECT_EQ(app->CurrentMode(), kModeMainMenu);
}

TEST_F(GameAppFlightTest, AFrameThatThrowsStopsFlightWithBox2012) {
  Prepare();
  EnterFlight();
  new GraphicWindow({0, 0, 10, 10}, 77, app->Windows().mpRootWindow, nullptr, 1);
  // From here RunGameFrame throws. The flight state becomes failed-while-running, the screen lock
  // is released, and the frame buffer is cleared.
  app->throwInFrame = true;
  Frame();
  EXPECT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightFailedWhileRunning);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{2012});
  EXPECT_EQ(app->Windows().mpRootWindow->mChildren.size(), 1u);
  EXPECT_EQ(app->Display().mpScreenBuffer->mLockCount, 0);
  EXPECT_EQ(GetFrameBuffer(), nullptr);
  Frame();
  Frame();
  // Later frames skip RunGameFrame, so the count stays at the one frame that threw.
  EXPECT_EQ(app->gameFrames, 1);
}

TEST_F(GameAppFlightTest, APausedGameDrawsEveryEighthFrameAndWaits40Ms) {
  Prepare();
  EnterFlight();
  Frame();
  // The step count before pausing. While paused it must not move.
  const uint32_t steps = gDrawFrameCounter;
  app->Flight().mPauseCount = 1;
  app->waited = 0;
  std::vector<int32_t> drawn;
  // Each of the 16 paused frames starts from a screen filled with 7. A frame counts as drawn when
  // the pixel at (320, 100) changed.
  for (int32_t i = 0; i < 16; ++i) {
    app->Display().mpScreenBuffer->ClearSurfaces(7);
    Frame();
    if (ScreenPixel(320, 100) != 7) drawn.push_back(static_cast<int32_t>(app->Flight().mGameFrameCounter));
  }
  EXPECT_EQ(gDrawFrameCounter, steps);
  EXPECT_EQ(app->waited, 16u * 40u);
  ASSERT_EQ(drawn.size(), 2u);
  // Drawn frames are those whose frame counter ends in binary 111. Over 16 consecutive counters
  // that holds for exactly two, such as 7 and 15.
  EXPECT_EQ(drawn[0] & 7, 7);
  EXPECT_EQ(drawn[1] & 7, 7);
  app->Flight().mPauseCount = 0;
  Frame();
  // Once unpaused, the next frame runs one world step.
  EXPECT_EQ(gDrawFrameCounter, steps + 1);
}

TEST_F(GameAppFlightTest, TheMapCheatShowsTheRadarMapOnFootOnly) {
  struct Case {
    bool cheat;
    int32_t camera;
    bool shown;
  };
  const Case cases[] = {{true, CMODE_PERSON, true}, {false, CMODE_PERSON, false}, {true, kCameraChase, false}};
  Prepare();
  EnterFlight();
  for (const Case& c : cases) {
    // The flags are cleared in each case, so only the map cheat, if any, is set.
    ClearCheatFlags();
    gCheatFlags[kCheatMap] = c.cheat ? 1 : 0;
    gCameraMode = c.camera;
    // Past the panel check that hides the cockpit on foot.
    for (int32_t i = 0; i < 8; ++i) Frame();
    const RadarImage& image = RadarMapImage();
    bool same = true;
    for (int32_t y = 0; y < kRadarHeight; ++y) {
      for (int32_t x = 0; x < kRadarWidth; ++x)
        same = same && ScreenPixel(512 + x, 324 + y) == image[static_cast<size_t>(y * kRadarWidth + x)];
    }
    EXPECT_EQ(same, c.shown) << c.cheat << " " << c.camera;
  }
  ClearCheatFlags();
}

// A key's auto-repeat, or taps quicker than the world's steps, give the world's one-press
// commands once a step; the application's own commands answer every press.
TEST_F(GameAppFlightTest, TheWorldsOnePressCommandsActOnceAStep) {
  Prepare();
  EnterFlight();
  Frame();
  int32_t announcements = 0;
  int32_t screenshots = 0;
  // The two rows are replaced with counters, so only the dispatch is measured and not what the
  // commands do.
  app->Commands().mCommandTable.SetRow(kCommandPullOver, [&announcements] { ++announcements; });
  app->Commands().mCommandTable.SetRow(kCommandScreenshot, [&screenshots] { ++screenshots; });
  for (int32_t press = 0; press < 3; ++press) {
    app->ExecuteCommand(kCommandPullOver);
    app->ExecuteCommand(kCommandScreenshot);
  }
  // Three presses in one step give the pull-over command once and the screenshot all three times.
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(screenshots, 3);
  // Half a step runs no new step, so a further press is still refused. The second half completes a
  // step, and a press is accepted again.
  Frame(kWorldStepMs / 2);
  app->ExecuteCommand(kCommandPullOver);
  EXPECT_EQ(announcements, 1) << "no step has run since";
  Frame(kWorldStepMs / 2);
  app->ExecuteCommand(kCommandPullOver);
  EXPECT_EQ(announcements, 2);
}

// Whatever the frames' times, the world moves by whole steps of one length: a frame runs the
// steps its time holds with what earlier frames left, at most half a second's.
TEST_F(GameAppFlightTest, TheWorldRunsTheFixedStepsTheFramesTimesHold) {
  Prepare();
  EnterFlight();
  // Counts the steps a frame runs from the step counter, and checks each time that the step length
  // does not change.
  const auto stepsOf = [this](uint32_t milliseconds) {
    const uint32_t before = gDrawFrameCounter;
    Frame(milliseconds);
    EXPECT_EQ(FrameStep, kWorldStep);
    return gDrawFrameCounter - before;
  };
  EXPECT_EQ(stepsOf(0), 1u) << "the first frame in flight moves the world once";
  // The two 20 ms frames run no step. Added to the next 40 ms, the 80 ms are enough for one step.
  // The 200 ms with the remainder give two. 40000 ms runs only the cap, kMostStepsPerFrame.
  EXPECT_EQ(stepsOf(20), 0u);
  EXPECT_EQ(stepsOf(20), 0u);
  EXPECT_EQ(stepsOf(40), 1u);
  EXPECT_EQ(stepsOf(200), 2u);
  EXPECT_EQ(stepsOf(40000), static_cast<uint32_t>(kMostStepsPerFrame));
}

TEST_F(GameAppFlightTest, GoingOnFootWhileGraduatingStartsTheLeaving) {
  Prepare();
  EnterFlight();
  // The career timer is running when the player goes on foot. The panel check moves it to ending
  // and restarts the play timer at zero.
  SetCareerTimerState(kCareerTimerRunning);
  gCameraMode = CMODE_PERSON;
  // The panel check comes within four frames; the stopwatch restarts with it.
  for (int32_t i = 0; i < 4 && GetCareerTimerState() == kCareerTimerRunning; ++i) Frame(1000);
  EXPECT_EQ(GetCareerTimerState(), kCareerTimerEnding);
  EXPECT_EQ(PlayTimeElapsed(), 0u);
  EXPECT_FALSE(app->Flight().mCockpitScreen.mPanelsShown);
}

TEST_F(GameAppFlightTest, PanelsFollowTheCameraAndThePanelDisplay) {
  Prepare();
  EnterFlight();
  CockpitScreen& cockpit = app->Flight().mCockpitScreen;
  ScreenBuffer* screen = app->Display().mpScreenBuffer;
  screen->ClearSurfaces(7);
  // The panels were shown on entry, so the cockpit camera changes nothing.
  EXPECT_EQ(cockpit.ShowPanelsForCamera(kCameraCockpit, screen), kPanelsUnchanged);
  // The log size is recorded so the test can show that filling around the view logs nothing on
  // foot.
  const size_t logged = gpDebugConsole->Log().size();
  // The panels take rows 352 to 479, so with them shown the full view stops above row 352.
  const platform::Rect underPanels{0, 0, 640, 352};
  const platform::Rect wholeScreen{0, 0, 640, 480};
  EXPECT_EQ(cockpit.FullView(), underPanels);
  EXPECT_EQ(cockpit.ShowPanelsForCamera(CMODE_PERSON, screen), kPanelsHiddenOnFoot);
  cockpit.FillAroundView(screen);  // as each frame on foot does
  EXPECT_EQ(gpDebugConsole->Log().size(), logged) << gpDebugConsole->Log().back();
  // With the panels away the view takes the whole screen: nothing is left to fill.
  EXPECT_EQ(cockpit.FullView(), wholeScreen);
  // The small view is half the full view each way. Without panels 640 by 480 gives 320 by 240;
  // with them 640 by 352 gives 320 by 176.
  EXPECT_EQ(cockpit.SmallView(), (platform::Rect{0, 0, 320, 240}));
  // The fill of 7 left below row 352 shows that hiding the panels did not paint that area.
  EXPECT_EQ(ScreenPixel(10, 400), 7);
  EXPECT_EQ(ScreenPixel(639, 479), 7);
  // A second on-foot call reports nothing new. The chase camera brings the panels back.
  EXPECT_EQ(cockpit.ShowPanelsForCamera(CMODE_PERSON, screen), kPanelsUnchanged);
  EXPECT_EQ(cockpit.ShowPanelsForCamera(kCameraChase, screen), kPanelsShownAgain);
  EXPECT_EQ(cockpit.FullView(), underPanels);
  EXPECT_EQ(cockpit.SmallView(), (platform::Rect{0, 0, 320, 176}));
  // With the panel display switched off, even the chase camera hides the panels.
  app->ExecuteCommand(kCommandPanelDisplay);
  EXPECT_EQ(cockpit.ShowPanelsForCamera(kCameraChase, screen), kPanelsHidden);
  EXPECT_EQ(cockpit.FullView(), wholeScreen);
}

// On foot the 3D view is drawn over the whole screen, its rows below 352 too, and shrinks
// back above the panels once the player is aboard again.
TEST_F(GameAppFlightTest, OnFootTheViewTakesTheWholeScreen) {
  Prepare();
  app->Settings().mOptionWords[3] = 2;  // full size
  EnterFlight();
  ASSERT_EQ(gCameraMode, CMODE_PERSON);
  for (int32_t i = 0; i < 4; ++i) Frame();
  ASSERT_FALSE(app->Flight().mCockpitScreen.mPanelsShown);
  app->Display().mpScreenBuffer->ClearSurfaces(kCockpitBackground);
  Frame();
  const std::vector<uint8_t> screen = Screen();
  size_t background = 0;
  // Counts background-coloured pixels from row 352 down. Fewer than 1% may remain.
  for (size_t i = 352 * 640; i < screen.size(); ++i) background += screen[i] == kCockpitBackground;
  EXPECT_LT(background, screen.size() / 100) << "the rows below the panels' line are the view's";
  EXPECT_TRUE(MatchesGoldenImage(*app->Display().mpScreenBuffer, GamePalette(), "flight_on_foot_whole_screen"));
}

// Compass over dashboard along the bottom, the radar panel at the right and the drawer,
// closed, in the corner; one equipment panel for each piece of equipment owned, stacked
// down from the top right corner.
TEST_F(GameAppFlightTest, TheCockpitPanelsStandInTheirPlaces) {
  Prepare();
  GameRecord record = GetGameRecord();
  // Two pieces of equipment give two equipment panels after the four fixed ones: six in all.
  record.equipment = kEquipmentBucket | kEquipmentTeargas;
  SetGameRecord(record);
  EnterFlight();
  const std::vector<GraphicWindow*>& panels = app->Flight().mCockpitScreen.mPanels;
  ASSERT_EQ(panels.size(), 6u);
  ASSERT_NE(dynamic_cast<CompassWindow*>(panels[0]), nullptr);
  ASSERT_NE(dynamic_cast<MapButtonPanel*>(panels[1]), nullptr);
  ASSERT_NE(dynamic_cast<DashboardWindow*>(panels[2]), nullptr);
  ASSERT_NE(dynamic_cast<PassengerSeatWindow*>(panels[3]), nullptr);
  ASSERT_NE(dynamic_cast<EquipmentPanelWindow*>(panels[4]), nullptr);
  ASSERT_NE(dynamic_cast<EquipmentPanelWindow*>(panels[5]), nullptr);
  // The equipment panels are each 54 tall and stacked from the top: the first at 0, the second at
  // 54. Their ids are 0 and 3.
  EXPECT_EQ(panels[0]->mRect, (Rect{0, 355, 456, 398}));
  EXPECT_EQ(panels[1]->mRect, (Rect{455, 290, 640, 438}));
  EXPECT_EQ(panels[2]->mRect, (Rect{0, 398, 456, 480}));
  EXPECT_EQ(panels[3]->mRect, (Rect{454, 437, 640, 480}));
  EXPECT_EQ(panels[4]->mRect, (Rect{520, 0, 640, 54}));
  EXPECT_EQ(panels[4]->mId, 0);
  EXPECT_EQ(panels[5]->mRect, (Rect{520, 54, 640, 108}));
  EXPECT_EQ(panels[5]->mId, 3);
  EXPECT_EQ(static_cast<CompassWindow*>(panels[0])->mpRadio, &gRadio);
  Frame();
  // After one frame, the dashboard's area near the bottom left is drawn over the cockpit
  // background.
  EXPECT_NE(ScreenPixel(10, 470), kCockpitBackground);
}

// The equipment display hides the equipment panels alone, and keeps them hidden when the
// other panels come back after a walk.
TEST_F(GameAppFlightTest, TheEquipmentDisplayShowsOrHidesTheEquipmentPanels) {
  Prepare();
  GameRecord record = GetGameRecord();
  record.equipment = kEquipmentBucket | kEquipmentTeargas;
  SetGameRecord(record);
  EnterFlight();
  CockpitScreen& cockpit = app->Flight().mCockpitScreen;
  // Lists the panels' visibility in their order, so the last two entries are the equipment panels.
  const auto shown = [&] {
    std::vector<int32_t> visible;
    for (GraphicWindow* panel : cockpit.mPanels) visible.push_back(panel->mVisible);
    return visible;
  };
  // The first command hides only the equipment panels. A walk and a return show the others again
  // and leave these two hidden. The second command shows them.
  app->ExecuteCommand(kCommandEquipmentDisplay);
  EXPECT_EQ(shown(), (std::vector<int32_t>{1, 1, 1, 1, 0, 0}));
  cockpit.ShowPanelsForCamera(CMODE_PERSON, app->Display().mpScreenBuffer);
  cockpit.ShowPanelsForCamera(kCameraCockpit, app->Display().mpScreenBuffer);
  EXPECT_EQ(shown(), (std::vector<int32_t>{1, 1, 1, 1, 0, 0}));
  app->ExecuteCommand(kCommandEquipmentDisplay);
  EXPECT_EQ(shown(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
}

// An equipment button holds its command in the flight screen's map by bit 0x20: the
// bucket's "Raise bucket".
TEST_F(GameAppFlightTest, EquipmentButtonsHoldTheirCommandInTheFlightMap) {
  Prepare();
  GameRecord record = GetGameRecord();
  record.equipment = kEquipmentBucket;
  SetGameRecord(record);
  EnterFlight();
  // (630, 16) lies in the first equipment panel, which spans x 520 to 640 and y 0 to 54. The
  // button's state is released by a mouse up anywhere.
  app->OnMouseDown(520 + 110, 16, 1);
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.GetState(kCommandRaiseBucket), 0x20);
  app->OnMouseUp(100, 200, 1);
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.GetState(kCommandRaiseBucket), 0);
}

// The dashboard's top arrow holds "Spotlight Up" in the flight screen's map by bit 0x20.
TEST_F(GameAppFlightTest, TheSpotlightArrowsHoldTheirCommandInTheFlightMap) {
  Prepare();
  EnterFlight();
  // (240, 410) lies in the dashboard, which spans y 398 to 480.
  app->OnMouseDown(240, 398 + 12, 1);
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.GetState(kCommandSpotlightUp), 0x20);
  // The held arrow counts as an active command.
  EXPECT_NE(IsCommandActive(kCommandSpotlightUp), 0);
  app->OnMouseUp(240, 398 + 12, 1);
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.GetState(kCommandSpotlightUp), 0);
}

// Start-up hands the message lines to the event log; each drawn flight frame draws them over
// the view and lets the oldest go after five seconds.
TEST_F(GameAppFlightTest, NoticesShowOverTheViewAndLeave) {
  Prepare();
  EnterFlight();
  // Passing true also puts the entry on the message lines. Clearing the log afterwards leaves the
  // line in place.
  LogEvent(MakeEventLogEntry(kEventLogCity, "Medevac!"), true);
  TheEventLog().Clear();
  ASSERT_EQ(gMessageLines.Used(), 1);
  // White, 255, anywhere in x 20 to 119 and y 20 to 39 shows that the notice was drawn.
  const auto whiteInNotice = [this] {
    for (int32_t y = 20; y < 40; ++y) {
      for (int32_t x = 20; x < 120; ++x) {
        if (ScreenPixel(x, y) == 255) return true;
      }
    }
    return false;
  };
  Frame();
  EXPECT_TRUE(whiteInNotice());
  // 5001 ms is just past five seconds, enough for the only line to go.
  Frame(5001);
  EXPECT_EQ(gMessageLines.Used(), 0);
  EXPECT_FALSE(whiteInNotice());
}

TEST_F(GameAppFlightTest, TheCrossHairShowsInTheCockpitAndHighRearCamerasOnly) {
  Prepare();
  // The layout is set without entering flight, so the marker's position comes from a 640 by 480
  // screen.
  app->Flight().mCockpitScreen.SetLayout(640, 480);
  const int32_t cameras[][2] = {{kCameraChase, 0}, {kCameraCockpit, 1}, {kCameraHighRear, 1}, {CMODE_PERSON, 0}};
  for (const auto& camera : cameras) {
    gCameraMode = camera[0];
    app->Display().mpScreenBuffer->ClearSurfaces(7);
    app->DrawCenterMarker(app->Display().mpScreenBuffer);
    // The marker draws in colour 0 for the cockpit and high-rear cameras. For the others the fill
    // of 7 stays.
    const uint8_t marked = camera[1] ? 0 : 7;
    // The view's centre is (320, 176): bars over rows 163-190 and columns 307-334.
    EXPECT_EQ(ScreenPixel(320, 163), marked) << camera[0];
    EXPECT_EQ(ScreenPixel(321, 190), marked) << camera[0];
    EXPECT_EQ(ScreenPixel(307, 176), marked) << camera[0];
    EXPECT_EQ(ScreenPixel(334, 177), marked) << camera[0];
    EXPECT_EQ(ScreenPixel(320, 162), 7) << camera[0];
    EXPECT_EQ(ScreenPixel(322, 170), 7) << camera[0];
    EXPECT_EQ(ScreenPixel(335, 176), 7) << camera[0];
    EXPECT_EQ(ScreenPixel(310, 178), 7) << camera[0];
  }
}

TEST_F(GameAppFlightTest, TheOverlayWritesItsRowsOnly) {
  Prepare();
  // Statistics are switched on before the overlay is drawn.
  app->ExecuteCommand(kCommandStatistics);
  const auto rowsWritten = [this] {
    int32_t last = -1;
    for (int32_t y = 0; y < 48; ++y) {
      if (ScreenPixel(0, y) != 7) last = y;
    }
    return last + 1;
  };
  // Outside flight the overlay writes one 12-row line. In flight it writes two, down to row 24.
  app->Modes().mModeStack = {kModeStartup, kModeMainMenu};
  app->Display().mpScreenBuffer->ClearSurfaces(7);
  app->DrawStatisticsOverlay();
  EXPECT_EQ(rowsWritten(), 12);
  app->Modes().mModeStack.push_back(kModeFlight);
  app->Flight().mCockpitScreen.SetLayout(640, 480);
  app->Display().mpScreenBuffer->ClearSurfaces(7);
  app->DrawStatisticsOverlay();
  EXPECT_EQ(rowsWritten(), 24);
  // Each line keeps to its own row of 12.
  bool textInRow[2] = {false, false};
  for (int32_t y = 0; y < 24; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      // A pixel other than 255 in a 12-row band marks that band as drawn on.
      if (ScreenPixel(x, y) != 255) textInRow[y / 12] = true;
    }
  }
  EXPECT_TRUE(textInRow[0]);
  EXPECT_TRUE(textInRow[1]);
  app->Modes().mModeStack = {kModeStartup};
}

// Large counters in every field: each row stays whole within the 640 pixels, and the objects'
// polygons are counted apart from the ground's, never as a negative difference.
TEST_F(GameAppFlightTest, TheOverlayKeepsWithinTheScreenAndCountsNothingNegative) {
  Prepare();
  app->Modes().mModeStack = {kModeStartup, kModeFlight};
  app->Flight().mCockpitScreen.SetLayout(640, 480);
  app->Display().mFrameRate = 12345.5f;
  // Ground 500000000 and objects 900000000 make a total of 1400000000. This still fits an int32,
  // whose maximum is 2147483647.
  gDrawSettings.counters = {500000000, 900000000, 999999999};
  std::vector<TextDrawing> drawn;
  // Each text drawn while the watch is set is recorded. The watch is removed at once, so later
  // tests draw unwatched.
  SetTextDrawWatch([&drawn](const TextDrawing& drawing) { drawn.push_back(drawing); });
  app->DrawStatisticsOverlay();
  SetTextDrawWatch({});
  gDrawSettings.counters = {};
  ASSERT_FALSE(drawn.empty());
  std::string all;
  for (const TextDrawing& drawing : drawn) {
    // An empty TextOverflow means the text fit within the screen.
    EXPECT_EQ(TextOverflow(drawing), "") << drawing.text;
    all += drawing.text + " ";
  }
  EXPECT_NE(all.find("C=1400000000,"), std::string::npos) << all;
  EXPECT_NE(all.find("DrGr=500000000 DrObj=900000000"), std::string::npos) << all;
  EXPECT_EQ(all.find("=-"), std::string::npos) << all;
  app->Modes().mModeStack = {kModeStartup};
}

TEST_F(GameAppFlightTest, TheDisplayCommandsSwitchTheirSettings) {
  Prepare();
  struct Case {
    int32_t command;
    std::function<int32_t()> value;
    std::vector<int32_t> values;
  };
  // Each sequence is what repeated commands give from the starting state. Resolution starts at 1
  // and goes 2, 0, 1, 2. Statistics start off.
  const Case cases[] = {
      {kCommandDisplayResolution, [this] { return app->Settings().mOptionWords[3]; }, {2, 0, 1, 2}},
      {kCommandPanelDisplay, [this] { return app->Flight().mCockpitScreen.mPanelDisplay; }, {0, 1}},
      {kCommandSkyDisplay, [this] { return app->Settings().mOptionWords[2]; }, {0, 1}},
      {kCommandEquipmentDisplay, [this] { return app->Flight().mCockpitScreen.mEquipmentDisplay; }, {0, 1}},
      {kCommandStatistics, [this] { return app->Display().mStatisticsOn; }, {1, 0}},
  };
  for (const Case& c : cases) {
    for (int32_t expected : c.values) {
      app->ExecuteCommand(c.command);
      EXPECT_EQ(c.value(), expected) << c.command;
    }
  }
}

TEST_F(GameAppFlightTest, TwoDisplaySwitchesInFlightGiveTheSameFrame) {
  Prepare();
  EnterFlight();
  // Half size, so the frame is rendered reduced before and after the switches.
  app->Settings().mOptionWords[3] = 0;  // half size
  const std::vector<uint8_t> before = PausedCockpitFrame();
  app->ExecuteCommand(kCommandToggleFullScreen);
  app->ExecuteCommand(kCommandToggleFullScreen);
  EXPECT_EQ(app->Display().mWindowed, 1);
  ASSERT_NE(app->Flight().mCockpitScreen.RenderBuffer(), nullptr);
  // Sixteen paused frames again, so the compared frame is drawn under the same pause as before.
  for (int i = 0; i < 16; ++i) Frame();
  app->Flight().mPauseCount = 0;
  EXPECT_EQ(app->Display().mRenderMode, kViewModeReduced);
  EXPECT_TRUE(Screen() == before);
}

// Where two frames differ: how many pixels and the first of them.
std::string FrameDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual, int32_t width) {
  // Frames of different sizes are reported without comparing them.
  if (expected.size() != actual.size()) return "frames of different sizes";
  size_t count = 0, first = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    if (expected[i] == actual[i]) continue;
    // The first differing index is recorded once. With width 640, index 1283 is reported as (3,
    // 2).
    if (count++ == 0) first = i;
  }
  // An empty string means the frames are equal.
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, the first at (" + std::to_string(first % static_cast<size_t>(width)) +
         ", " + std::to_string(first / static_cast<size_t>(width)) + ")";
}

// A window the player closes over the flight view is gone from the next frames: they equal
// the frame drawn before it opened. Paused, the world stands still; the windows are opened
// as their commands do, which a paused game would refuse.
TEST_F(GameAppFlightTest, AWindowClosedOverTheViewLeavesNothingBehind) {
  struct Case {
    const char* name;
    std::function<void()> open;
    uint32_t closingKey;  // the cheat box's field takes Escape: Enter gives its (empty) phrase
  };
  const Case cases[] = {
      {"the shortcut list", [this] { app->OpenKeyboardList(); }, platform::VK_ESCAPE},
      {"the game-settings menu", [this] { app->OpenPlayMenu(); }, platform::VK_ESCAPE},
      {"the quit prompt", [this] { app->ShowQuitPrompt(); }, platform::VK_ESCAPE},
      {"the cheat box", [this] { app->ShowTextEntryBox(); }, platform::VK_RETURN},
  };
  Prepare();
  EnterFlight();
  const std::vector<uint8_t> before = PausedCockpitFrame();
  const int32_t width = app->Display().mpScreenBuffer->mWidth;
  for (const Case& c : cases) {
    // The number of root children before the window opens; after closing, the same number must
    // remain.
    const size_t windows = app->Windows().mpRootWindow->mChildren.size();
    c.open();
    for (int i = 0; i < 16; ++i) Frame();
    // While the window is open, the frame must differ from the one before.
    EXPECT_FALSE(FrameDifference(before, Screen(), width).empty()) << c.name << " does not show";
    app->OnKeyDown(c.closingKey, 0);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_EQ(app->Windows().mpRootWindow->mChildren.size(), windows) << c.name << " stays open";
    // Closing each window leaves only the test's own pause.
    EXPECT_EQ(app->Flight().mPauseCount, 1) << c.name;
    const std::string left = FrameDifference(before, Screen(), width);
    EXPECT_TRUE(left.empty()) << c.name << " left something behind: " << left;
  }
}

TEST_F(GameAppFlightTest, LeavingEveryScreenLeavesNoWindowAndNoSurface) {
  // Zero means flight alone, then the hangar over flight, then the catalog over the hangar.
  for (int32_t above : {int32_t{0}, int32_t{kModeHangar}, int32_t{kModeCatalog}}) {
    Prepare();
    EnterFlight();
    if (above) {
      app->EnterMode(kModeHangar);
      if (above == kModeCatalog) app->EnterMode(kModeCatalog);
    }
    // A stray window must be taken down along with the screens.
    new GraphicWindow({0, 0, 10, 10}, 77, app->Windows().mpRootWindow, nullptr, 1);
    app->EnterMode(kModeQuit);
    // A frame in quit mode takes everything down to startup plus quit, and releases the render
    // buffer.
    app->RunFrame();
    EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeQuit})) << above;
    EXPECT_TRUE(app->Windows().mpRootWindow->mChildren.empty()) << above;
    EXPECT_EQ(app->Flight().mCockpitScreen.RenderBuffer(), nullptr) << above;
    app->FinishGame();
    // After FinishGame, no window is still valid and no surface memory is held.
    EXPECT_TRUE(GraphicWindow::listValidWindows.empty()) << above;
    EXPECT_EQ(gSurfaceMemory, 0) << above;
    // The game and the message queue are reset, so the next round's Prepare starts fresh.
    app.reset();
    ClearMessageQueue();
  }
}

TEST_F(GameAppFlightTest, AfterAHalfSizeFlightNoFrameIsLeftForTheScreenshot) {
  Prepare();
  EnterFlight();
  app->Settings().mOptionWords[3] = 0;
  Frame();
  // A flight frame at half size leaves the frame buffer in reduced mode and set.
  EXPECT_EQ(gViewFrameBuffer.displayMode, kViewModeReduced);
  EXPECT_NE(GetFrameBuffer(), nullptr);
  app->LeaveMode(kModeFlight);
  app->EnterMode(kModeMainMenu);
  // Entering the main menu clears the frame buffer, so the screenshot afterwards has nothing to
  // save and writes no file.
  EXPECT_EQ(GetFrameBuffer(), nullptr);
  app->ExecuteCommand(kCommandScreenshot);
  EXPECT_FALSE(std::filesystem::exists(files.folder.System("xdg/halvorine/screen00.pcx")));
}

TEST_F(GameAppFlightTest, ThePaletteOfTheTopModeIsReloaded) {
  Prepare();
  EnterFlight();
  // The palette pointer is nulled so the reload can be seen setting it again.
  gGamePalette.mpEntries = nullptr;
  app->ReloadScreenPalette();
  EXPECT_EQ(gGamePalette.mpEntries, app->Flight().mCockpitScreen.Colours().data());
  // With the intro on top, the reload leaves the game palette untouched.
  app->Modes().mModeStack.push_back(kModeIntro);
  gGamePalette.mpEntries = nullptr;
  app->ReloadScreenPalette();
  EXPECT_EQ(gGamePalette.mpEntries, nullptr);
  app->Modes().mModeStack.pop_back();
}

TEST_F(GameAppFlightTest, TheHangarRestsUnderTheScreensOpenedAboveIt) {
  Prepare();
  HangarScreen& hangar = app->Modes().mHangarScreen;
  // Two suspends need two resumes. After the first, the screen keeps its fill of 7. The second
  // redraws the hangar, where (5, 5) reads 0.
  hangar.Suspend();
  hangar.Suspend();
  EXPECT_EQ(hangar.SuspendCount(), 2);
  app->Display().mpScreenBuffer->ClearSurfaces(7);
  hangar.Resume(app->Display().mpScreenBuffer);
  EXPECT_EQ(ScreenPixel(5, 5), 7);
  hangar.Resume(app->Display().mpScreenBuffer);
  EXPECT_EQ(hangar.SuspendCount(), 0);
  EXPECT_EQ(ScreenPixel(5, 5), 0);
}

// The camera stands in for the camera of the flight (still to come): over the city's start
// site, its height above the ground, turned by the heading and looking down by the pitch
// (degrees).
void PlaceCameraOverStart(int32_t height, int32_t heading, int32_t pitch) {
  const TileSite start = gCitySites.start;
  // Tile coordinates are turned into world units of 64 per tile, centred on the tile, with the
  // map's middle at 8192. The z axis runs opposite to the tile row. For example, tile x 128 gives
  // 32 times kFixedOne.
  Vec3 position{(start.x * 64 - 8192 + 32) * kFixedOne, 0, (8192 - start.y * 64 - 32) * kFixedOne};
  // The height is measured from the ground under the start site.
  position.y = GroundHeight(position.x, position.z) + height * kFixedOne;
  Matrix matrix;
  MatrixIdentity(matrix);
  // The rotations take the angle times ten in fixed point.
  MatrixRotateY(heading * 10 * kFixedOne, matrix);
  MatrixRotateX(pitch * 10 * kFixedOne, matrix);
  Vec3 moved;
  // The negated position, rotated, becomes the matrix's translation in elements 3, 7 and 11.
  TransformVertex({-position.x, -position.y, -position.z}, moved, matrix);
  matrix[3] = moved.x;
  matrix[7] = moved.y;
  matrix[11] = moved.z;
  SetCamera(position, matrix);
  // The viewer's cell is set to match, so the world draws around this spot.
  ViewerCell = {CellXOfPoint(position.x), CellYOfPoint(position.z)};
}

// The first frame of a flight over the generated city, in the cockpit camera: the view with
// the sky above the city, the cross-hair at its centre and the cockpit's background below.
TEST_F(GameAppFlightTest, TheFirstFlightFrameOverTheGeneratedCity) {
  Prepare();
  app->Settings().mOptionWords[3] = 2;  // full size
  EnterFlight();
  gCameraMode = kCameraCockpit;
  // Camera 120 units above the start, heading 30 and looking down 8.
  PlaceCameraOverStart(120, 30, 8);
  Frame();
  EXPECT_EQ(app->Display().mRenderMode, kViewModeFullSize);
  EXPECT_TRUE(MatchesGoldenImage(*app->Display().mpScreenBuffer, GamePalette(), "flight_first_frame"));
}

}  // namespace

namespace {

TEST_F(GameAppFlightTest, F10ListsTheFlightKeysPausedUntilOk) {
  Prepare();
  EnterFlight();
  app->ExecuteCommand(kCommandShowKeyboardList);
  // The second command opens no second listing and adds no pause.
  app->ExecuteCommand(kCommandShowKeyboardList);  // one listing at a time
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  auto* listing =
      dynamic_cast<KeyboardListWindow*>(app->Windows().mpRootWindow->FindChild(KeyboardListWindow::kWindowId));
  ASSERT_NE(listing, nullptr);
  std::set<int32_t> commands;
  // Distinct listed commands in the flight bindings. The listing's command column has one row for
  // each.
  for (const KeyBinding& binding : app->Flight().mCockpitScreen.mCommandMap.Bindings())
    if (binding.command >= kFirstListedCommand && binding.command <= kLastListedCommand) commands.insert(binding.command);
  EXPECT_EQ(listing->CommandColumn()->GetCount(), static_cast<int32_t>(commands.size()));
  // A change on control 1 closes the listing and releases its pause.
  listing->DoCommand(listing->FindChild(1), 1, kControlChanged, 0);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_FALSE(GraphicWindow::IsValidWindow(listing));
}

}  // namespace

namespace {

TEST_F(GameAppFlightTest, CitySettingsOkStoresTheValuesAndCancelChangesNothing) {
  Prepare();
  EnterFlight();
  CityRecord before = GetCityRecord();
  // Difficulty 7 and the day flag are set first, so the cancel can be seen keeping them.
  before.difficulty = 7;
  before.dayFlag = 1;
  SetCityRecord(before);
  // 1002 goes first and must change nothing: difficulty stays 7 and no preferences are stored.
  // 1001 then stores the values.
  for (const int32_t report : {1002, 1001}) {
    app->OpenCitySettings();
    EXPECT_EQ(app->Flight().mPauseCount, 1);
    auto* window =
        dynamic_cast<CitySettingsWindow*>(app->Windows().mpRootWindow->FindChild(CitySettingsWindow::kWindowId));
    ASSERT_NE(window, nullptr);
    // The window's first value is 7 and every weight is 0.
    const CitySettingsWindow::Values zeroWeights{7, 0, 0, 0, 0, 0, 0, 0};
    window->SetValues(zeroWeights.data());
    app->DoCommand(window, CitySettingsWindow::kWindowId, report, 0);
    EXPECT_EQ(app->Flight().mPauseCount, 0);
    EXPECT_EQ(app->Windows().mpRootWindow->FindChild(CitySettingsWindow::kWindowId), nullptr);
    if (report == 1002) {
      EXPECT_EQ(GetCityRecord().difficulty, 7);
      EXPECT_EQ(app->Settings().mPrefs.GetSize(kUserCityPrefsId), 0u);
    }
  }
  const CityRecord& after = GetCityRecord();
  // After 1001 the record holds difficulty 3, zero weights and the earlier day flag, and the
  // preferences hold exactly one record with the same.
  EXPECT_EQ(after.difficulty, 3);
  EXPECT_EQ(after.weights, (std::array<int32_t, 7>{}));
  EXPECT_EQ(after.dayFlag, 1);
  ASSERT_EQ(app->Settings().mPrefs.GetSize(kUserCityPrefsId), kCityRecordBytes);
  const CityRecord stored =
      ReadCityRecord(static_cast<const uint8_t*>(app->Settings().mPrefs.GetData(kUserCityPrefsId)));
  EXPECT_EQ(stored.difficulty, 3);
  EXPECT_EQ(stored.dayFlag, 1);
}

}  // namespace

namespace {

TEST_F(GameAppFlightTest, SoundOptionsOkAppliesTheVolumesAndStopsTheRadioAtTheBottom) {
  Prepare();
  EnterFlight();
  // The volume starts at 8000 with the radio playing.
  app->SetEffectVolume(8000);
  gRadio.SetPlaying(1);
  app->OpenSoundOptions();
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  auto* window =
      dynamic_cast<SoundOptionsWindow*>(app->Windows().mpRootWindow->FindChild(SoundOptionsWindow::kWindowId));
  ASSERT_NE(window, nullptr);
  // Slider 11 at 599. After 1001 the stored volume is 7999, and the radio is disabled and stopped.
  dynamic_cast<SliderWindow&>(*window->FindChild(11)).SetValue(599);
  app->DoCommand(window, SoundOptionsWindow::kWindowId, 1001, 0);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(app->Windows().mpRootWindow->FindChild(SoundOptionsWindow::kWindowId), nullptr);
  EXPECT_EQ(app->StoredEffectVolume(), 7999);
  RadioState radio;
  gRadio.GetState(radio);
  EXPECT_EQ(radio.enabled, 0);
  EXPECT_EQ(gRadio.mPlaying, 0);
}

// Outside flight, opening the options adds no pause, and 1002 keeps the volume at 6000.
TEST_F(GameAppFlightTest, SoundOptionsOutsideFlightLeaveThePauseCountAlone) {
  Prepare();
  app->EnterMode(kModeMainMenu);
  app->SetEffectVolume(6000);
  app->OpenSoundOptions();
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  auto* window =
      dynamic_cast<SoundOptionsWindow*>(app->Windows().mpRootWindow->FindChild(SoundOptionsWindow::kWindowId));
  ASSERT_NE(window, nullptr);
  app->DoCommand(window, SoundOptionsWindow::kWindowId, 1002, 0);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(app->StoredEffectVolume(), 6000);
}

}  // namespace

namespace {

TEST_F(GameAppFlightTest, GraphicsOptionsOkAppliesTheWordsTexturesAndViewDepth) {
  Prepare();
  EnterFlight();
  // All four words are set to 1, so the values the window applies can be told from the starting
  // ones.
  app->Settings().mOptionWords = {1, 1, 1, 1};
  app->OpenGraphicsOptions();
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  auto* window =
      dynamic_cast<GraphicsOptionsWindow*>(app->Windows().mpRootWindow->FindChild(GraphicsOptionsWindow::kWindowId));
  ASSERT_NE(window, nullptr);
  GraphicsSettings shown;
  window->GetSettings(shown);
  // The window shows the fog closeness as the percentage of the current view grid size.
  EXPECT_EQ(shown.fogCloseness, ViewGridSizeToPercent(GetViewGridSize()));
  // After 1001 the words are 0, 1, 0, 2, object textures are off, terrain textures on, and the
  // grid is at 0 percent.
  window->SetSettings({0, 1, 0, 2, 0});
  app->DoCommand(window, GraphicsOptionsWindow::kWindowId, 1001, 0);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(app->Settings().mOptionWords, (std::array<int32_t, 4>{0, 1, 0, 2}));
  EXPECT_EQ(gDrawSettings.objectTextures, 0);
  EXPECT_EQ(gDrawSettings.terrainTextures, 1);
  EXPECT_EQ(ViewGridSizeToPercent(GetViewGridSize()), 0);
  // Cancel changes nothing.
  app->OpenGraphicsOptions();
  window =
      dynamic_cast<GraphicsOptionsWindow*>(app->Windows().mpRootWindow->FindChild(GraphicsOptionsWindow::kWindowId));
  ASSERT_NE(window, nullptr);
  // 1002 leaves the words as the earlier OK set them.
  window->SetSettings({1, 0, 1, 0, 100});
  app->DoCommand(window, GraphicsOptionsWindow::kWindowId, 1002, 0);
  EXPECT_EQ(app->Settings().mOptionWords, (std::array<int32_t, 4>{0, 1, 0, 2}));
  EXPECT_EQ(app->Flight().mPauseCount, 0);
}

}  // namespace

namespace {

TEST_F(GameAppFlightTest, ADamagedSavedWorldLeadsBackToTheMenuWithTheGameThereWas) {
  Prepare();
  // The game before the open uses city before.mv2 and has one log entry, so the rollback can be
  // checked against them.
  ResetGameState();
  SetCityPath("before.mv2");
  TheEventLog().Clear();
  TheEventLog().Add(MakeEventLogEntry(kEventLogText, "before the open"));
  // A loaded saved game whose log chunk is damaged: its world is still pending.
  const std::string path = files.folder.Game("damaged.hvu");
  {
    // A saved user game whose only chunk is a three-byte CLOG.
    RecordFile file(path.c_str());
    ASSERT_TRUE(file.OpenForWrite(kSavedGameCreator, kSavedUserGameType, kSavedGameTypeVersion));
    file.WriteChunk(FourCC("CLOG"), "bad", 3);
    ASSERT_TRUE(file.Close());
  }
  // The snapshot taken before the open, the open file and its path together make the saved world
  // pending.
  app->Flight().mSavedWorld.before = TakeGameStateSnapshot();
  app->Flight().mSavedWorld.file = std::make_unique<RecordFile>(path.c_str());
  ASSERT_TRUE(app->Flight().mSavedWorld.file->OpenForRead());
  app->Flight().mSavedWorld.path = path;
  // The user game is started and the city path changed, as opening the saved game does, before
  // flight reads the file.
  StartUserGame();
  SetCityPath("opened.mv2");
  EnterFlight();
  EXPECT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightFailedToStart);
  // The failure marks the city to be left, clears the pending world, and puts back the game mode,
  // city path and log from the snapshot.
  EXPECT_EQ(app->Windows().mLeaveCity, 1);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{2009});
  EXPECT_EQ(BoxText(2009), "File Error: Saved game data is bad.");
  EXPECT_FALSE(app->Flight().mSavedWorld.IsPending());
  EXPECT_EQ(GetGameMode(), kGameModeNone);
  EXPECT_EQ(GetCityPath(), "before.mv2");
  ASSERT_EQ(TheEventLog().Entries().size(), 1u);
  EXPECT_STREQ(TheEventLog().Entries()[0].text.data(), "before the open");
  // Answer 1 to box 2009 reaches the main menu and clears the leave-city mark.
  app->OnWindowCommand(nullptr, 2009, 1, 0);
  EXPECT_EQ(app->CurrentMode(), kModeMainMenu);
  EXPECT_EQ(app->Windows().mLeaveCity, 0);
  // The log and game state are globals, so they are reset for the next test.
  TheEventLog().Clear();
  ResetGameState();
}

}  // namespace

namespace {

TEST_F(GameAppFlightTest, GraphicsFromTheGameSettingsMenuGivesTheMenuTheKeysBackAfterOk) {
  Prepare();
  EnterFlight();
  app->OpenPlayMenu();
  GraphicWindow* menu = app->Windows().mpRootWindow->FindChild(kPlayMenuWindowId);
  ASSERT_NE(menu, nullptr);
  // Choice 1 of the game-settings menu opens the graphics options, adding a second pause to the
  // menu's.
  EXPECT_EQ(app->DoGameSettingsChoice(1), 1);
  EXPECT_EQ(app->Flight().mPauseCount, 2);
  GraphicWindow* graphics = app->Windows().mpRootWindow->FindChild(GraphicsOptionsWindow::kWindowId);
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(GraphicWindow::listModalWindows.front(), graphics);
  // After OK, the menu takes back the front of both the modal and the input lists, and its pause
  // remains.
  app->DoCommand(graphics, GraphicsOptionsWindow::kWindowId, 1001, 0);
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  EXPECT_EQ(GraphicWindow::listModalWindows.front(), menu);
  EXPECT_EQ(GraphicWindow::listInputWindows.front(), menu);
}

}  // namespace

namespace {

TEST_F(GameAppFlightTest, ThePlayerStartsOnFootBesideTheHelicopterAndWalksByTheForwardCommand) {
  Prepare();
  EnterFlight();
  // One frame starts the people, and with them the player's person.
  Frame();
  ASSERT_NE(TheAvatar(), nullptr) << "the people started with the world";
  YAvatar& avatar = *TheAvatar();
  EXPECT_EQ(gCameraMode, CMODE_PERSON);
  EXPECT_TRUE(avatar.IsAwake());
  EXPECT_EQ(avatar.Attr(kAttrVisible), 1);
  const Vec3 start = avatar.object.position;
  // The command is held on the flight map directly, with no key involved.
  app->Flight().mCockpitScreen.mCommandMap.Hold(kCommandMoveForward);  // "Move forward"
  for (int32_t i = 0; i < 20; ++i) Frame();
  app->Flight().mCockpitScreen.mCommandMap.Release(kCommandMoveForward);
  EXPECT_NE(avatar.object.position, start) << "it walked";
  EXPECT_GT(gPeopleClock.ticks, 5u) << "the people's trees ran";
  EXPECT_NE(avatar.body, nullptr);
  EXPECT_NE(avatar.animation, nullptr);
  EXPECT_GE(avatar.face, 0);
}

// The player's person put beside the helicopter on the start pad, which it boards as the
// game boards (it rides it where it stands) in the next frame.
void BoardTheStartHelicopter(FlightApp& app, ManualClock& clock) {
  ASSERT_NE(TheAvatar(), nullptr);
  ASSERT_NE(gCurrentHeli, nullptr);
  ASSERT_NE(HeliBody(*gCurrentHeli), nullptr);
  const Vec3 pad = HeliBody(*gCurrentHeli)->position;
  // The person appears one unit beside the helicopter on the pad. The next frame boards it and
  // hides the person.
  TheAvatar()->Appear({pad.x + kFixedOne, pad.y, pad.z}, 0);
  clock.systemMs += kWorldStepMs;
  app.RunFrame();
  ASSERT_EQ(TheAvatar()->Attr(kAttrVisible), 0) << "it boarded";
}

// Boarded and climbed: the rider goes up with it and the climb costs nothing.
TEST_F(GameAppFlightTest, ABoardedHelicopterClimbsUnharmedWithItsRider) {
  Prepare();
  EnterFlight();
  Frame();
  ASSERT_NE(gCurrentHeli, nullptr);
  HeliRec& heli = *gCurrentHeli;
  ASSERT_NO_FATAL_FAILURE(BoardTheStartHelicopter(*app, clock));
  ASSERT_EQ(gCurrentHeli, &heli);
  const Vec3 pad = HeliBody(heli)->position;
  // The hit points before the climb, to show that the climb costs none.
  const int32_t hitPoints = heli.hitPoints;
  app->Flight().mCockpitScreen.mCommandMap.Hold(kCommandIncreaseAltitude);  // "Increase altitude"
  // 60 frames with the climb held.
  for (int32_t i = 0; i < 60; ++i) Frame();
  app->Flight().mCockpitScreen.mCommandMap.Release(kCommandIncreaseAltitude);
  EXPECT_GT(HeliBody(heli)->position.y, pad.y) << "it climbed";
  EXPECT_EQ(heli.hitPoints, hitPoints);
  EXPECT_NE(heli.state, kHeliWrecked);
}

// The Trainer 300 in the chase camera as the game draws its frame: standing on the start pad
// once boarded, its rotors at rest (the mast, two blades, the tail rotor), and hovering after
// a climb, its main rotor a blurred disc.
TEST_F(GameAppFlightTest, TheTrainerShowsItsRotorsInTheChaseCamera) {
  Prepare();
  app->Settings().mOptionWords[3] = 2;  // full size
  EnterFlight();
  Frame();
  ASSERT_NO_FATAL_FAILURE(BoardTheStartHelicopter(*app, clock));
  ASSERT_EQ(gCameraMode, kCameraChase);
  for (int32_t i = 0; i < 40; ++i) Frame();  // the camera closes on its place behind
  EXPECT_TRUE(MatchesGoldenImage(*app->Display().mpScreenBuffer, GamePalette(), "trainer-standing-chase"));
  app->Flight().mCockpitScreen.mCommandMap.Hold(kCommandIncreaseAltitude);  // "Increase altitude"
  for (int32_t i = 0; i < 40; ++i) Frame();
  app->Flight().mCockpitScreen.mCommandMap.Release(kCommandIncreaseAltitude);
  for (int32_t i = 0; i < 40; ++i) Frame();
  // After climbing and hovering, the main rotor's blur is shown.
  EXPECT_EQ(gCurrentHeli->rotorBlurShown, 1);
  EXPECT_TRUE(MatchesGoldenImage(*app->Display().mpScreenBuffer, GamePalette(), "trainer-hovering-chase"));
}

// On the silent mixer: the player's walk plays its footsteps on one of its own channels.
TEST_F(GameAppFlightTest, ThePlayersWalkPlaysFootsteps) {
  // The silent mixer is made before Prepare, so the game uses it.
  sound.emplace();
  Prepare();
  EnterFlight();
  Frame();
  ASSERT_NE(TheAvatar(), nullptr);
  YAvatar& avatar = *TheAvatar();
  app->Flight().mCockpitScreen.mCommandMap.Hold(kCommandMoveForward);  // "Move forward"
  for (int32_t i = 0; i < 10; ++i) Frame();
  const int32_t channel = avatar.Attr(kAttrSoundChannel);
  // The person's sound channel is 12 or above, and the footsteps play on the effect at
  // kFirstPersonEffect plus that channel.
  EXPECT_GE(channel, 12) << "one of the player's own channels";
  EXPECT_EQ(avatar.Attr(kAttrSoundCode), kFootsteps);
  EXPECT_EQ(IsSoundEffectPlaying(kFirstPersonEffect + channel), 1) << "its footsteps sound";
  app->Flight().mCockpitScreen.mCommandMap.Release(kCommandMoveForward);
}

// The frame draw reaches the player's person through its point face and the people's face
// routine: the figure stands in the view before the camera, its detail recorded by the draw.
TEST_F(GameAppFlightTest, ThePlayersPersonIsDrawnInTheFlightFrame) {
  Prepare();
  app->Settings().mOptionWords[3] = 2;  // full size
  EnterFlight();
  ASSERT_NE(TheAvatar(), nullptr);
  YAvatar& avatar = *TheAvatar();
  // Its colours and face follow the body drawn at random when the person fell asleep.
  avatar.SetAttr(kAttrColourShift, 0);
  avatar.face = 5;
  avatar.SetAttr(kAttrDetailMask, 0);
  Frame();
  EXPECT_GT(avatar.Attr(kAttrDetailMask), 0) << "only the person's draw sets its detail";
  // The figure and the ground around it.
  ScreenBuffer& screen = *app->Display().mpScreenBuffer;
  ASSERT_NE(screen.Lock(), 0);
  const FrameView frame{screen.mpBits, screen.mWidth, screen.mHeight, screen.mStride};
  // The compared region is x 260 to 380 and y 100 to 240, read while the screen is locked.
  EXPECT_TRUE(MatchesGoldenImage(FrameRegion(frame, {260, 100, 380, 240}), GamePalette(), "flight_on_foot"));
  screen.Unlock();
}

}  // namespace

namespace {

// Model 4 wants 30 hit points at 10 and 50 fuel units at 2; its launcher 6 canisters.
class CheckupTest : public GameAppFlightTest {
protected:
  void SetUp() override {
    GameAppFlightTest::SetUp();
    // A copy of the model table, put back in TearDown so the changed row does not reach other
    // tests.
    models = gHeliModels;
    HeliModel& row = gHeliModels[4];
    row.maxHitPoints = 100;
    row.repairPrice = 10 * kFixedOne;
    row.fuelCapacity = 100 * kFixedOne;
    row.fuelPrice = 2 * kFixedOne;
  }
  void TearDown() override {
    gCurrentHeli = nullptr;
    gHeliModels = models;
    GameAppFlightTest::TearDown();
  }
  // The helicopter has 70 of 100 hit points and 50 of 100 fuel units. Equipment bit 3 is owned and
  // 4 canisters are held. It becomes the current helicopter.
  void WantEverything(HeliRec& heli, int32_t money) {
    heli = HeliRec{};
    heli.model = 4;
    heli.hitPoints = 70;
    heli.fuel = 50 * kFixedOne;
    gCurrentHeli = &heli;
    GameRecord record;
    record.money = money;
    record.equipment = 1u << 3;
    record.teargas = 4;
    SetGameRecord(record);
  }

  std::array<HeliModel, kHeliModelCount> models{};
};

TEST_F(CheckupTest, OkSpendsEachSumOnceAndASecondReportNothing) {
  Prepare();
  HeliRec heli;
  WantEverything(heli, 10000);
  app->OpenCheckupWindow();
  CheckupWindow* window = app->Windows().mpCheckupWindow;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  // The expected spend: 300 for 30 hit points at 10, 60 for fuel rising from 50 to 80 (30 units at
  // 2), and 200 for teargas rising from 4 to the 6 the launcher holds. 560 in all.
  window->Slider(CheckupWindow::kFuelSlider)->SetValue(60);
  window->Slider(CheckupWindow::kTeargasSlider)->SetValue(250);
  EXPECT_EQ(app->OnWindowCommand(window, CheckupWindow::kWindowId, 1001, 0), 1);
  EXPECT_EQ(GetMoney(), 10000 - 300 - 60 - 200);
  EXPECT_EQ(heli.hitPoints, 100);
  EXPECT_EQ(heli.fuel, 80 * kFixedOne);
  EXPECT_EQ(GetTeargas(), 6);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(app->Windows().mpCheckupWindow, nullptr);
  // A second report on the closed window spends nothing more: the money stays at 10000 minus 560.
  app->OnWindowCommand(window, CheckupWindow::kWindowId, 1001, 0);
  EXPECT_EQ(GetMoney(), 10000 - 560);
  EXPECT_EQ(GetTeargas(), 6);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
}

TEST_F(CheckupTest, EscapeAndATotalBeyondTheMoneySpendNothing) {
  Prepare();
  HeliRec heli;
  // With 10000 the window is closed by Escape. With 500, less than the 560 total, OK is refused.
  // Neither spends.
  for (const int32_t money : {10000, 500}) {
    WantEverything(heli, money);
    app->OpenCheckupWindow();
    CheckupWindow* window = app->Windows().mpCheckupWindow;
    ASSERT_NE(window, nullptr);
    if (money == 10000) {
      app->OnKeyDown(VK_ESCAPE, 0);
    } else {
      app->OnWindowCommand(window, CheckupWindow::kWindowId, 1001, 0);
    }
    EXPECT_EQ(GetMoney(), money);
    EXPECT_EQ(heli.hitPoints, 70);
    EXPECT_EQ(GetTeargas(), 4);
    EXPECT_EQ(app->Windows().mpCheckupWindow, nullptr);
    EXPECT_EQ(app->Flight().mPauseCount, 0);
  }
}

TEST_F(CheckupTest, ClosingEveryWindowForgetsTheCheckupAndItsPause) {
  Prepare();
  HeliRec heli;
  WantEverything(heli, 10000);
  app->OpenCheckupWindow();
  ASSERT_NE(app->Windows().mpCheckupWindow, nullptr);
  // Closing every window also forgets the check-up and its pause, with nothing spent.
  app->DestroyScreens();
  EXPECT_EQ(app->Windows().mpCheckupWindow, nullptr);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(GetMoney(), 10000);
}

// F12 takes the panels away and brings them back in flight: that is no return from a walk,
// and the check-up stays shut however much the helicopter wants.
TEST_F(CheckupTest, ThePanelDisplaySwitchedOffAndOnInFlightOpensNoCheckup) {
  Prepare();
  EnterFlight();
  Frame();
  ASSERT_NE(TheAvatar(), nullptr);
  ASSERT_NE(gCurrentHeli, nullptr);
  const Vec3 pad = HeliBody(*gCurrentHeli)->position;
  // The person is put beside the helicopter and boards it within four frames.
  TheAvatar()->Appear({pad.x + kFixedOne, pad.y, pad.z}, 0);
  for (int32_t i = 0; i < 4; ++i) Frame();
  ASSERT_EQ(gCameraMode, kCameraChase) << "aboard";
  ASSERT_TRUE(app->Flight().mCockpitScreen.mPanelsShown);
  ASSERT_EQ(app->Windows().mpCheckupWindow, nullptr) << "a full helicopter wants nothing";
  // Ten hit points lost make the helicopter want a repair.
  gCurrentHeli->hitPoints -= 10;
  for (int32_t press = 0; press < 2; ++press) {
    // Each press switches the panels, and they are shown again only after the second. This is not
    // a return from a walk, so no check-up opens.
    app->ExecuteCommand(kCommandPanelDisplay);
    for (int32_t i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(app->Flight().mCockpitScreen.mPanelsShown, press == 1);
  }
  EXPECT_EQ(app->Windows().mpCheckupWindow, nullptr);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
}

TEST_F(CheckupTest, BackInTheCockpitAfterAWalkTheCheckupOpens) {
  Prepare();
  EnterFlight();
  ASSERT_NE(gCurrentHeli, nullptr);
  // On foot the panels go within four frames, and no check-up opens then.
  gCameraMode = CMODE_PERSON;
  for (int32_t i = 0; i < 4 && app->Flight().mCockpitScreen.mPanelsShown; ++i) Frame();
  ASSERT_FALSE(app->Flight().mCockpitScreen.mPanelsShown);
  EXPECT_EQ(app->Windows().mpCheckupWindow, nullptr);
  gCurrentHeli->hitPoints -= 10;
  // Damaged and back in a flying camera, the check-up opens as a root child and pauses the game.
  gCameraMode = kCameraChase;
  for (int32_t i = 0; i < 4 && !app->Windows().mpCheckupWindow; ++i) Frame();
  ASSERT_NE(app->Windows().mpCheckupWindow, nullptr);
  EXPECT_EQ(app->Windows().mpRootWindow->FindChild(CheckupWindow::kWindowId), app->Windows().mpCheckupWindow);
  EXPECT_EQ(app->Flight().mPauseCount, 1);
}

}  // namespace

namespace {

TEST_F(GameAppFlightTest, TheCatalogTakesItsPagesColoursAndDoneGoesBackToTheHangar) {
  Prepare();
  ASSERT_EQ(app->EnterMode(kModeHangar), 1);
  // The hangar is suspended, as when a screen opens over it, so leaving the catalog must resume it
  // to a count of 0.
  app->Modes().mHangarScreen.Suspend();
  ASSERT_EQ(app->EnterMode(kModeCatalog), 1);
  auto* catalog = dynamic_cast<CatalogWindow*>(app->Windows().mpRootWindow->FindChild(CatalogWindow::kWindowId));
  ASSERT_NE(catalog, nullptr);
  EXPECT_EQ(app->Modes().mCatalogScreen.mpWindow, catalog);
  ASSERT_TRUE(app->Modes().mCatalogScreen.HasPalette());
  // Palette entry 21 packed as red << 16 | green << 8 | blue must equal the catalog's colour 21.
  const platform::Rgb paper = GamePalette()[21];
  EXPECT_EQ(app->Modes().mCatalogScreen.Colours()[21],
            uint32_t{paper.red} << 16 | uint32_t{paper.green} << 8 | paper.blue);
  // The press and release at (548, 280) are expected to go back to the hangar and remove the
  // catalog window.
  app->OnMouseDown(548, 280, 1);
  app->OnMouseUp(548, 280, 1);
  EXPECT_EQ(app->CurrentMode(), kModeHangar);
  EXPECT_EQ(app->Modes().mHangarScreen.SuspendCount(), 0);
  EXPECT_EQ(app->Windows().mpRootWindow->FindChild(CatalogWindow::kWindowId), nullptr);
}

}  // namespace
