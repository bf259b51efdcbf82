/*
 * Drives WindowManager's routing of key and mouse events and its deferred window deletion.
 * LoggingWindow appends one Event per handler call to the fixture's shared log, so each routing
 * test compares the whole log with the calls it expects, with coordinates already in the receiving
 * window's frame. Deletion tests open DispatchBracket scopes; inside one, DeleteWindow answers 2
 * and holds the window in mDeleteQueue until the outermost bracket or a deletion scope ends. Each
 * test takes its windows back out of the input and modal lists, because the fixture's teardown
 * expects those lists empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include <functional>

#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "Drovane/toolkit/ToolkitFixture.h"

namespace {

// One handler call is stored as the window's id, a kind and three values whose meaning depends on
// the kind. The kinds are 10, 11 and 12 for key down, key up and character, and the mouse
// constants otherwise. The defaulted == lets a whole log be compared at once.
struct Event {
  int32_t window;
  int32_t kind;
  int32_t x, y, buttons;
  bool operator==(const Event&) const = default;
};

// A window that logs every input handler call and answers with `answer`; an optional
// action runs inside the handler.
class LoggingWindow : public GraphicWindow {
public:
  LoggingWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, std::vector<Event>& log)
      : GraphicWindow(rect, id, parent, nullptr, 1), mLog(log) {}
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override { return Log(10, static_cast<int32_t>(key), static_cast<int32_t>(flags), 0); }
  int32_t OnKeyUp(uint32_t key, uint32_t flags) override { return Log(11, static_cast<int32_t>(key), static_cast<int32_t>(flags), 0); }
  int32_t OnChar(uint32_t c) override { return Log(12, static_cast<int32_t>(c), 0, 0); }
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t b) override { return Log(kMouseDown, x, y, b); }
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t b) override { return Log(kMouseUp, x, y, b); }
  int32_t OnMouseMove(int32_t x, int32_t y) override { return Log(kMouseMove, x, y, 0); }

  int32_t answer = 1;
  std::function<void()> action;

private:
  // answer is copied before action runs, so an action that changes answer only affects later
  // calls.
  int32_t Log(int32_t kind, int32_t x, int32_t y, int32_t buttons) {
    mLog.push_back({mId, kind, x, y, buttons});
    int32_t result = answer;
    if (action) action();
    return result;
  }
  std::vector<Event>& mLog;
};

class WindowManagerTest : public ToolkitFixture {
protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    screen = std::make_unique<CBackBuffer>(640, 480);
    root = new ContainerWindow({0, 0, 640, 480}, 0, screen.get(), nullptr, 1);
    manager.SetRootWindow(root);
  }
  // root is deleted while screen still exists, and both go before the base teardown checks that no
  // window and no queued deletion remain.
  void TearDown() override {
    delete root;
    screen.reset();
    ToolkitFixture::TearDown();
  }
  LoggingWindow* Make(const platform::Rect& rect, int32_t id, GraphicWindow* parent = nullptr) {
    return new LoggingWindow(rect, id, parent ? parent : root, log);
  }

  // Made once the display is up.
  std::unique_ptr<CBackBuffer> screen;
  ContainerWindow* root = nullptr;
  std::vector<Event> log;
};

TEST_F(WindowManagerTest, KeysGoToTheFirstVisibleInputWindowOnly) {
  LoggingWindow* older = Make({0, 0, 10, 10}, 1);
  LoggingWindow* newer = Make({0, 0, 10, 10}, 2);
  EXPECT_EQ(manager.OnKeyDown(65, 2), 0);  // nobody in the list
  GraphicWindow::AddToInputList(older);
  GraphicWindow::AddToInputList(newer);
  newer->answer = 0;
  // newer was added last yet is served first, so the list is searched newest first. Its 0 comes
  // back as the result, and older never sees the key.
  EXPECT_EQ(manager.OnKeyDown(65, 2), 0);  // the first takes it, even unhandled
  newer->mVisible = 0;
  // With newer hidden, the next visible entry, older, takes the key up and the character and
  // answers 1.
  EXPECT_EQ(manager.OnKeyUp(66, 4), 1);
  EXPECT_EQ(manager.OnChar('x'), 1);
  EXPECT_EQ(log, (std::vector<Event>{{2, 10, 65, 2, 0}, {1, 11, 66, 4, 0}, {1, 12, 'x', 0, 0}}));
  GraphicWindow::RemoveFromInputList(older);
  GraphicWindow::RemoveFromInputList(newer);
}

TEST_F(WindowManagerTest, HiddenInputWindowsLeaveKeysToNobody) {
  LoggingWindow* window = Make({0, 0, 10, 10}, 1);
  GraphicWindow::AddToInputList(window);
  window->mVisible = 0;
  EXPECT_EQ(manager.OnKeyDown(13, 0), 0);
  EXPECT_TRUE(log.empty());
  GraphicWindow::RemoveFromInputList(window);
}

TEST_F(WindowManagerTest, KeyHandlerClosingItsWindowFreesItAfterTheHandler) {
  LoggingWindow* window = Make({0, 0, 10, 10}, 1);
  GraphicWindow::AddToInputList(window);
  int32_t closeResult = 0;
  bool liveAfterClose = false;
  window->action = [&] {
    closeResult = manager.DeleteWindow(window);
    liveAfterClose = GraphicWindow::IsValidWindow(window);
  };
  // The action runs inside the dispatch, where DeleteWindow answers 2 and the window is still
  // valid. The window is freed and unlinked from root only once OnKeyDown returns.
  EXPECT_EQ(manager.OnKeyDown(27, 0), 1);
  EXPECT_EQ(closeResult, 2);
  EXPECT_TRUE(liveAfterClose);
  EXPECT_FALSE(GraphicWindow::IsValidWindow(window));
  EXPECT_TRUE(root->mChildren.empty());
}

TEST_F(WindowManagerTest, ClickGoesToTheTopmostVisibleSiblingInItsCoordinates) {
  Make({10, 10, 100, 100}, 1);
  LoggingWindow* upper = Make({50, 50, 150, 150}, 2);
  // upper was made later and sits on top. (60, 70) lies in both windows and goes to upper at (60 -
  // 50, 70 - 50) = (10, 20). With upper hidden, the release goes to window 1 at (50, 60).
  EXPECT_EQ(manager.OnMouseDown(60, 70, 2), 1);
  upper->mVisible = 0;
  EXPECT_EQ(manager.OnMouseUp(60, 70, 1), 1);
  manager.OnMouseMove(120, 120);  // only the hidden window is there: the root gets it
  EXPECT_EQ(log, (std::vector<Event>{{2, kMouseDown, 10, 20, 2}, {1, kMouseUp, 50, 60, 1}}));
}

TEST_F(WindowManagerTest, ClickOnAChildIsNotPassedOnWhenItDeclines) {
  LoggingWindow* parent = Make({0, 0, 200, 200}, 1);
  LoggingWindow* child = Make({10, 10, 20, 20}, 2, parent);
  child->answer = 0;
  // Only the child is asked, at (15 - 10, 15 - 10) = (5, 5). Its 0 becomes the manager's answer,
  // and the parent logs nothing.
  EXPECT_EQ(manager.OnMouseDown(15, 15, 1), 0);
  EXPECT_EQ(log, (std::vector<Event>{{2, kMouseDown, 5, 5, 1}}));
}

TEST_F(WindowManagerTest, CaptureGetsEveryMouseEventInItsOwnCoordinates) {
  LoggingWindow* panel = Make({100, 100, 200, 200}, 1);
  LoggingWindow* holder = Make({10, 10, 20, 20}, 2, panel);
  Make({0, 0, 50, 50}, 3);
  // holder's root position is (110, 110), so the click at (5, 5) arrives at (-105, -105) even
  // though window 3 covers that point, and (600, 400) arrives at (490, 290). While the mouse is
  // held, a second capture answers 0, and only the holder can release it.
  ASSERT_EQ(holder->CaptureMouse(holder), 1);
  EXPECT_EQ(panel->CaptureMouse(panel), 0);
  manager.OnMouseDown(5, 5, 1);
  manager.OnMouseMove(600, 400);
  EXPECT_EQ(holder->ReleaseMouse(panel), 0);
  EXPECT_EQ(holder->ReleaseMouse(holder), 1);
  EXPECT_EQ(log, (std::vector<Event>{{2, kMouseDown, -105, -105, 1}, {2, kMouseMove, 490, 290, 0}}));
}

TEST_F(WindowManagerTest, ModalWindowShutsOutClicksElsewhere) {
  LoggingWindow* dialog = Make({100, 100, 200, 200}, 1);
  LoggingWindow* button = Make({10, 10, 20, 20}, 2, dialog);
  Make({0, 0, 50, 50}, 3);
  GraphicWindow::AddToModalList(dialog);
  // (10, 10) hits window 3, outside the dialog, and gets 0 with no call. (115, 115) reaches button
  // inside the dialog at (5, 5).
  EXPECT_EQ(manager.OnMouseDown(10, 10, 1), 0);
  EXPECT_EQ(manager.OnMouseDown(300, 300, 1), 0);  // the root is outside the modal window too
  EXPECT_EQ(manager.OnMouseDown(115, 115, 1), 1);
  EXPECT_EQ(log, (std::vector<Event>{{2, kMouseDown, 5, 5, 1}}));
  (void)button;
  GraphicWindow::RemoveFromModalList(dialog);
}

TEST_F(WindowManagerTest, DeleteOutsideADispatchIsImmediateAndMarksTheParent) {
  LoggingWindow* parent = Make({0, 0, 100, 100}, 1);
  LoggingWindow* child = Make({0, 0, 10, 10}, 2, parent);
  parent->SetDirty(0, 0);
  // Without a bracket, Close frees the child at once, answers 1 and marks the parent dirty. A
  // second delete of the freed window answers 0.
  EXPECT_EQ(child->Close(), 1);
  EXPECT_FALSE(GraphicWindow::IsValidWindow(child));
  EXPECT_EQ(parent->mDirty, 1);
  EXPECT_EQ(manager.DeleteWindowNow(child), 0);
}

TEST_F(WindowManagerTest, DeletionsInsideNestedBracketsWaitForTheOutermost) {
  LoggingWindow* parent = Make({0, 0, 100, 100}, 1);
  LoggingWindow* child = Make({0, 0, 10, 10}, 2, parent);
  {
    DispatchBracket outer;
    {
      DispatchBracket inner;
      // Deleting child twice still leaves one entry for it, so the queue holds child and parent,
      // two in all. The inner bracket's end frees nothing; only the outer one empties the queue.
      EXPECT_EQ(manager.DeleteWindow(child), 2);
      EXPECT_EQ(manager.DeleteWindow(child), 2);
      EXPECT_EQ(manager.DeleteWindow(parent), 2);
    }
    EXPECT_TRUE(GraphicWindow::IsValidWindow(child));
    // The child's ancestor is queued: nothing more to queue.
    EXPECT_TRUE(manager.IsQueuedForDeletion(child));
    EXPECT_EQ(manager.mDeleteQueue.size(), 2u);
  }
  EXPECT_FALSE(GraphicWindow::IsValidWindow(child));
  EXPECT_FALSE(GraphicWindow::IsValidWindow(parent));
  EXPECT_TRUE(manager.mDeleteQueue.empty());
}

// A modal loop run from inside a dispatch: its own windows go when their dispatch in the
// loop ends, older ones still wait for the outer dispatch.
TEST_F(WindowManagerTest, ADeletionScopeDeletesItsOwnWindowsAtTheEndOfTheirDispatch) {
  LoggingWindow* older = Make({0, 0, 10, 10}, 1);
  {
    DispatchBracket outer;
    // Windows made after BeginDeletionScope belong to the scope: popup goes when the bracket
    // inside the scope ends, while older, made before, waits for outer. dialog, deleted outside
    // any inner bracket, stays until EndDeletionScope.
    manager.BeginDeletionScope();
    LoggingWindow* dialog = Make({0, 0, 100, 100}, 2);
    LoggingWindow* popup = Make({0, 0, 10, 10}, 3, dialog);
    {
      DispatchBracket inLoop;
      manager.DeleteWindow(popup);
      manager.DeleteWindow(older);
    }
    EXPECT_FALSE(GraphicWindow::IsValidWindow(popup));
    EXPECT_TRUE(GraphicWindow::IsValidWindow(older));
    manager.DeleteWindow(dialog);
    EXPECT_TRUE(GraphicWindow::IsValidWindow(dialog)) << "closed outside a dispatch of the loop";
    manager.EndDeletionScope();
    EXPECT_FALSE(GraphicWindow::IsValidWindow(dialog));
    EXPECT_TRUE(GraphicWindow::IsValidWindow(older));
  }
  EXPECT_FALSE(GraphicWindow::IsValidWindow(older));
  EXPECT_TRUE(manager.mDeleteQueue.empty());
}

TEST_F(WindowManagerTest, AWindowNoLongerLiveIsNeverQueued) {
  LoggingWindow* window = Make({0, 0, 10, 10}, 1);
  // After DeleteChild outside a dispatch, DeleteWindow does not treat the pointer as a live
  // window: it answers 0 and queues nothing.
  root->DeleteChild(window);
  DispatchBracket bracket;
  EXPECT_EQ(manager.DeleteWindow(window), 0);
  EXPECT_TRUE(manager.mDeleteQueue.empty());
}

TEST_F(WindowManagerTest, AWindowDestroyedAnotherWayLeavesTheQueue) {
  LoggingWindow* parent = Make({0, 0, 100, 100}, 1);
  LoggingWindow* child = Make({0, 0, 10, 10}, 2, parent);
  {
    DispatchBracket bracket;
    manager.DeleteWindow(child);
    ASSERT_EQ(manager.mDeleteQueue.size(), 1u);
    // Deleting parent directly, without the manager, takes its queued child out of mDeleteQueue,
    // so the bracket's end has nothing left to free.
    root->RemoveChild(parent);
    delete parent;
    EXPECT_TRUE(manager.mDeleteQueue.empty());
  }
}

TEST_F(WindowManagerTest, ADetachedWindowIsStillDeleted) {
  LoggingWindow* parent = Make({0, 0, 100, 100}, 1);
  LoggingWindow* child = Make({0, 0, 10, 10}, 2, parent);
  // A window with no parent is still deleted at once, with answer 1. parent stays under root and
  // goes at teardown.
  child->DetachFromParent();
  EXPECT_EQ(child->mpParent, nullptr);
  EXPECT_TRUE(parent->mChildren.empty());
  EXPECT_EQ(manager.DeleteWindow(child), 1);
  EXPECT_FALSE(GraphicWindow::IsValidWindow(child));
}

TEST_F(WindowManagerTest, DeletingAChildDuringADispatchUnlinksItAtOnceAndFreesItAfter) {
  LoggingWindow* parent = Make({0, 0, 100, 100}, 1);
  LoggingWindow* child = Make({0, 0, 10, 10}, 2, parent);
  {
    DispatchBracket bracket;
    // During a dispatch, DeleteChild answers 1 and unlinks the child at once, but the child stays
    // valid until the bracket closes.
    EXPECT_EQ(parent->DeleteChild(child), 1);
    EXPECT_TRUE(parent->mChildren.empty());
    EXPECT_TRUE(GraphicWindow::IsValidWindow(child));
  }
  EXPECT_FALSE(GraphicWindow::IsValidWindow(child));
}

// A window that closes itself while it is drawn, and notes whether it was still live after.
class SelfClosingWindow : public GraphicWindow {
public:
  SelfClosingWindow(GraphicWindow* parent, bool& liveAfterClose)
      : GraphicWindow({0, 0, 10, 10}, 1, parent, nullptr, 1), mLiveAfterClose(liveAfterClose) {}
  // Close runs during a draw, so IsValidWindow still sees this window; the deletion waits for the
  // draw to end.
  int32_t DrawContents() override {
    Close();
    mLiveAfterClose = IsValidWindow(this);
    return 1;
  }

private:
  bool& mLiveAfterClose;
};

TEST_F(WindowManagerTest, DrawWindowsDrawsTheRootAndDefersDeletions) {
  bool liveAfterClose = false;
  auto* window = new SelfClosingWindow(root, liveAfterClose);
  // DrawWindows answers 1 when it draws a visible root, runs the draw as a dispatch and frees the
  // closed window after it. With root hidden it answers 0.
  EXPECT_EQ(manager.DrawWindows(), 1);
  EXPECT_TRUE(liveAfterClose);
  EXPECT_FALSE(GraphicWindow::IsValidWindow(window));
  root->mVisible = 0;
  EXPECT_EQ(manager.DrawWindows(), 0);
}

TEST_F(WindowManagerTest, ManagerGoingClearsTheGlobal) {
  {
    WindowManager other;
    // A WindowManager sets theWindowManager to itself when constructed and clears it when
    // destroyed. The fixture's manager is put back for teardown.
    EXPECT_EQ(theWindowManager, &other);
  }
  EXPECT_EQ(theWindowManager, nullptr);
  theWindowManager = &manager;
}

}  // namespace
