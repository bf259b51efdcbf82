#pragma once
#include <functional>

class GraphicWindow;
class ScreenHost;

// A modal window run in its own loop: how it opens (over the host's dialog parent), whether
// it has answered, and how it is closed when the loop ends unanswered.
struct ModalRun {
  std::function<GraphicWindow*(GraphicWindow& parent)> open;
  std::function<bool()> answered;
  std::function<void(GraphicWindow& window)> closeUnanswered;
};

// Opens the window and runs its loop until it answers or is gone: queued messages are
// dispatched as in play, the windows drawn and presented, then a 30 ms wait. A close request
// or the quit message ends the loop unanswered and is posted again once the window has
// closed. Windows closed meanwhile are deleted before it returns. True when it answered;
// false too when the host has no dialog parent.
bool RunModal(ScreenHost& host, const ModalRun& run);
