#pragma once
#include <cstdint>

// The tile ids of the road pieces, by kind. A tile id is the tile's XBLD byte, + kFlippedTile
// for a flipped piece (see CityTileId); only the bridges, the bridge ends and the upper-deck
// highways come flipped.

constexpr uint32_t kFlippedTile = 0x8000;

// The ids first to last.
struct TileIdRange {
  uint32_t first;
  uint32_t last;

  constexpr bool Holds(uint32_t id) const { return id >= first && id <= last; }
  constexpr TileIdRange Flipped() const { return {first + kFlippedTile, last + kFlippedTile}; }
};

// The ground roads: straights, slopes, bends, then the T pieces and the crossing.
constexpr TileIdRange kGroundRoads{29, 43};
constexpr TileIdRange kStraightRoads{29, 30};
constexpr TileIdRange kSlopedRoads{31, 34};
constexpr TileIdRange kRoadBends{35, 38};
constexpr TileIdRange kRoadJunctions{39, 43};
// Level crossings: a road over a rail.
constexpr TileIdRange kRoadsOverRail{63, 70};
constexpr TileIdRange kHighwayRamps{73, 80};
constexpr TileIdRange kBridges{81, 89};
constexpr TileIdRange kBridgeEnds{93, 96};
// The 2 x 2 highway pieces: the climbs between the decks, bends, the junction of two
// highways and the upper deck.
constexpr TileIdRange kHighwayBlocks{97, 107};
constexpr TileIdRange kHighwayClimbs{97, 100};
constexpr uint32_t kHighwayJunction = 105;
constexpr TileIdRange kUpperDeckHighways{106, 107};

// Whether an XBLD byte is a road piece of any kind.
constexpr bool IsRoadByte(uint32_t low) {
  return kGroundRoads.Holds(low) || kRoadsOverRail.Holds(low) || kHighwayRamps.Holds(low) || kBridges.Holds(low) ||
         kBridgeEnds.Holds(low) || kHighwayBlocks.Holds(low);
}
// The T pieces and the crossing (39-43), where no auto pulls over.
constexpr bool IsJunctionId(uint32_t id) { return kRoadJunctions.Holds(id); }
// Bridge ends, flipped or not: 93-96.
constexpr bool IsBridgeEndId(uint32_t id) { return kBridgeEnds.Holds(id & ~kFlippedTile); }
// The 2 x 2 highway pieces: 97-107, 0x806A, 0x806B.
constexpr bool IsHighwayBlockId(uint32_t id) {
  return kHighwayBlocks.Holds(id) || kUpperDeckHighways.Flipped().Holds(id);
}
// Highway pieces and ramps: 73-80, 97-107, 0x806A, 0x806B.
constexpr bool P3RoadIsHighway(uint32_t id) { return kHighwayRamps.Holds(id) || IsHighwayBlockId(id); }
