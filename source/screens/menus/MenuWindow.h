#pragma once
#include <cstdint>
#include <vector>

#include "Drovane/toolkit/GraphicWindow.h"
#include "screens/menus/MenuDescription.h"
#include "sound/DigitalSound.h"

class TextWindow;

// Codes a menu reports to its notify target: an activated item (the value points at its
// choice number) and Esc.
inline constexpr int32_t kMenuChosen = 1001;
inline constexpr int32_t kMenuCancelled = 1002;

// A picture with a column of text items, one of them highlighted. Keys, typed initials
// and the pointer move the highlight, each change clicking "menu.wav"; Enter, or a click on
// the item already highlighted, reports the item's choice number. The menu is modal and
// takes every key while it lives.
class MenuWindow : public GraphicWindow {
public:
  MenuWindow(const MenuDescription& description, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
             int32_t addToParent);
  ~MenuWindow() override;

  // Loads the click, then makes the title and the item texts, each sized to its text. 0.
  int32_t Initialize() override;
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  int32_t OnChar(uint32_t character) override;
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseMove(int32_t x, int32_t y) override;
  // Every item's text, in order, into the menu's picture.
  int32_t DrawContents() override;

  // Highlights another item, clicking; 1, or 0 (silent) for the highlighted item or an
  // index outside the items.
  virtual int32_t SelectItem(int32_t index);
  virtual int32_t SelectChoice(int32_t choice) { return SelectItem(choice - mDescription.firstChoice); }
  virtual int32_t GetSelectedIndex() const { return mSelected; }
  virtual int32_t GetSelectedChoice() const { return mSelected + mDescription.firstChoice; }
  virtual int32_t GetItemCount() const { return mDescription.itemCount; }
  // Reports the item's choice number to the notify target. 1.
  virtual int32_t Activate(int32_t index);
  // The first item whose rectangle holds the point; false when none does.
  virtual bool ItemAtPoint(int32_t& index, int32_t x, int32_t y) const;
  // Where the item's row starts.
  virtual platform::Point GetItemPosition(int32_t index) const;

  const MenuDescription& Description() const { return mDescription; }
  const std::vector<TextWindow*>& Items() const { return mItems; }
  DigitalSound& Click() { return mClick; }

protected:
  MenuDescription mDescription;

private:
  void LoadClick();
  void AddTitle();
  void AddItems();
  // The items draw into the menu's picture: they follow it when it is made again.
  void RetargetItems();

  std::vector<TextWindow*> mItems;
  int32_t mSelected = 0;
  // The choice an activation reports points here.
  int32_t mReportedChoice = 0;
  DigitalSound mClick;
};
