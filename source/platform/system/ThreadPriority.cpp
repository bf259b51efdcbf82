/*
 * Keeps each thread's priority in a thread-local value that starts at normal, without touching the
 * scheduler.
 */
#include "platform/system/ThreadPriority.h"

namespace platform {
namespace {

thread_local int gPriority = kThreadPriorityNormal;

}  // namespace

int GetThreadPriority() { return gPriority; }

void SetThreadPriority(int priority) { gPriority = priority; }

}  // namespace platform
