#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Drovane/text/GdiFont.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "screens/hangar/CatalogTrade.h"

class SoundPushButton;

// The full-screen paper catalog the hangar opens: eight helicopter pages and the upgrades
// page, chosen by tabs along the bottom, with Buy, Sell and Done. Buy and Sell trade against
// the current game record and report 1 or 2 to the notify target; Done reports 3. Coffee
// stains and paper clips chosen at random when the catalog opens decorate some pages.
class CatalogWindow : public GraphicWindow {
public:
  static constexpr int32_t kWindowId = 2102;
  static constexpr int32_t kHeliPages = 8;
  static constexpr int32_t kUpgradesPage = 8;
  static constexpr int32_t kEquipmentItems = 5;
  static constexpr int32_t kBuyButton = 1, kSellButton = 2, kDoneButton = 3;
  // What the notify target hears: a purchase, a sale, Done.
  static constexpr int32_t kBoughtReport = 1, kSoldReport = 2, kDoneReport = 3;
  // The text colour of every page (0x00RRGGBB).
  static constexpr uint32_t kPageTextColor = 0x2F2F2F;

  // Chooses the stains and clips, loads the labels and shows page 0; modal and taking keys.
  CatalogWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify);
  ~CatalogWindow() override;

  // The Buy, Sell and Done buttons ("cat_btn.bmp"), enabled for the page shown. 1.
  int32_t Initialize() override;
  // The page shown (page 0 before any) drawn anew on a fresh background.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  // The page, then on the upgrades page the pulsing frame of the selected item. 1.
  int32_t Draw() override;
  // Buy (1) and Sell (2) report on success, Done (3) at once; 1 for them, else 0.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  // Keys '1' to '9' give models 0 to 8 free of charge, without drawing the page again.
  // Every key is the catalog's.
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;
  // A tab of another page shows that page; on the upgrades page an item box selects it.
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseMove(int32_t x, int32_t y) override;

  // The screen's colours (0x00RRGGBB) from the picture of the page shown: 1, or 0 when it
  // cannot be read.
  int32_t LoadPalette(uint32_t* colours) const;

  // Pages 0-7 show models 3, 5, 1, 6, 8, 4, 7, 0; items 0-4 are bits 0, 1, 3, 0, 2 (the
  // bucket and the water cannon share bit 0). -1 outside the tables.
  static int32_t GetPageModel(int32_t page);
  static int32_t GetEquipmentBit(int32_t item);
  // The page's picture (empty on the upgrades page) and tab strip.
  static const char* GetPagePicture(int32_t page);
  static const char* GetPageTabStrip(int32_t page);

  // Draws the page: pages 0-7 a helicopter, any other the upgrades page.
  void ShowPage(int32_t page);
  // The page of the tab under the point, or -1 outside the strip.
  int32_t HitTestTab(int32_t x, int32_t y) const;
  // On the upgrades page the item box under the point, else -1.
  int32_t HitTestEquipmentItem(int32_t x, int32_t y) const;
  // A different item becomes selected: its value and the buttons follow.
  void SelectEquipmentItem(int32_t item);
  // What Buy and Sell act on now.
  CatalogGood ShownGood() const;
  bool HasStainOnPage(int32_t page) const;
  bool HasClipOnPage(int32_t page) const;

  int32_t Page() const { return mPage; }
  int32_t EquipmentItem() const { return mEquipmentItem; }
  SoundPushButton* Button(int32_t id) const;
  const std::string& FundsText() const { return mFundsText; }
  const std::string& ValueText() const { return mValueText; }

  // The decorations chosen at construction: page and place.
  struct Decoration {
    int32_t page = 0;
    platform::Point at;
  };
  static constexpr int32_t kDecorations = 3;
  std::array<Decoration, kDecorations> mStains{};
  std::array<Decoration, kDecorations> mClips{};

  // The frames drawn round the selected item (the bucket and the cannon share theirs),
  // lines of kHighlightThickness running right of and below each edge.
  static constexpr int32_t kHighlightThickness = 3;
  static std::vector<platform::Rect> HighlightFrames(int32_t item);

  // The highlight pulse all catalogs share: its phase (0-5) moves one step a draw and
  // turns at both ends.
  static int32_t HighlightPhase();
  static void ResetHighlightPulse();

private:
  void LoadBackground(const char* fileName);
  void ComposePicture(const char* fileName, int32_t x, int32_t y, bool keyed);
  void DrawText(const std::string& text, const platform::Rect& rect);
  void DrawLabel(uint32_t stringId, const platform::Rect& rect);
  void DrawItemHeading(const platform::Rect& rect);
  void DrawNumber(std::string& text, int32_t number, const platform::Rect& rect);
  void ShowHeliPage(int32_t page);
  void ShowUpgradesPage(int32_t page);
  void DrawDecorations();
  void PlaceButtons(bool upgrades);
  void UpdateBuySellButtons();
  void DrawEquipmentHighlight();
  int32_t Trade(int32_t button);
  void Report(int32_t code);

  int32_t mPage = -1;
  int32_t mEquipmentItem = 0;
  std::string mFundsText;
  std::string mValueText;
  GdiFont mFont;
  GdiFont mHeadingFont;
  std::array<SoundPushButton*, 3> mButtons{};
  platform::Rect mValueRect{};
  // The two words the reports point at; receivers do not read them.
  std::array<int32_t, 2> mReportRecord{};
};
