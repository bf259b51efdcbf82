#pragma once

struct HeliRec;

// The water bucket: let down into water it fills, "Heli Ropestuff" fill units a tick up to
// the model's capacity; while the water is released it drops the drop units a tick (what is
// left, at the last), each tick one water spray from the bucket straight down for the
// current mission.
void HeliWaterDrop(HeliRec& heli);
