#pragma once
#include "imagefiles/ControlImages.h"

// The equipment panels' pictures, drawn to their layout (screens/cockpit/EquipmentPanelLayout.h).
// "flap0.bmp" to "flap3.bmp": the bucket, megaphone, winch and tear-gas panels with their
// buttons up; the bucket's water bar as an empty load shows it, the tear gas's ten pips
// spent, since a panel draws these only when they change.
ControlImage EquipmentPanelImage(int32_t kind);
// "flapbtn0.bmp": the bucket's raise and lower arrows and the round release and cannon
// button, each up and pressed.
ControlImage BucketFacesImage();
// "flapbtn1.bmp": the megaphone's and tear gas's trigger up and pressed, and the tear
// gas's pips: a round left and a spent one.
ControlImage TriggerFacesImage();
// "flapbtn2.bmp": the winch's raise and lower arrows, up and pressed.
ControlImage WinchFacesImage();
// "watergge.bmp": a full, a part and an empty water cell.
ControlImage WaterCellsImage();
