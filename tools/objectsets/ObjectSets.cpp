/*
 * Builds the bodies of the city and vehicle object sets and writes one set to a resource file.
 * CityBodies visits every tile id, plain and with the kFlipped bit, and collects one deferred
 * maker per body id in an ordered map. It then adds the lot bodies, runs each maker once and
 * matches far colours over the finished list. WriteObjectSet adds the bodies as one named group,
 * optionally adds the game palette as a colour map of the same name, and saves.
 */
#include "objectsets/ObjectSets.h"

#include <functional>
#include <map>
#include <utility>

#include "enginefiles/ResourceFileWriter.h"
#include "game/city/CityTileBodies.h"
#include "game/city/TileCatalogue.h"
#include "imagefiles/GamePalette.h"
#include "objectsets/BuildingBodies.h"
#include "objectsets/DeckBodies.h"
#include "objectsets/FarColours.h"
#include "objectsets/CarBodies.h"
#include "objectsets/HeliBodies.h"
#include "objectsets/OffroadBodies.h"
#include "objectsets/SiteBodies.h"
#include "platform/system/Process.h"

namespace {

// OR-ed onto each tile id, so CityBodies also visits the ids 0x8000 to 0x80FF.
constexpr uint32_t kFlipped = 0x8000;

using BodyMaker = std::map<int, std::function<BodyDescription()>>;

BodyDescription SiteOrBuilding(uint32_t bodyId, uint32_t tileId) {
  switch (LookUpTile(tileId).kind) {
    case TileKind::kHelipad:
    case TileKind::kAirBasePad: return PadBody(bodyId);
    case TileKind::kHangarApron: return ApronBody(bodyId);
    case TileKind::kPlaza: return PlazaBody(bodyId, tileId);
    default: return BuildingBody(bodyId, tileId);
  }
}

// Registers a maker under each body id the tile needs; rubble, trees and ramps return early, so
// only the other kinds can also add a far body.
void AddTileBodies(BodyMaker& makers, uint32_t tileId) {
  const TileInfo info = LookUpTile(tileId);
  const int body = TileBodyId(tileId);
  // A tile without a body, or whose body id is already in the map, adds nothing, so the first tile
  // to claim an id decides its body.
  if (body == kNoBody || makers.count(body)) return;
  const uint32_t id = static_cast<uint32_t>(body);
  switch (info.kind) {
    case TileKind::kRubble: makers[body] = [id, info] { return RubbleBody(id, info.size); }; return;
    case TileKind::kTrees: makers[body] = [id, tileId] { return TreeBody(id, tileId); }; return;
    // Ramps get one body per direction from kRampNorth to kRampWest, each under its own
    // RampBodyId, and overwrite any maker already there.
    case TileKind::kHighwayRamp:
      for (int d = kRampNorth; d <= kRampWest; ++d) {
        const auto direction = static_cast<RampDirection>(d);
        const uint32_t rampId = static_cast<uint32_t>(RampBodyId(tileId, direction));
        makers[static_cast<int>(rampId)] = [rampId, tileId, direction] { return RampBody(rampId, tileId, direction); };
      }
      return;
    default: break;
  }
  // A raised tile gets a deck even when its kind is kBuilding.
  if (info.raised) {
    makers[body] = [id, tileId] { return DeckBody(id, tileId); };
  } else if (info.kind == TileKind::kBuilding) {
    makers[body] = [id] { return PlainBuildingBody(id, id); };
  } else {
    makers[body] = [id, tileId] { return SiteOrBuilding(id, tileId); };
  }
  const int far = FarBodyId(tileId);
  if (far != kNoBody) {
    const uint32_t farId = static_cast<uint32_t>(far);
    makers[far] = [farId, tileId] { return FarBuildingBody(farId, tileId); };
  }
}

// Packs each palette entry into three bytes, red first: entry 2 fills bytes 6, 7 and 8. The array
// starts zeroed, so bytes past the palette stay 0.
ColourMapBytes PaletteBytes() {
  ColourMapBytes bytes{};
  const GamePaletteColours& palette = GamePalette();
  for (size_t i = 0; i < palette.size(); ++i) {
    bytes[3 * i] = palette[i].red;
    bytes[3 * i + 1] = palette[i].green;
    bytes[3 * i + 2] = palette[i].blue;
  }
  return bytes;
}

}  // namespace

std::vector<BodyDescription> CityBodies() {
  BodyMaker makers;
  for (uint32_t tileId = 0; tileId < 256; ++tileId) {
    AddTileBodies(makers, tileId);
    AddTileBodies(makers, kFlipped + tileId);
  }
  // Lot bodies for sizes 2 to 4 are added last and replace any tile maker under the same id.
  for (int size = 2; size <= 4; ++size) {
    const uint32_t id = static_cast<uint32_t>(LotBodyId(size));
    makers[LotBodyId(size)] = [id, size] { return LotBody(id, size); };
  }
  std::vector<BodyDescription> bodies;
  // std::map iterates in ascending key order, so the bodies come out sorted by id and each is
  // built exactly once.
  for (const auto& [id, make] : makers) bodies.push_back(make());
  // Far colours are matched only after every body exists.
  MatchFarColours(bodies);
  return bodies;
}

std::vector<BodyDescription> VehicleBodies() {
  std::vector<BodyDescription> bodies = CarBodies();
  for (BodyDescription& body : HeliBodies()) bodies.push_back(std::move(body));
  for (BodyDescription& body : OffroadBodies()) bodies.push_back(std::move(body));
  return bodies;
}

bool WriteObjectSet(const std::string& path, const std::string& group, const std::vector<BodyDescription>& bodies,
                    bool withPalette, std::string& error) {
  ResourceFileWriter writer;
  if (!AddBodyGroup(writer, group, bodies, error)) return false;
  // The colour map shares the group's name; a failed add is reported through error.
  if (withPalette && !writer.AddColourMap(group, PaletteBytes())) {
    error = "cannot add the colour map " + group;
    return false;
  }
  // The path is turned into a game path before saving; every failure returns false with error set.
  if (writer.Save(platform::ToGamePath(path))) return true;
  error = "cannot write the file";
  return false;
}
