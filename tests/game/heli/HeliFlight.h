#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Drovane/input/CommandQueries.h"
#include "Drovane/base/GameRandom.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/city/CellRecords.h"
#include "game/effects/Effects.h"
#include "pel3d/bodies/Body.h"

// Held commands and joystick amounts a test sets.
class ScriptedCommands : public CommandStateSource {
public:
  uint8_t GetCommandState(int32_t id) const override { return InRange(id) ? held[static_cast<size_t>(id)] : 0; }
  int32_t GetCommandAmount(int32_t id) const override { return InRange(id) ? amount[static_cast<size_t>(id)] : 0; }
  void Clear() {
    held.fill(0);
    amount.fill(0);
  }
  std::array<uint8_t, 100> held{};
  std::array<int32_t, 100> amount{};

private:
  static bool InRange(int32_t id) { return id >= 0 && id < 100; }
};

// Answers the values queued, then 0.
class ScriptedRandom : public GameRandomSource {
public:
  int32_t Next() override {
    if (values.empty()) return 0;
    const int32_t value = values.front();
    values.pop_front();
    return value;
  }
  std::deque<int32_t> values;
};

// Records every call of the flight model into the world as one line of text, answers the
// fire's nearness a test sets and runs the crash trajectory a test controls.
class RecordingHeliServices : public HeliServices {
public:
  void PlaySound(int32_t number, const Vec3& p) override { Log("sound", number, p); }
  bool IsSoundPlaying(int32_t number) override { return playing[static_cast<size_t>(number & 127)] != 0; }
  // The looping sounds are kept apart from the calls, so that a replay's trace holds the
  // flight alone: each start, the levels and pitches they were given last, each stop.
  void LoopSound(int32_t number, const Vec3&) override {
    loopStarts.push_back(number);
    playing[static_cast<size_t>(number & 127)] = 1;
  }
  void SetSoundVolume(int32_t number, int32_t offset) override { loopVolume[static_cast<size_t>(number & 127)] = offset; }
  void ShiftSoundPitch(int32_t number, int32_t delta) override { loopPitch[static_cast<size_t>(number & 127)] = delta; }
  void StopSound(int32_t number) override {
    loopStops.push_back(number);
    playing[static_cast<size_t>(number & 127)] = 0;
  }
  EffectRecord* StartEffect(int32_t kind, int32_t cellX, int32_t cellY, const Vec3& p, const Vec3& d, int32_t level,
                            dyobj* owner, Fixedpoint value, int32_t missionId) override;
  void ReplaceSound(int32_t number, const char* fileName) override {
    calls.push_back("replace " + std::to_string(number) + " " + fileName);
  }
  void AddPuff(int32_t cellX, int32_t cellY, const Vec3& p, int32_t kind) override;
  void AddFlash(int32_t cellX, int32_t cellY, const Vec3& offset, int32_t kind) override;
  Fixedpoint PointInFire(const Vec3&) override { return fire; }

  // Lines of one kind ("sound", "effect", "puff", "flash") with their first number.
  std::vector<int32_t> Numbers(const std::string& kind) const;
  void Log(const std::string& kind, int32_t number, const Vec3& p);

  std::vector<std::string> calls;
  std::array<uint8_t, 128> playing{};
  std::vector<int32_t> loopStarts, loopStops;
  std::array<int32_t, 128> loopVolume{}, loopPitch{};
  Fixedpoint fire = 0;
  bool poolFull = false;  // StartEffect answers null
  EffectRecord trajectory;  // the crash's trajectory, when one was started
  dyobj trajectoryObject;
};

// One helicopter of a model with a body of its own, with the frame time 0.05 s, the chase
// view, commands, randoms and services scripted; everything is put back when it ends.
class HeliRig {
public:
  HeliRig();
  ~HeliRig();
  HeliRig(const HeliRig&) = delete;
  HeliRig& operator=(const HeliRig&) = delete;
  // A record of the model, landed and full, with the body as its only part.
  HeliRec& Heli(int32_t model, bool player = true);

  static constexpr Fixedpoint kDt = 3277;
  ScriptedCommands commands;
  ScriptedRandom random;
  RecordingHeliServices services;
  dyobj body;
  Body bodyShape;
  HeliRec* heli = nullptr;
};

// The rig over no city.
class HeliFlight : public testing::Test, public HeliRig {};
