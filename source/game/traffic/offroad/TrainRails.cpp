/*
 * Answers rail questions about city tiles. Tile ids come from the city arrays, and a fixed table
 * of pieces gives each one's exit bits. CanEnter joins the helpers: the tile's exits, the step to
 * the neighbour and the neighbour's opposite exit must all agree.
 */
#include "game/traffic/offroad/TrainRails.h"

#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"

namespace {

struct RailPiece {
  uint32_t id;
  // RailExits masks with 15, so 26 is an east-west slope whose exits are 10.
  int32_t exits;  // 16 marks a slope or a bridge
};

constexpr RailPiece kRailPieces[] = {
    {44, 5},  {45, 10}, {46, 26}, {47, 21}, {48, 26}, {49, 21}, {59, 10}, {60, 5},      {61, 10}, {62, 5},
    {50, 3},  {51, 6},  {52, 12}, {53, 9},  {54, 11}, {55, 7},  {56, 14}, {57, 13},     {58, 15}, {70, 5},
    {71, 5},  {78, 5},  {69, 10}, {72, 10}, {77, 10}, {90, 21}, {0x805A, 26}, {91, 21}, {0x805B, 26},
};

// Both ends are included.
bool Between(uint32_t id, uint32_t low, uint32_t high) { return id >= low && id <= high; }

}  // namespace

uint32_t RailTileId(TileXY tile) {
  // With no city arrays loaded, or off the map, every tile reads as 0.
  if (!gCityArrays || !InCity(tile)) return 0;
  return CityTileId(*gCityArrays, tile.x, tile.y);
}

int32_t RailExits(uint32_t id) {
  // A linear search; ids not in the table have no exits.
  for (const RailPiece& piece : kRailPieces)
    if (piece.id == id) return piece.exits & 15;
  return 0;
}

bool IsRailTile(uint32_t id) {
  return Between(id, 44, 62) || Between(id, 69, 72) || Between(id, 77, 78) || Between(id, 90, 91) ||
         Between(id, 0x805A, 0x805B);
}

// Leaves out the slopes 46-49 and pieces 59-62, which IsRailTile accepts.
bool IsPlacingRail(uint32_t id) {
  return id == 44 || id == 45 || Between(id, 50, 58) || Between(id, 69, 72) || id == 77 || id == 78 || id == 90 ||
         id == 91 || id == 0x805A || id == 0x805B;
}

bool IsRailCurve(uint32_t id) { return Between(id, 50, 53); }

int32_t OppositeDirection(int32_t direction) {
  switch (direction) {
    case kRailNorth: return kRailSouth;
    case kRailSouth: return kRailNorth;
    case kRailEast: return kRailWest;
    case kRailWest: return kRailEast;
    default: return 0;
  }
}

// A curve word swaps with its partner, for example 6 to 9. Anything else falls through to
// OppositeDirection.
int32_t ReversedWord(int32_t word) {
  switch (word) {
    case 3: return 12;
    case 12: return 3;
    case 6: return 9;
    case 9: return 6;
    default: return OppositeDirection(word);
  }
}

// The third test adds only the curve words 3, 6, 9 and 12.
bool IsDirectionWord(int32_t word) { return word == 0 || OppositeDirection(word) != 0 || ReversedWord(word) != 0; }

TileXY StepToward(TileXY tile, int32_t direction) {
  switch (direction) {
    case kRailNorth: return {tile.x, tile.y - 1};
    case kRailSouth: return {tile.x, tile.y + 1};
    case kRailEast: return {tile.x + 1, tile.y};
    case kRailWest: return {tile.x - 1, tile.y};
    default: return tile;
  }
}

bool CanEnter(TileXY from, int32_t direction) {
  // For example, going north from piece 44 (exits 5) into piece 45 (exits 10) fails, since 45 has
  // no south exit.
  return (RailExits(RailTileId(from)) & direction) && (RailExits(RailTileId(StepToward(from, direction))) & OppositeDirection(direction));
}
