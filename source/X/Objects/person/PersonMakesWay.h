#pragma once
#include "pel3d/math/Vec3.h"

struct PersonRecord;

// A person standing in a vehicle's lane steps aside by the offset when the vehicle waits for
// it: a passer-by or a rioter, on its own feet. A hurt person, one waiting at its spot to be
// picked up and a crew at work stay where they are. True when the person took the step.
bool StepAsideForVehicle(PersonRecord& person, const Vec3& offset);
