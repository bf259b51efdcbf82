/*
 * Sets up the application object: the constructor detects the OS version, marks the application
 * running and allocates a two-byte global pool that holds 12, and the destructor frees that pool
 * and clears gpApplication only when it points at this object. Windows and back buffers are made
 * with nothrow new, so a failed allocation returns null instead of throwing.
 */
#include "Drovane/app/Application.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/debug/WindowsVersion.h"

CApplication* gpApplication = nullptr;
void* gMemoryPool = nullptr;

// The idle wait is zero while the application is active.
uint32_t CApplication::IdleWaitMs() const { return (mFlags & kAppActive) ? 0 : kInactiveWaitMs; }

CApplication::CApplication() {
  DetectOSVersion();
  mFlags = kAppRunning;
  gMemoryPool = std::calloc(1, sizeof(uint16_t));
  // On failure the error is reported and the constructor returns, leaving the pool null.
  if (!gMemoryPool) {
    ReportError(kErrorMemoryPool, true);
    return;
  }
  const uint16_t poolValue = 12;
  std::memcpy(gMemoryPool, &poolValue, sizeof poolValue);
}

CApplication::~CApplication() {
  std::free(gMemoryPool);
  gMemoryPool = nullptr;
  if (gpApplication == this) gpApplication = nullptr;
}

MainWindow* CApplication::CreateMainWindow(int32_t width, int32_t height, uint32_t styleFlags,
                                           const char* title) {
  return new (std::nothrow) MainWindow(width, height, styleFlags, title);
}

CBackBuffer* CApplication::CreateBackBufferFromFile(const char* imageFileName) {
  return new (std::nothrow) CBackBuffer(imageFileName);
}

// The pixel pointer is ignored, so the buffer is made from its size alone.
CBackBuffer* CApplication::CreateBackBuffer(int32_t width, int32_t height, const uint32_t*) {
  return new (std::nothrow) CBackBuffer(width, height);
}

int32_t CApplication::DetectOSVersion(uint32_t versionWord) {
  int32_t major = GetWindowsVersionPart(0, versionWord);
  int32_t minor = GetWindowsVersionPart(1, versionWord);
  bool sixteenBitBased = GetWindowsPlatformCode(versionWord) != 4;
  // For example, version 3.10 gives 2 when the platform code is 4 and 1 otherwise; 3.51 gives 3;
  // 4.0 and above give 4.
  if (major == 3 && minor < 50) {
    mOSVersion = sixteenBitBased ? 1 : 2;
  } else if (major < 4) {
    mOSVersion = 3;
  } else {
    mOSVersion = 4;
  }
  return mOSVersion;
}
