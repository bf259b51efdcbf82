#pragma once
#include <cstdint>

// The window ids of the application's message boxes: each box is opened with its id, and
// the window commands answer it by that id.
enum MessageBoxId : int32_t {
  kFileErrorBox = 2009,           // a saved game could not be opened or saved, or a data file was damaged
  kNoticeBox = 2010,              // a notice with OK: a game saved, the joysticks changed, the system report
  kCityErrorBox = 2011,           // the city could not be started
  kUnrecoverableErrorBox = 2012,  // a frame failed: save before quitting?
  kSavePromptBox = 2013,          // save the game?
  kQuitPromptBox = 2014,          // quit?
  kCheatBox = 2015,               // the cheat phrase
  kClosingNoticeBox = 2016,       // a last notice, after which the game quits
  kStrandedBox = 2018,            // nothing is left to fly or buy: leave the city for a new game?
  kReplaceFileBox = 2019,         // a save would replace a file this game did not save: replace it?
};
