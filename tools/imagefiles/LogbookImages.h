#pragma once
#include "imagefiles/ControlImages.h"

// The mission log's and the inventory's pictures, in the data set's palette.

// The mission log, 640 x 480: a sand-coloured desk blotter with a sunk ledger page where
// the list lies (66, 80 to 592, 370) and a rail under the three buttons.
ControlImage MissionLogImage();
// The ledger page's backdrop tile, 24 x 290: cream paper with a ruled line every 18 rows.
ControlImage MissionLogStripImage();
// The ledger's scroll bar: the twelve 16 x 16 cells of the toolkit's scroll bar in sand.
ControlImage MissionLogScrollImage();
// The mission log's push buttons: disabled, up and pressed, 120 x 40 each.
ControlImage MissionLogButtonImage();

// The inventory, 640 x 480: a printed order form on a green desk: a heading band, the name
// and tick columns ruled from x 171 to 404 and rows from y 240 to 426, slanted guide
// lines under the column heads.
ControlImage InventoryFormImage();
// The tick, 20 x 14, over the transparent index.
ControlImage InventoryTickImage();
