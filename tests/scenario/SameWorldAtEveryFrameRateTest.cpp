// One game at every display rate: the same commands given at the same world steps make the
// same world, however often the screen is drawn, with the music radio playing beside it.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/GameCommandId.h"
#include "game/city/CitySites.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldStepClock.h"
#include "scenario/PlayerFlight.h"
#include "shell/files/SaveGameFile.h"
#include "shell/files/SavedGameChunks.h"

namespace same_world {

constexpr double kFiveMinutes = 5 * 60;
constexpr double kStepsPerSecond = 1000.0 / kWorldStepMs;

// The commands held during a world step: a climb off the pad, then rounds of forward flight
// with a turn each way, so that the helicopter moves, turns and meets the city's air.
std::vector<int32_t> HeldAtStep(uint32_t step) {
  constexpr uint32_t kClimbFrom = 10, kClimbTo = 110;
  constexpr uint32_t kRound = 250;
  if (step < kClimbFrom) return {};
  if (step < kClimbTo) return {kCommandIncreaseAltitude};
  const uint32_t inRound = (step - kClimbTo) % kRound;
  if (inRound < 120) return {kCommandMoveForward};
  if (inRound < 140) return {kCommandMoveForward, kCommandRotateLeft};
  if (inRound < 190) return {};
  if (inRound < 205) return {kCommandRotateRight};
  return {};
}

// A saved game's chunks other than its own blocks, its log and its city's name and sum: the
// world's, each kept whole under its tag and place, so that a difference names its chunk.
std::map<std::string, std::string> WorldChunks(const std::string& savedGame) {
  std::map<std::string, std::string> chunks;
  RecordFile file;
  if (!file.SetName(savedGame.c_str()) || !file.OpenForRead()) return chunks;
  static const uint32_t kNotWorld[] = {kCityNameTag, kUserGameBlockTag, kCareerBlockTag, kCareerCityTag, kCitySumTag,
                                       FourCC("CLOG")};
  for (int more = file.FirstChunk(); more; more = file.NextChunk()) {
    const uint32_t tag = file.GetChunkTag();
    if (std::find(std::begin(kNotWorld), std::end(kNotWorld), tag) != std::end(kNotWorld)) continue;
    std::string data(static_cast<size_t>(file.GetChunkDataSize()), '\0');
    file.ReadChunkData(data.data(), data.size());
    const std::string name{static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
                           static_cast<char>(tag)};
    chunks[std::to_string(file.GetChunkIndex()) + " " + name] = data;
  }
  file.Close();
  return chunks;
}

class SameWorld : public PlayerFlight {
protected:
  // The player steps beside the Trainer and boards it, and the schedule is flown, each world
  // step with the commands of its place in the schedule held, until the world's time is up.
  void BoardAndFly(double worldSeconds) {
    const Vec3 pad = HeliBody(Heli())->position;
    TheAvatar()->Appear({pad.x + 3 * kFixedOne, pad.y, pad.z}, 0);
    std::vector<int32_t> held;
    while (WorldSteps() < static_cast<uint32_t>(worldSeconds * kStepsPerSecond)) {
      for (int32_t command : held) Release(command);
      held = HeldAtStep(WorldSteps());
      for (int32_t command : held) Hold(command);
      Frame();
    }
    for (int32_t command : held) Release(command);
  }

  // Five minutes of world steps flown on the schedule at the display's frame time, with the
  // radio on; the saved game's world chunks after them.
  std::map<std::string, std::string> FiveMinutesAt(uint32_t displayFrameMs) {
    frameMs = displayFrameMs;
    StartGame(1, true);
    if (HasFatalFailure()) return {};
    // A fire near the start, so that flames, smoke and the city's answer to them run too.
    EXPECT_GE(StartMissionNear(kMissionFire, gCitySites.start.x + 3, gCitySites.start.y + 3), 0);
    BoardAndFly(kFiveMinutes);
    const std::string saved = files.folder.Game("same.hvu");
    EXPECT_EQ(SaveGameFile(saved, files.folder.Game("same.mv2")), 0);
    std::map<std::string, std::string> chunks = WorldChunks(files.folder.System("same.hvu"));
    TearDown();
    SetUp();
    return chunks;
  }
};

TEST_F(SameWorld, FiveMinutesOfTheSameStepsGiveTheSameWorldAtEveryDisplayRate) {
  std::map<std::string, std::string> at16;
  ASSERT_NO_FATAL_FAILURE(at16 = FiveMinutesAt(16));
  ASSERT_FALSE(at16.empty());
  for (uint32_t displayFrameMs : {7u, 33u}) {
    std::map<std::string, std::string> other;
    ASSERT_NO_FATAL_FAILURE(other = FiveMinutesAt(displayFrameMs));
    ASSERT_EQ(other.size(), at16.size()) << displayFrameMs << " ms";
    for (const auto& [name, data] : at16) {
      EXPECT_TRUE(other[name] == data) << "chunk " << name << " differs at " << displayFrameMs << " ms from 16 ms";
    }
  }
}

// Counts the world's draws made while the game draws its picture or idles (the radio, the
// sounds), where a draw would make the city's chances depend on the display's rate. Installed
// as the game's source while it lives.
class WatchedRandom : public GameRandomSource {
public:
  WatchedRandom() { SetGameRandomSource(this); }
  ~WatchedRandom() override { SetGameRandomSource(nullptr); }
  WatchedRandom(const WatchedRandom&) = delete;
  WatchedRandom& operator=(const WatchedRandom&) = delete;
  int32_t Next() override {
    if (watched && watched->outsideWorld) ++outside;
    return GameRandomSource::Next();
  }
  const PlayerFlightApp* watched = nullptr;
  int32_t outside = 0;
};

TEST_F(SameWorld, NeitherTheDrawnPictureNorTheSoundsDrawFromTheWorldsRandomNumbers) {
  constexpr double kFlownSeconds = 20;
  WatchedRandom random;
  ASSERT_NO_FATAL_FAILURE(StartGame(1, true));
  random.watched = app.get();
  app->drawing = true;
  ASSERT_GE(StartMissionNear(kMissionFire, gCitySites.start.x + 3, gCitySites.start.y + 3), 0);
  BoardAndFly(kFlownSeconds);
  EXPECT_EQ(random.outside, 0);
  EXPECT_EQ(app->peopleDrawsOutside, 0);
  random.watched = nullptr;
}

}  // namespace same_world
