#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "Drovane/text/GdiFont.h"
#include "Drovane/toolkit/GraphicWindow.h"

class CBackBuffer;

inline constexpr int32_t kInventoryWindowId = 2103;

// The full-screen inventory: a printed form with the supplier's heading, five slanted
// equipment column heads, and one row per owned helicopter model with a tick in every
// column of equipment the game owns; a wrecked helicopter's name is struck through and
// marked "Wrecked" beside the ticks, as it can no longer fly. It draws the current game's record on every frame and
// takes no input: keys pass on to the screen's command map, which leaves it with Esc.
class InventoryWindow : public GraphicWindow {
public:
  static constexpr int32_t kModels = 9;
  static constexpr int32_t kEquipmentColumns = 5;

  InventoryWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify);
  ~InventoryWindow() override;

  // The model names, the headings and the column heads in the current language. 1.
  int32_t Initialize() override;
  // The form and the tick; the window takes the form's size. The window keeps no image of
  // its own: it draws into the screen.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // The form, its headings and the rows. 0 without the form or while hidden, else 1.
  int32_t Draw() override;
  int32_t OnKeyDown(uint32_t, uint32_t) override { return 0; }
  int32_t OnMouseDown(int32_t, int32_t, int32_t) override { return 1; }
  int32_t OnMouseUp(int32_t, int32_t, int32_t) override { return 1; }
  int32_t OnMouseMove(int32_t, int32_t) override { return 1; }

  // The form's colours, 0x00RRGGBB; false when they cannot be read.
  bool LoadPalette(uint32_t* palette);

  // The form's layout: the name field starts at column 0 and ends at column 1, columns 1
  // to 5 take the ticks; row k lies between row lines k and k + 1. 0 outside the tables.
  static int32_t GetColumnX(int32_t index);
  static int32_t GetRowY(int32_t index);
  // The top-left corner of a column head; label 0's for an index outside the table.
  static platform::Point GetLabelPoint(int32_t label);
  // The equipment bit a tick column shows; 0 outside 1 to 5.
  static uint32_t ColumnEquipmentBit(int32_t column);

  CBackBuffer* mpBackground = nullptr;
  CBackBuffer* mpCheckMark = nullptr;
  std::array<std::string, kModels> mModelNames;
  std::array<std::string, kEquipmentColumns> mLabels;
  std::array<std::string, 3> mHeadings;
  std::string mWreckedNote;
  GdiFont mListFont{"MS Sans Serif", 16, 0, 0, 1};
  GdiFont mStruckListFont{"MS Sans Serif", 16, 0, kFontStrikeOut, 1};
  GdiFont mHeadingFont{"Arial", 28, 0, 0, 1};
  GdiFont mAddressFont{"Arial", 12, 0, 0, 1};

private:
  void DrawHeadings();
  void DrawItems();
  // The model's helicopter lies wrecked.
  static bool IsWrecked(int32_t model);
  void DrawWreckedNote(int32_t row);
  // The rectangle moved from the window into the screen.
  platform::Rect OnTarget(const platform::Rect& rect) const;
};
