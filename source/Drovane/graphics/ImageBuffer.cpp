/*
 * Presents the whole image through the subclass's ComposeToWindow.
 */
#include "Drovane/graphics/ImageBuffer.h"

uint32_t ImageBuffer::Swap(WinWindow* window, int32_t x, int32_t y) {
  return ComposeToWindow(window, 0, 0, mWidth, mHeight, x, y);
}
