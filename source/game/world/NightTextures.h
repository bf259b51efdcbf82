#pragma once
#include <cstdint>

struct ResourceGroup;

// No light reaches a textured face, so at night the city's textures take night forms: the
// world's bitmap group holds a table (bitmap 42, 256 x 2) whose first row is each colour's
// night form and whose second row marks, with a non-zero byte, each bitmap of the group
// whose texels take them. The texels are turned in place when night falls and given back
// their day colours when day comes; the texture colour table follows them.
constexpr uint32_t kNightTableBitmap = 42;
constexpr uint32_t kNightTableWidth = 256;
constexpr uint32_t kNightTableRows = 2;

// Turns the marked bitmaps of the group to their night or day forms. Nothing happens when
// the group has no such table (wrong size, or missing) or is already in that form.
void SetNightTextures(ResourceGroup* bitmaps, bool night);
// Forgets the day forms kept for a group that is about to be freed.
void ForgetNightTextures();
