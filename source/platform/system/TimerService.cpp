/*
 * Runs one-shot and periodic timer callbacks from one process-wide service, either on a worker
 * thread that sleeps until the earliest due time or, when headless, on the thread that calls
 * Advance with a manual clock. Timers live in one map keyed by id under mLock. Set, Kill and
 * Shutdown change that map and wake the worker through mWake so it recomputes its wait. Both paths
 * end in RunIfDue, which takes the sound lock before mLock, copies the callback out, re-arms or
 * erases the timer and calls it with mLock released. Due times sit on a wrapping millisecond clock
 * and are compared only through Distance.
 */
#include "platform/system/TimerService.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <thread>
#include <vector>

namespace platform {
namespace {

// How far `time` lies after `now` on the wrapping millisecond clock.
int32_t Distance(uint32_t time, uint32_t now) { return static_cast<int32_t>(time - now); }

// due wraps with the clock; period equals the delay given to Set and re-arms a periodic timer.
struct Timer {
  uint32_t due = 0;
  uint32_t period = 0;
  bool periodic = false;
  TimerCallback callback = nullptr;
  uintptr_t user = 0;
  // Orders timers due at the same time by when they were set.
  uint64_t sequence = 0;
};

class TimerService {
public:
  // The function-local static instance is destroyed at exit, which stops the worker and joins or
  // detaches it.
  ~TimerService() { StopThread(); }

  uint32_t Set(uint32_t delayMs, TimerCallback callback, uintptr_t user, uint32_t kind) {
    // Delays outside kTimerMinDelayMs to kTimerMaxDelayMs and a null callback give 0, an id NewId
    // never hands out.
    if (delayMs < kTimerMinDelayMs || delayMs > kTimerMaxDelayMs || !callback) return 0;
    std::lock_guard lock(mLock);
    if (mShutDown) return 0;
    uint32_t id = NewId();
    bool periodic = (kind & kTimerPeriodic) != 0;
    // due wraps: set at 0xFFFFFFF0 with a delay of 32, it lands at 0x10, which Distance still puts
    // 32 ahead.
    mTimers[id] = Timer{GetSystemTimeMs() + delayMs, delayMs, periodic, callback, user, ++mSequence};
    // The worker starts lazily on the first timer set outside headless mode, and again after
    // StopThread has ended it.
    if (!mHeadless && !mThread.joinable()) {
      mStopThread = false;
      mThread = std::thread([this] { ThreadMain(); });
    }
    // Wakes the worker so that a sleep timed for a later timer is cut short.
    mWake.notify_all();
    return id;
  }

  ResultCode Kill(uint32_t id) {
    std::lock_guard lock(mLock);
    if (mTimers.erase(id) == 0) return kTimerInvalidParam;
    mWake.notify_all();
    return kResultOk;
  }

  void SetHeadless(bool headless) {
    {
      std::lock_guard lock(mLock);
      mHeadless = headless;
    }
    if (headless) StopThread();
  }

  void AddListener(ClockStepListener* listener) {
    std::lock_guard lock(mLock);
    mListeners.push_back(listener);
  }

  void RemoveListener(ClockStepListener* listener) {
    std::lock_guard lock(mLock);
    std::erase(mListeners, listener);
  }

  void Advance(ManualClock& clock, uint32_t target) {
    uint32_t now = clock.systemMs;
    if (Distance(target, now) < 0) return;
    while (true) {
      uint32_t id = 0;
      uint32_t step = target;
      std::vector<ClockStepListener*> listeners;
      {
        std::lock_guard lock(mLock);
        if (Earliest(now, id) && Distance(mTimers[id].due, target) <= 0) {
          // An overdue timer runs at the current time rather than moving the clock backwards.
          step = Distance(mTimers[id].due, now) > 0 ? mTimers[id].due : now;
        } else {
          id = 0;
        }
        // Listeners are copied and called outside mLock, so one may set timers or remove itself
        // without deadlocking or changing the vector being walked.
        listeners = mListeners;
      }
      MoveClock(clock, step);
      now = step;
      for (ClockStepListener* listener : listeners) listener->OnClockStep(now);
      // Example: from 100 to 130 with one timer due at 110, the clock stops at 110 and runs it;
      // finding nothing due by 130, it stops there and returns.
      if (id == 0) return;
      RunIfDue(id, now);
    }
  }

  void Shutdown() {
    {
      std::lock_guard lock(mLock);
      mShutDown = true;
      mTimers.clear();
    }
    StopThread();
  }

  void Restart() {
    std::lock_guard lock(mLock);
    mShutDown = false;
  }

  std::recursive_mutex& SoundLock() { return mSoundLock; }

private:
  uint32_t NewId() {
    while (mNextId == 0 || mTimers.count(mNextId)) ++mNextId;
    return mNextId++;
  }

  // The timer due first, seen from `now`; false when none is set. Called under mLock.
  bool Earliest(uint32_t now, uint32_t& id) const {
    auto earlier = [now](const auto& a, const auto& b) {
      int32_t da = Distance(a.second.due, now), db = Distance(b.second.due, now);
      // Overdue timers have a negative distance and so come first; equal distances go to the lower
      // sequence.
      return da != db ? da < db : a.second.sequence < b.second.sequence;
    };
    auto first = std::min_element(mTimers.begin(), mTimers.end(), earlier);
    if (first == mTimers.end()) return false;
    id = first->first;
    return true;
  }

  static void MoveClock(ManualClock& clock, uint32_t to) {
    uint32_t elapsed = to - clock.systemMs;
    // Example: 16 ms at a frequency of 1,000,000 adds 16,000 ticks; elapsed is taken modulo 2^32,
    // like Distance.
    clock.counter += static_cast<uint64_t>(elapsed) * clock.frequency / 1000;
    clock.systemMs = to;
  }

  // Runs a timer's callback when it is still set and due, holding the sound lock, so that a
  // kill made under that lock is never overtaken. A periodic timer is re-armed first, so
  // that its callback can kill it.
  void RunIfDue(uint32_t id, uint32_t now) {
    std::lock_guard sound(mSoundLock);
    TimerCallback callback;
    uintptr_t user;
    {
      std::lock_guard lock(mLock);
      auto found = mTimers.find(id);
      if (found == mTimers.end() || Distance(found->second.due, now) > 0) return;
      Timer& timer = found->second;
      callback = timer.callback;
      user = timer.user;
      if (timer.periodic) {
        timer.due += timer.period;
        // A thread that fell behind runs a late periodic timer once, not once per period missed.
        if (Distance(timer.due, now) < 0) timer.due = now;
        timer.sequence = ++mSequence;
      } else {
        mTimers.erase(found);
      }
    }
    callback(id, 0, user, 0, 0);
  }

  void ThreadMain() {
    std::unique_lock lock(mLock);
    while (!mStopThread) {
      uint32_t now = GetSystemTimeMs();
      uint32_t id = 0;
      if (!Earliest(now, id)) {
        mWake.wait(lock);
        continue;
      }
      int32_t wait = Distance(mTimers[id].due, now);
      if (wait > 0) {
        mWake.wait_for(lock, std::chrono::milliseconds(wait));
        continue;
      }
      // mLock is released so RunIfDue can take the sound lock before it, and so the callback can
      // call Set or Kill, which take mLock themselves.
      lock.unlock();
      RunIfDue(id, now);
      lock.lock();
    }
  }

  void StopThread() {
    {
      std::lock_guard lock(mLock);
      mStopThread = true;
      mWake.notify_all();
    }
    if (!mThread.joinable()) return;
    // A callback that shuts the service down cannot wait for its own thread.
    if (mThread.get_id() == std::this_thread::get_id()) {
      mThread.detach();
    } else {
      mThread.join();
    }
  }

  std::mutex mLock;
  std::condition_variable mWake;
  std::map<uint32_t, Timer> mTimers;
  std::vector<ClockStepListener*> mListeners;
  std::thread mThread;
  std::recursive_mutex mSoundLock;
  uint32_t mNextId = 1;
  uint64_t mSequence = 0;
  bool mStopThread = false;
  bool mHeadless = false;
  bool mShutDown = false;
};

TimerService& Service() {
  static TimerService service;
  return service;
}

}  // namespace

uint32_t TimeSetEvent(uint32_t delayMs, uint32_t, TimerCallback callback, uintptr_t user, uint32_t kind) {
  return Service().Set(delayMs, callback, user, kind);
}

ResultCode TimeKillEvent(uint32_t id) { return Service().Kill(id); }

ResultCode TimeBeginPeriod(uint32_t) { return kResultOk; }

ResultCode TimeEndPeriod(uint32_t) { return kResultOk; }

std::recursive_mutex& SoundLock() { return Service().SoundLock(); }

void SetTimersHeadless(bool headless) { Service().SetHeadless(headless); }

void AddClockStepListener(ClockStepListener* listener) { Service().AddListener(listener); }

void RemoveClockStepListener(ClockStepListener* listener) { Service().RemoveListener(listener); }

void AdvanceClock(ManualClock& clock, uint32_t targetMs) { Service().Advance(clock, targetMs); }

void ShutdownTimers() { Service().Shutdown(); }

void RestartTimers() { Service().Restart(); }

}  // namespace platform
