#pragma once

struct HeliRec;

// The engine draws what a cell lists, so a helicopter is drawn whole only while each part
// that rides on it stands in the cell under its body: the body, both rotors, the three parts
// a wreck does without, the winch and the equipment. Whether each shows is its body's own
// flag; the rope's parts and the spot hang away from the body and keep to the cells under
// themselves. The body stands for the helicopter in the hit and way tests: its other parts
// carry the not-hit mark from their making.

// Links every riding part into the cell (x, y), out of the linked cell where it stood, and
// makes (x, y) both the current and the linked cell.
void LinkHeliToCell(HeliRec& heli, int cellX, int cellY);
// Takes every riding part out of the linked cell (the helicopter leaves the map).
void UnlinkHeliFromCell(HeliRec& heli);
