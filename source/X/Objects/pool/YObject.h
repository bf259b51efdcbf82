#pragma once
#include <cstdint>

#include "X/Behavior/PrimTreeSource.h"
#include "X/Behavior/PrimitiveTable.h"
#include "X/Behavior/TreeSim.h"
#include "X/Objects/person/PersonRecord.h"

// One person of the city: a behaviour-tree simulator whose primitives act on it, standing in
// the world through its engine object (a point body the person draw finds by id), linked
// into its cell, optionally riding a master object, with a sound channel and 48 attributes
// that its trees read and write by number.
class YObject : public TreeSim, public PrimTreeSource, public PersonRecord {
public:
  // The deepest stack of a person of type 0.
  static constexpr int16_t kStackDepth = 10;

  // A sleeping person of the type (0; its mission kind's root tree) with the id, reading its
  // trees from the source (null: it never runs a tree).
  YObject(int16_t type, TreeSource* source, const Vec3& position, uint16_t id);
  ~YObject() override;

  int32_t tryelement(TreeFrame& frame, const TreeNode& node) override;
  void error(int32_t code) override;
  void overflow() override;

  // Puts the person to sleep: no body, face or sound, a fresh random body, the ambient kind;
  // an awake person is also counted out and unlinked.
  virtual void gotosleep();
  // Wakes the person where it stands: counted, linked, on its root tree.
  void wake();
  // Falls asleep at once where it stands (out of the viewer's range, or its tree says so):
  // its sound stops and its channel is freed, it has no face or colour, is counted out and
  // unlinked. Its body and kind stay until it wakes again.
  void sleepnow();
  // One simulation tick: follows its master, runs its tree (restarting on its root tree when
  // the stack ran empty) and advances its animation frame.
  void simanim();
  // Restarts the tree on the root tree of attribute 29.
  void restartTree();
  // Plays the sound code for the person (see PersonPlaySound).
  void playsound(int32_t code, bool force);
  // Follows the master by its displacement since the last follow.
  void followMaster();

  TreeSource* TreeSourceOf() const { return mSource; }
  int16_t type() const { return mType; }
  uint32_t primitiveCalls() const { return mPrimitiveCalls; }

  // The person whose engine object it is; null for any other object.
  static YObject* FromObject(const DrawObject* object);
  // The primitives every person runs; the people's start fills them, tests their own.
  static PrimitiveTable& Primitives();

private:
  TreeSource* mSource;
  int16_t mType;
  uint8_t mDefaultParams[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  uint32_t mPrimitiveCalls = 0;
};

// The text of an error number of the trees and primitives (1, 3, 4, 25; every other
// "unknown error number number").
const char* PersonErrorText(int32_t code);
