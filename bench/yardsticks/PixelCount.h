#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

// The pixels one draw of a frame writes, overdraw included: the polygon fills counted by
// their scan conversion, the rasterisers with a walk of their own (sprites, walls, lines)
// drawn twice into a scratch frame of frameBytes bytes, over colour 0 and over colour 255,
// a pixel they write changing in one of the two. The engine's rasterisers are bound again
// afterwards. The yardstick against which a frame's draw is judged.
int64_t CountPixelsDrawn(const std::function<void()>& drawFrame, std::size_t frameBytes);
