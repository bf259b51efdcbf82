#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// Choosing a person's body type and its loaded body.

// A random body type: up to six draws of 0..17; a draw stands unless it is one of the
// uniformed types (12, 13, 14, 16, 17), which stand only one time in 30; the sixth draw
// stands whatever it is.
int32_t DrawBodyType();
// Gives the person the body type (-1 draws one): attribute 3, the voice pitch (attribute
// 28), the loaded body of its name ("couldn't get a body" when none is loaded), its default
// face unless it has one, and a colour shift 0..13 unless it has one. The player's person
// keeps its face as it is.
void ChooseBody(PersonRecord& person, int32_t type);
// The body type's default face when the person has none: the player's person too, so that
// its every draw finds a face.
void GiveDefaultFace(PersonRecord& person);
