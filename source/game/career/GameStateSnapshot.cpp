/*
 * Copies the whole game in progress aside and puts it back: the mode, both kinds of game, the two
 * paths, the day/night state and the event log.
 */
#include "game/career/GameStateSnapshot.h"

#include "game/camera/ViewState.h"
#include "game/career/GameState.h"

GameStateSnapshot TakeGameStateSnapshot() {
  GameStateSnapshot snapshot;
  snapshot.mode = GetGameMode();
  snapshot.user = TheUserGame();
  snapshot.career = TheCareer();
  snapshot.cityPath = GetCityPath();
  snapshot.savedGamePath = GetSavedGamePath();
  snapshot.night = GetDayNight();
  snapshot.log = TheEventLog();
  return snapshot;
}

// Each part is assigned back whole through the same accessors the snapshot read, so nothing of the
// current game is merged in.
void RestoreGameStateSnapshot(const GameStateSnapshot& snapshot) {
  SetGameMode(snapshot.mode);
  TheUserGame() = snapshot.user;
  TheCareer() = snapshot.career;
  SetCityPath(snapshot.cityPath);
  SetSavedGamePath(snapshot.savedGamePath);
  SetDayNight(snapshot.night);
  TheEventLog() = snapshot.log;
}
