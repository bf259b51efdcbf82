/*
 * Chooses a person's body type and the matching loaded body. DrawBodyType makes uniformed types
 * rare. ChooseBody applies a type's row to the person, drawing a type when it is given -1.
 * GiveDefaultFace fills a missing face from the type's row.
 */
#include "X/Objects/person/PersonBodyChoice.h"

#include "X/Body/BodyLists.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Y/PeopleRandom.h"
#include "X/Y/XAssert.h"

namespace {

constexpr int32_t kDraws = 6;
constexpr uint16_t kUniformOdds = 30;
constexpr uint16_t kColourShifts = 14;

bool IsUniform(int32_t type) { return type == 12 || type == 13 || type == 14 || type == 16 || type == 17; }

}  // namespace

int32_t DrawBodyType() {
  int32_t type = 0;
  for (int32_t draw = 0; draw < kDraws; ++draw) {
    type = Random(kBodyTypeCount);
    // A uniformed draw stands only on Random(30) == 0; the loop keeps the last draw when all six
    // are refused.
    if (!IsUniform(type) || Random(kUniformOdds) == 0) break;
  }
  return type;
}

void ChooseBody(PersonRecord& person, int32_t type) {
  if (type == -1) type = DrawBodyType();
  const BodyTypeRow* row = BodyTypeOf(type);
  // An unknown type leaves every attribute as it was.
  if (!row) {
    X_ASSERT("unknown body type");
    return;
  }
  person.SetAttr(kAttrBodyType, type);
  person.SetAttr(kAttrPitchDelta, row->pitchDelta);
  person.body = FindBody(row->nameCode);
  if (!person.body) X_ASSERT("couldn't get a body");
  // The player's avatar keeps its face, and a face other than -1 is kept; a colour shift is drawn
  // only when it is -1.
  if (!person.IsAvatar() && person.face == -1) person.face = row->face;
  if (person.Attr(kAttrColourShift) == -1) person.SetAttr(kAttrColourShift, Random(kColourShifts));
}

void GiveDefaultFace(PersonRecord& person) {
  const BodyTypeRow* row = BodyTypeOf(person.Attr(kAttrBodyType));
  if (person.face == -1 && row) person.face = row->face;
}
