// The career's road: the career selection's answer, the chosen city's clip, the jumps from
// city to city, the graduation notice and its timer.
#include "Drovane/files/DataPaths.h"
#include "Drovane/files/DataSetFault.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/video/SmackerBuffer.h"
#include "StringIds.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "game/career/PlayTimer.h"
#include "platform/files/FileHandle.h"
#include "screens/hangar/CareerWindow.h"
#include "screens/menus/MenuWindow.h"
#include "screens/cockpit/MessageLines.h"
#include "shell/modes/CareerVideoRect.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCareer.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "sound/DigitalSound.h"
#include "sound/SoundEffects.h"

namespace {

// Every sound track, and no extra buffer.
constexpr uint32_t kVideoOpenFlags = 0xFE000;
constexpr int32_t kVideoExtraValue = -1;
constexpr int32_t kLastCareerCity = 30;
constexpr int32_t kGraduationPoints = 1000;
// The notice comes again once the graduate has not gone to the ceremony for five minutes.
constexpr uint32_t kNoticeRepeatMs = 300000;
// Ten seconds on foot after the notice, the career moves on.
constexpr uint32_t kLeavingMs = 10000;
constexpr const char* kNoticeSoundFile = "gradnot.wav";

}  // namespace

int32_t CGameApp::AnswerCareerWindow(GraphicWindow* sender, int32_t code, intptr_t) {
  if (code == kMenuCancelled) {
    Career().mCareerScreen.Destroy();
    LeaveMode(kModeCareer);
    EnterMode(kModeMainMenu);
    return 1;
  }
  auto* window = dynamic_cast<CareerWindow*>(sender);
  if (code != kMenuChosen || !window) return 0;
  const int32_t city = window->GetSelectedCity();
  if (!IsCareerRow(city)) return 0;
  Career().mCareerScreen.Destroy();
  if (Career().mCareerScreen.mNewCareer) {
    StartCareer(city);
  } else {
    AdvanceCareer(city);
  }
  if (PlayCareerCityVideo(city)) return 1;
  LeaveMode(kModeCareer);
  EnterFlightOnChosenCity();
  return 1;
}

// A clip that does not open, or has no size to scale by, counts as none.
bool CGameApp::PlayCareerCityVideo(int32_t city) {
  ClearScreen(0);
  StopCareerVideo();
  std::string path;
  if (!IsCareerRow(city) || !Display().mpScreenBuffer ||
      !gDataPaths.GetPathString(kDataVideo, 0, MakeCareerFileName(kCareerLongVideo, CareerCityAt(city).name), path))
    return false;
  if (!platform::RegularFileExists(path)) {
    ReportUnreadableDataFile(path);
    return false;
  }
  auto video = std::make_unique<SmackerBuffer>();
  platform::Rect rect;
  if (!video->Open(path.c_str(), kVideoOpenFlags, kVideoExtraValue) ||
      !CareerVideoRect(video->mWidth, video->mHeight, Display().mpScreenBuffer->GetWidth(),
                       Display().mpScreenBuffer->GetHeight(), rect))
    return false;
  Career().mpCareerVideo = std::move(video);
  Career().mCareerVideoRect = rect;
  Career().mCareerVideoPlaying = 1;
  return true;
}

// A step answering 1 (the end) or 2 (no video) ends the clip.
void CGameApp::StepCareerVideo() {
  if (Career().mpCareerVideo && Display().mpScreenBuffer) {
    const platform::Rect& to = Career().mCareerVideoRect;
    const uint32_t step =
        Career().mpCareerVideo->CopyTo(Display().mpScreenBuffer, to.left, to.top, to.right, to.bottom, 0, 0,
                                       Career().mpCareerVideo->mWidth, Career().mpCareerVideo->mHeight);
    if (step == 0) return;
  }
  LeaveMode(kModeCareer);
  EnterFlightOnChosenCity();
}

void CGameApp::StopCareerVideo() {
  Career().mCareerVideoPlaying = 0;
  if (Career().mpCareerVideo) Career().mpCareerVideo->Stop();
  Career().mpCareerVideo.reset();
}

void CGameApp::ApplyPendingCareerJump() {
  if (Career().mPendingCareerJump == 0) return;
  const int32_t city = Career().mPendingCareerJump - 1;
  Career().mPendingCareerJump = 0;
  JumpToCareerCity(city);
}

// A city reached by a jump starts afresh, never from a saved world still pending.
bool CGameApp::JumpToCareerCity(int32_t city) {
  if (!IsFlying() || !IsCareerRow(city)) return false;
  LeaveMode(kModeFlight);
  AdvanceCareer(city);
  Flight().mSavedWorld.Clear();
  EnterFlightOnChosenCity();
  return true;
}

int32_t CGameApp::EndCareerCity() {
  if (!IsFlying()) return 0;
  if (CurrentCareerCity() >= kLastCareerCity) return PostGameMessage();
  RestartPlayTime();
  LeaveMode(kModeFlight);
  Flight().mSavedWorld.Clear();
  Career().mCareerScreen.mNewCareer = 0;
  EnterMode(kModeCareer);
  return 1;
}

bool CGameApp::IsFlying() const { return CurrentMode() == kModeFlight; }

int32_t CGameApp::PostGameMessage() {
  gMessageLines.AddMessage(LocalizedString(kStringGraduated));
  gMessageLines.AddMessage(LocalizedString(kStringReturnToHangar));
  std::string path;
  if (!gDataPaths.GetPathString(kDataSound, 0, kNoticeSoundFile, path)) return 0;
  if (!Career().mpNoticeSound) Career().mpNoticeSound = std::make_unique<DigitalSound>();
  Career().mpNoticeSound->Unload();
  Career().mpNoticeSound->SetFile(path, kLoadInMemory);
  Career().mpNoticeSound->SetVolume(MasterEffectVolume());
  return Career().mpNoticeSound->Play(0, kPlayModeRestart);
}

bool CGameApp::RunCareerTimer() {
  switch (GetCareerTimerState()) {
    case kCareerTimerNewCity:
      if (GetGameMode() == kGameModeCareer && GetPoints() >= kGraduationPoints) {
        RestartPlayTime();
        SetCareerTimerState(kCareerTimerRunning);
        PostGameMessage();
      }
      return false;
    case kCareerTimerRunning:
      // The stopwatch is not restarted: from then on the notice comes every 64th world step.
      if (PlayTimeElapsed() > kNoticeRepeatMs) PostGameMessage();
      return false;
    case kCareerTimerEnding:
      if (PlayTimeElapsed() <= kLeavingMs) return false;
      EndCareerCity();
      return true;
    default: return false;
  }
}
