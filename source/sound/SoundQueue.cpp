/*
 * Plays a chain of sounds one after another, with every step under the global sound lock. Add
 * appends an entry and starts the head only when the queue was empty. A head with a delay waits on
 * a one-shot timer whose OnTimer calls PlayHead; one without a delay plays at once. When the
 * head's sound ends, its completion callback reaches OnSoundDone, which drops it and starts the
 * next. Start must come before Add, which ignores entries while the queue is stopped.
 */
#include "sound/SoundQueue.h"

#include "platform/system/TimerService.h"
#include "sound/DigitalSound.h"

namespace {

// Start and Stop pass this same value to TimeBeginPeriod and TimeEndPeriod, so each begin has its
// matching end.
constexpr uint32_t kQueueTimerPeriodMs = 100;
// The resolution given to each one-shot delay timer.
constexpr uint32_t kQueueTimerResolutionMs = 50;

// Holds a queue for one operation.
class QueueHold {
public:
  // Held methods call others that take the lock again (Stop calls Clear, OnTimer calls PlayHead),
  // so the same thread takes it re-entrantly.
  explicit QueueHold(SoundQueue& queue) : mQueue(queue) { mQueue.GetMutex(); }
  ~QueueHold() { mQueue.ReleaseMutex(); }
  QueueHold(const QueueHold&) = delete;
  QueueHold& operator=(const QueueHold&) = delete;

private:
  SoundQueue& mQueue;
};

}  // namespace

// `user` is the queue pointer SetTimer registered with the timer.
void SoundQueueTimerProc(uint32_t, uint32_t, uintptr_t user, uintptr_t, uintptr_t) {
  reinterpret_cast<SoundQueue*>(user)->OnTimer();
}

// The queue pointer PlayHead registered on the head's sound.
void SoundQueueDoneProc(uintptr_t queue) { reinterpret_cast<SoundQueue*>(queue)->OnSoundDone(); }

// The game stops its queues before exit, when the sound lock may already be gone: a queue
// stopped and empty has nothing to undo.
SoundQueue::~SoundQueue() {
  if (mStarted || !mEntries.empty()) Stop(1);
}

int SoundQueue::GetMutex() {
  platform::SoundLock().lock();
  return 1;
}

void SoundQueue::ReleaseMutex() { platform::SoundLock().unlock(); }

int SoundQueue::Start() {
  QueueHold hold(*this);
  // A second Start begins no second period, so a single Stop balances it.
  if (mStarted) return 1;
  platform::TimeBeginPeriod(kQueueTimerPeriodMs);
  mStarted = 1;
  return 1;
}

void SoundQueue::Stop(int stopHead) {
  QueueHold hold(*this);
  if (mStarted) {
    platform::TimeEndPeriod(kQueueTimerPeriodMs);
    mStarted = 0;
  }
  // Clear runs even on a stopped queue, so Stop always leaves it empty.
  Clear(stopHead);
}

void SoundQueue::Clear(int stopHead) {
  QueueHold hold(*this);
  // Killed first: a stale delay firing after a later Add would otherwise play that new head early.
  KillTimer();
  if (!mEntries.empty()) {
    // Only the head has had a completion callback set, so only it needs detaching. `stopHead`
    // chooses whether it keeps sounding.
    DigitalSound* head = mEntries.front()->mpSound;
    head->ClearCompletionCallback();
    if (stopHead) head->Stop();
  }
  mEntries.clear();
}

SoundQueue& SoundQueue::Add(std::unique_ptr<SoundQueueEntry> entry) {
  QueueHold hold(*this);
  // A refused entry is destroyed here with its unique_ptr.
  if (!mStarted || !entry || !entry->mpSound) return *this;
  mEntries.push_back(std::move(entry));
  // Only a queue that was empty starts its new head; later entries wait for OnSoundDone.
  if (mEntries.size() == 1) StartHead();
  return *this;
}

SoundQueue& SoundQueue::AddSound(DigitalSound* sound) { return Add(std::make_unique<SoundQueueEntry>(sound, 0, 0)); }

uint32_t SoundQueue::SetTimer(uint32_t delayMs) {
  QueueHold hold(*this);
  // The timer is one-shot, and OnTimer clears mTimerId itself once it fires.
  mTimerId = platform::TimeSetEvent(delayMs, kQueueTimerResolutionMs, SoundQueueTimerProc,
                                    reinterpret_cast<uintptr_t>(this), platform::kTimerOneShot);
  return mTimerId;
}

void SoundQueue::KillTimer() {
  QueueHold hold(*this);
  // A zero id means no delay is pending.
  if (!mTimerId) return;
  platform::TimeKillEvent(mTimerId);
  mTimerId = 0;
}

void SoundQueue::StartHead() {
  // Callers (Add, OnSoundDone) already hold the lock. For example, a delay of 250 sets a 250 ms
  // timer that later calls PlayHead, while 0 plays now.
  uint32_t delay = mEntries.front()->mDelayMs;
  if (delay) {
    SetTimer(delay);
    return;
  }
  PlayHead();
}

void SoundQueue::PlayHead() {
  QueueHold hold(*this);
  while (!mEntries.empty()) {
    SoundQueueEntry& head = *mEntries.front();
    DigitalSound* sound = head.mpSound;
    // A resource id takes precedence over a file name and is applied only once.
    if (head.mResourceId) {
      sound->SetResourceId(static_cast<int32_t>(head.mResourceId));
      head.mResourceId = 0;
    } else if (!head.mFileName.empty()) {
      sound->SetFileName(head.mFileName);
    }
    sound->SetCompletionCallback(SoundQueueDoneProc, reinterpret_cast<uintptr_t>(this));
    // Play may call the completion callback before it returns; OnSoundDone ignores it while this
    // flag is set, and the IsPlaying check decides instead.
    mStartingHead = true;
    sound->Play(0, kPlayModeRestart);
    mStartingHead = false;
    if (sound->IsPlaying()) return;
    // A head that did not start is dropped and the next one plays at once, its delay not waited
    // for.
    DropHead();
  }
}

void SoundQueue::RemoveHead() {
  QueueHold hold(*this);
  if (!mEntries.empty()) DropHead();
}

// The sound is detached first: an owned one would report its stop while being deleted, and
// one that stays (not owned) would advance the queue from its later plays elsewhere.
void SoundQueue::DropHead() {
  std::unique_ptr<SoundQueueEntry> head = std::move(mEntries.front());
  mEntries.pop_front();
  head->mpSound->ClearCompletionCallback();
}

void SoundQueue::OnSoundDone() {
  QueueHold hold(*this);
  // Ignores callbacks made during PlayHead and any that arrive after Clear.
  if (mStartingHead || mEntries.empty()) return;
  DropHead();
  if (!mEntries.empty()) StartHead();
}

void SoundQueue::OnTimer() {
  QueueHold hold(*this);
  // The timer has fired, so its id must not be killed later.
  mTimerId = 0;
  if (!mEntries.empty()) PlayHead();
}

uint32_t SoundQueue::Count() const {
  std::lock_guard lock(platform::SoundLock());
  return static_cast<uint32_t>(mEntries.size());
}

int SoundQueue::IsStarted() const {
  std::lock_guard lock(platform::SoundLock());
  return mStarted;
}
