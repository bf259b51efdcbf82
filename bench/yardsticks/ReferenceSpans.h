#pragma once
#include <cstdint>

// The pixel reference of a frame's draw: `pixels` pixels filled, row after row from the top
// of a view `width` x `height` whose rows lie `pitch` bytes apart in `frame`, in spans of
// the view's width by a plain affine textured span loop from a 64 x 64 texture. What a frame
// with as many pixels would cost if drawing it were nothing but filling them.
void FillReferenceSpans(uint8_t* frame, int32_t pitch, int32_t width, int32_t height, int64_t pixels,
                        const uint8_t* texture);
