/*
 * Every window registers itself in listValidWindows on construction and on destruction leaves it,
 * the input and modal lists, the capture and its parent's children, so IsValidWindow can check a
 * pointer before it is followed. Geometry changes rewrite mRect, recompute the absolute rectangles
 * of the subtree and mark it dirty. Close deletes at once when there is no window manager and
 * otherwise hands the window to the manager. The input and modal lists keep their most recent
 * window at the front.
 */
#include "Drovane/toolkit/GraphicWindow.h"

#include <algorithm>

#include "Drovane/files/DataPaths.h"
#include "Drovane/toolkit/WindowManager.h"

// Construction, the global lists, geometry and the base input handlers of a window.

using platform::Rect;

std::array<int32_t, 9> WindowColors = {0, 248, 7, 255, 1, 4, 2, 6, -1};
// A reference into WindowColors, so writing either one changes the other.
int32_t& GraphicWindow::defaultTransparentIndex = WindowColors[kTransparentEntry];

namespace {

void RemoveEvery(std::vector<GraphicWindow*>& list, const GraphicWindow* window) {
  // Every copy goes, so a window listed twice leaves the list entirely.
  std::erase(list, window);
}

void MoveToFront(std::vector<GraphicWindow*>& list, GraphicWindow* window) {
  RemoveEvery(list, window);
  list.insert(list.begin(), window);
}

}  // namespace

GraphicWindow::GraphicWindow() { listValidWindows.push_back(this); }

GraphicWindow::GraphicWindow(const Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                             int32_t addToParent)
    : mId(id), mRect(rect), mAbsRect(rect), mpNotify(notify), mpParent(parent) {
  listValidWindows.push_back(this);
  // mpParent is set even without addToParent, so the absolute rectangle is still found through the
  // parent.
  if (addToParent && parent) parent->AddChild(this);
  UpdateAbsoluteRect();
}

GraphicWindow::GraphicWindow(const char* imageFileName, const Rect& rect, int32_t id, GraphicWindow* parent,
                             CommandReceiver* notify, int32_t addToParent, int32_t transparentIndex)
    : GraphicWindow(rect, id, parent, notify, addToParent) {
  mImageFileName = imageFileName ? imageFileName : "";
  mTransparentIndex = transparentIndex;
  ResolveImagePath();
  // Loading resized the rectangle to the bitmap, so the absolute rectangle is computed again.
  CreateImage(1);
  UpdateAbsoluteRect();
}

// A window deleted without being unlinked leaves its live parent too, and a deletion
// still queued for it is forgotten, so nothing keeps a pointer to the freed window.
// Its children are deleted at once, whatever dispatch is running.
GraphicWindow::~GraphicWindow() {
  RemoveEvery(listValidWindows, this);
  ReleaseMouse(this);
  RemoveFromInputList(this);
  RemoveFromModalList(this);
  if (theWindowManager) theWindowManager->ForgetWindow(this);
  // The parent may already be deleted, so it is checked against the registry before its children
  // are touched.
  if (mpParent && IsValidWindow(mpParent)) std::erase(mpParent->mChildren, this);
  // Windows made with this parent but never added to it keep no pointer to it either.
  for (GraphicWindow* window : listValidWindows) {
    // Listed children are skipped because DestroyChildren deletes them next.
    if (window->mpParent == this && !std::count(mChildren.begin(), mChildren.end(), window)) window->mpParent = nullptr;
  }
  DestroyChildren();
  DestroyImage();
}

int32_t GraphicWindow::DoCommand(GraphicWindow*, int32_t, int32_t, intptr_t) { return 0; }

int32_t GraphicWindow::Initialize() { return 1; }

int32_t GraphicWindow::Notify(int32_t code, intptr_t value) {
  if (!mpNotify) return 0;
  return mpNotify->DoCommand(this, mId, code, value);
}

void GraphicWindow::SetUserValue(int32_t value) { mUserValue = value; }

void GraphicWindow::SetDirty(int32_t dirty, int32_t propagate) {
  mDirty = dirty;
  // Clearing, or marking without propagate, touches only this window.
  if (!dirty || !propagate) return;
  for (GraphicWindow* child : mChildren) child->SetDirty(1, 1);
}

void GraphicWindow::MoveTo(int32_t x, int32_t y) {
  mRect = {x, y, x + Width(), y + Height()};
  UpdateAbsoluteRects();
  SetDirty(1, 1);
}

void GraphicWindow::Resize(int32_t width, int32_t height) {
  if (width != -1) mRect.right = mRect.left + width;
  if (height != -1) mRect.bottom = mRect.top + height;
  UpdateAbsoluteRects();
  SetDirty(1, 1);
}

void GraphicWindow::CenterOn(int32_t x, int32_t y) {
  if (x != -1) {
    // Centre x 100 with width 40 gives left 80; when both axes change MoveTo runs twice.
    const int32_t left = x - Width() / 2;
    if (left != mRect.left) MoveTo(left, mRect.top);
  }
  if (y != -1) {
    const int32_t top = y - Height() / 2;
    if (top != mRect.top) MoveTo(mRect.left, top);
  }
}

// The other window's half size is taken as the centre, e.g. 640 by 480 centres on (320, 240).
void GraphicWindow::CenterInRect(const GraphicWindow& window) { CenterOn(window.Width() / 2, window.Height() / 2); }

void GraphicWindow::SetPosition(const platform::Point& point) {
  mRect = {point.x, point.y, point.x + Width(), point.y + Height()};
}

void GraphicWindow::SetCaption(const std::string& caption) {
  mCaption = caption;
  SetDirty(1, 1);
}

void GraphicWindow::SetParent(GraphicWindow* window) { mpParent = window; }

int32_t GraphicWindow::Close() {
  if (!theWindowManager) {
    // Without a manager nothing is being dispatched: the window goes at once.
    if (mpParent && IsValidWindow(mpParent) && mpParent->DeleteChild(this)) return 1;
    delete this;
    return 1;
  }
  theWindowManager->DeleteWindow(this);
  return 1;
}

bool GraphicWindow::IsAncestorOrSelf(const GraphicWindow* window) const {
  for (const GraphicWindow* walk = window; walk; walk = walk->mpParent) {
    if (walk == this) return true;
  }
  return false;
}

bool GraphicWindow::IsInModalWindow() const {
  // With no modal window every window accepts input.
  if (listModalWindows.empty()) return true;
  return listModalWindows.front()->IsAncestorOrSelf(this);
}

int32_t GraphicWindow::OnChar(uint32_t) { return 0; }
int32_t GraphicWindow::OnKeyDown(uint32_t, uint32_t) { return 0; }
int32_t GraphicWindow::OnKeyUp(uint32_t, uint32_t) { return 0; }
int32_t GraphicWindow::OnMouseDown(int32_t, int32_t, int32_t) { return 0; }
int32_t GraphicWindow::OnMouseUp(int32_t, int32_t, int32_t) { return 1; }
int32_t GraphicWindow::OnMouseMove(int32_t, int32_t) { return 0; }

int32_t GraphicWindow::CaptureMouse(GraphicWindow* window) {
  // An existing capture is never taken over, even by the window that holds it, which gets 0.
  if (captureWindow) return 0;
  captureWindow = window;
  return 1;
}

int32_t GraphicWindow::ReleaseMouse(GraphicWindow* window) {
  if (!window || captureWindow != window) return 0;
  captureWindow = nullptr;
  return 1;
}

GraphicWindow* GraphicWindow::GetRootWindow(int32_t* x, int32_t* y) {
  GraphicWindow* window = this;
  // The root adds no offset: a child at (10, 20) in a parent at (100, 50) below the root adds 110
  // and 70.
  for (; window->mpParent; window = window->mpParent) {
    *x += window->mRect.left;
    *y += window->mRect.top;
  }
  return window;
}

void GraphicWindow::ScreenToWindow(int32_t* x, int32_t* y) {
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  GetRootWindow(&offsetX, &offsetY);
  *x -= offsetX;
  *y -= offsetY;
}

bool GraphicWindow::ContainsLocalPoint(int32_t x, int32_t y) const {
  // An x of 0 or Width() is outside, and likewise on y.
  return x > 0 && x < Width() && y > 0 && y < Height();
}

CBackBuffer* GraphicWindow::GetImage() const { return mpImage; }

void GraphicWindow::ResolveImagePath() {
  mImagePath.clear();
  if (mImageFileName.empty()) return;
  gDataPaths.GetPathString(kDataBitmaps, 0, mImageFileName, mImagePath);
}

bool GraphicWindow::IsValidWindow(const GraphicWindow* window) {
  if (!window) return false;
  return std::find(listValidWindows.begin(), listValidWindows.end(), window) != listValidWindows.end();
}

GraphicWindow* GraphicWindow::FindWindowById(int32_t id) {
  for (GraphicWindow* window : listValidWindows) {
    // With duplicate ids the earliest constructed window wins.
    if (window->mId == id) return window;
  }
  return nullptr;
}

int32_t GraphicWindow::AddToInputList(GraphicWindow* window) {
  MoveToFront(listInputWindows, window);
  return 1;
}

int32_t GraphicWindow::AddToModalList(GraphicWindow* window) {
  MoveToFront(listModalWindows, window);
  return 1;
}

int32_t GraphicWindow::RemoveFromInputList(GraphicWindow* window) {
  RemoveEvery(listInputWindows, window);
  return 1;
}

int32_t GraphicWindow::RemoveFromModalList(GraphicWindow* window) {
  RemoveEvery(listModalWindows, window);
  return 1;
}

// The right and bottom shifts come after the left and top ones, so a rectangle larger
// than the window ends up past the left or top edge; the result says it does not fit.
int32_t GraphicWindow::KeepRectInside(Rect& r) const {
  const int32_t width = Width();
  const int32_t height = Height();
  auto shift = [&r](int32_t dx, int32_t dy) { r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; };
  // In a 200-wide window, left -10 and right 50 shift by 15 to left 5 and right 65.
  if (r.left < 0) shift(5 - r.left, 0);
  if (r.top < 0) shift(0, 5 - r.top);
  if (r.right > width) shift(width - 5 - r.right, 0);
  if (r.bottom > height) shift(0, height - 5 - r.bottom);
  // Fits only when the window is at least the rectangle's size plus 5 on each axis.
  return width >= r.Width() + 5 && height >= r.Height() + 5 ? 1 : 0;
}
