/*
 * Plays a video straight into a platform window. Open reads the file, then makes a draw buffer of
 * the video's size that the decoder writes into, and centres the picture in the window's client
 * area. DrawToWindow is one playback step: it starts playback, waits until a frame is due, decodes
 * it, and copies each changed rectangle to the window's screen surface. It then advances or marks
 * the video finished. FinishOrMoveOn, FailDecode and OpenVideoFile hold the playback rules that
 * SmackerBuffer reuses. Stop returns a playing or finished video to the not-started state and
 * turns its sound off.
 */
#include "Drovane/video/SmackerPlayer.h"

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/app/WinWindow.h"
#include "Drovane/files/DataSetFault.h"
#include "platform/files/FileHandle.h"
#include "platform/video/VideoDrawBuffer.h"
#include "platform/video/VideoFile.h"
#include "platform/window/Window.h"

using namespace platform;

SmackerPlayer::SmackerPlayer() = default;

SmackerPlayer::SmackerPlayer(const char* fileName, int32_t displayWidth, int32_t displayHeight)
    : mDisplayWidth(displayWidth), mDisplayHeight(displayHeight), mFileName(fileName ? fileName : "") {}

SmackerPlayer::~SmackerPlayer() { Close(); }

// SmackerBuffer overrides this, so a deferred buffer makes no surface at all.
int32_t SmackerPlayer::EnsureSurface() { return CreateSurface(); }

int32_t SmackerPlayer::CreateSurface() {
  if (mpSmackBuffer) return 1;
  if (!mpSmack) return 0;
  mpSmackBuffer = VideoDrawBuffer::Create(mhWnd, mpSmack->Width(), mpSmack->Height());
  if (!mpSmackBuffer) return 0;
  mpSmack->SetTarget(mpSmackBuffer->Target());
  mVideoWidth = mpSmack->Width();
  mVideoHeight = mpSmack->Height();
  // Centres the picture again now that the video's size is known.
  SetWindow(mhWnd);
  return 1;
}

void SmackerPlayer::Clear(int32_t) {}

int32_t SmackerPlayer::Open(const char* fileName, uint32_t openFlags, int32_t) {
  if (fileName) mFileName = fileName;
  OpenVideoFile(openFlags);
  CreateSurface();
  return 1;
}

void SmackerPlayer::Close() {
  // Both are released; a later Open makes them again.
  mpSmackBuffer.reset();
  mpSmack.reset();
}

int32_t SmackerPlayer::DrawToWindow() {
  if (!mpSmack) return 1;
  if (mState == kNotStarted) mState = kPlaying;
  if (mState == kFinished) return RedrawFinished();
  // When no frame is due yet, the step answers 0 and stays on the same frame.
  if (mpSmack->IsWaiting()) return 0;
  // Without a draw buffer nothing is shown, but the frame still advances.
  if (mpSmackBuffer && !ShowFrame()) return FailDecode();
  return FinishOrMoveOn();
}

uint32_t SmackerPlayer::MillisecondsUntilNextFrame() const {
  if (!mpSmack || mState != kPlaying) return 0;
  // The time is rounded up to whole milliseconds: 16001 microseconds gives 17. The answer is 0
  // when the video is not playing.
  return static_cast<uint32_t>((mpSmack->MicrosecondsUntilDue() + 999) / 1000);
}

int32_t SmackerPlayer::RedrawFinished() {
  DisplaySurface* surface = WindowSurface();
  if (mFillBackground) {
    VideoDrawBuffer::FillWindowRect(mhWnd, surface, {0, 0, mVideoWidth, mVideoHeight}, {mFillRed, mFillGreen, mFillBlue});
  }
  if (mpSmackBuffer) mpSmackBuffer->CopyToWindow(surface, mX, mY, {0, 0, mVideoWidth, mVideoHeight});
  return 1;
}

bool SmackerPlayer::ShowFrame() {
  if (!mpSmack->DecodeFrame()) return false;
  if (mpSmack->HasNewPalette()) mpSmackBuffer->SetPalette(mpSmack->Palette());
  DisplaySurface* surface = WindowSurface();
  Rect changed;
  while (mpSmack->NextChangedRect(changed)) {
    // A nonzero answer stops the copy of the remaining rectangles, but the frame still counts as
    // shown.
    if (mpSmackBuffer->CopyToWindow(surface, mX, mY, changed) != 0) break;
  }
  return true;
}

int32_t SmackerPlayer::FinishOrMoveOn() {
  // With 100 frames, the video finishes when frame 99 has been handled, unless it loops. Finishing
  // also turns the sound off.
  if (mpSmack->CurrentFrame() == mpSmack->FrameCount() - 1 && !mLoop) {
    mState = kFinished;
    mpSmack->SetSoundOn(false);
    return 1;
  }
  mpSmack->NextFrame();
  return 0;
}

void SmackerPlayer::OpenVideoFile(uint32_t openFlags) {
  mpSmack = VideoFile::Open(mFileName, openFlags);
  if (mpSmack) return;
  // A file that exists but cannot be played is reported as damaged; a missing file is reported as
  // unreadable.
  if (RegularFileExists(mFileName))
    ReportDamagedDataFile(mFileName, "it is not a video the game can play");
  else
    ReportUnreadableDataFile(mFileName);
}

int32_t SmackerPlayer::FailDecode() {
  // Frames are reported counting from 1, so CurrentFrame 0 is reported as frame 1.
  ReportDamagedDataFile(mFileName, "frame " + std::to_string(mpSmack->CurrentFrame() + 1) + " cannot be decoded");
  mState = kFinished;
  mpSmack->SetSoundOn(false);
  return 1;
}

int32_t SmackerPlayer::GetBufferStatus() { return mpSmackBuffer ? mpSmackBuffer->Status() : 0; }

void SmackerPlayer::Stop() {
  // Stop only moves the state back to not started and does not rewind the frame, so the next step
  // starts playing from where the video stood.
  if (mState != kPlaying && mState != kFinished) return;
  if (mpSmack) mpSmack->SetSoundOn(false);
  mState = kNotStarted;
}

void SmackerPlayer::SetWindow(WindowHandle window) {
  mhWnd = window;
  const Rect client = GetClientRect(window);
  // A nonzero display size overrides the video's size. A 640 by 480 client with a 320 by 240 video
  // gives mX 160 and mY 120.
  mX = client.Width() / 2 - (mDisplayWidth ? mDisplayWidth : mVideoWidth) / 2;
  mY = client.Height() / 2 - (mDisplayHeight ? mDisplayHeight : mVideoHeight) / 2;
}

// A null window object becomes kNoWindow.
void SmackerPlayer::SetWindow(const WinWindow* window) { SetWindow(window ? window->mWindow : kNoWindow); }

// The window object is the window's user data; its back buffer is the screen, whose front
// surface is the primary.
DisplaySurface* SmackerPlayer::WindowSurface() const {
  const auto* window = static_cast<const WinWindow*>(GetWindowUserData(mhWnd));
  // The answer is null when the window has no object or the object has no back buffer.
  if (!window || !window->mpBackBuffer) return nullptr;
  return window->mpBackBuffer->mpFrontSurface;
}
