#pragma once
#include <cstdint>

#include "shell/modes/ScreenHolder.h"

class ScreenBuffer;

// The main menu's holder: its colours are those of "main1.bmp".
class MainMenuScreen : public ScreenHolder {
public:
  // The main menu (window 2002) over the root, reporting to the application.
  void Create() override;
  bool LoadPalette() override { return LoadBitmapColours("main1.bmp"); }
};

// The career selection's holder: its colours are those of "career.bmp".
class CareerScreen : public ScreenHolder {
public:
  // The career selection (window 2007) over the root: for a new career the career's
  // offered cities with Cancel allowed, otherwise the next cities of the city just
  // finished without Cancel.
  void Create() override;
  bool LoadPalette() override { return LoadBitmapColours("career.bmp"); }

  // The application's new-career flag, set before the mode is entered.
  int32_t mNewCareer = 1;
};

// A play screen the player leaves with Esc: its map binds Esc to command 1.
class EscapableScreen : public ScreenHolder {
public:
  EscapableScreen();
};

// The hangar stays under the catalog, the mission log and the inventory while they are open.
class HangarScreen : public EscapableScreen {
public:
  // The hangar (window 2101) over the root, reporting to the application.
  void Create() override;
  // The colours of the hangar's panorama, by day or by night as its window shows it.
  bool LoadPalette() override;
  // The hangar window's day flag, which chooses the message boxes' look; null while there
  // is no hangar window.
  const int32_t* DayFlag() const;
  // A screen opened above the hangar: the hangar's window rests while any is open.
  void Suspend();
  // That screen closed: when it was the last, the hangar's window goes on, the screen is
  // cleared and the hangar's colours are applied again.
  void Resume(ScreenBuffer* screen);
  int32_t SuspendCount() const { return mSuspendCount; }

private:
  int32_t mSuspendCount = 0;
};

// The catalog's holder: its colours are those of the page the catalog shows.
class CatalogScreen : public EscapableScreen {
public:
  // The catalog (window 2102) over the root, reporting to the application.
  void Create() override;
  bool LoadPalette() override;
};

// The mission log (window 2104) over the root, reporting to the application; its colours
// are its picture's.
class MissionLogScreen : public EscapableScreen {
public:
  void Create() override;
  bool LoadPalette() override;
};

// The inventory (window 2103) over the root, reporting to the application; its colours are
// its form's.
class InventoryScreen : public EscapableScreen {
public:
  void Create() override;
  bool LoadPalette() override;
};
