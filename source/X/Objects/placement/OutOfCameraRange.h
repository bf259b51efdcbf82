#pragma once
#include "X/Objects/person/PersonRecord.h"

struct ViewerInfo;

// Whether an ambient person is too far from the viewer to keep awake (YObject::outofcamerarange;
// "shouldn't use outofcamerarange for mission people" for a mission person, who is in range).
// A person started at a tile's spot stays while within twice the ambient radius on both
// axes; any other while the octagonal cell distance, doubled when it stands behind the camera
// on both axes, is at most the people's sight (PeopleSightCells) + 4.
bool OutOfCameraRange(const PersonRecord& person, const ViewerInfo& viewer);

// The person's octagonal cell distance from the viewer, doubled when it stands behind the
// camera on both axes: how far the range test sees a person without a start spot.
int32_t DistanceFromViewer(const PersonRecord& person, const ViewerInfo& viewer);
