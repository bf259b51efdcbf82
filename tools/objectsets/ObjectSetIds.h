/*
 * Keeps two tables of inclusive ranges: the body ids of the three object sets, and the bitmap
 * slots of "PEL3D.BMP", each row tagged with what it holds. Compile-time checks compare every pair
 * of rows in each table, so an inverted row or two rows sharing an id or a slot fails the build,
 * whatever order the rows are in. EngineBitmapCount derives the bitmap file's length from the
 * highest claimed slot. The named constants at the end give the ids and slots that generators and
 * bodies refer to, and each falls inside a row of its table.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Who owns which body ids of the three object sets and which bitmaps of "PEL3D.BMP". A
// generator that makes a body or a bitmap lists it here first; two rows that claim one id
// or one slot stop the build.

enum class ObjectSet : uint8_t { kCity = 1, kVehicles = 2, kEffects = 3 };

// Both ends are inclusive: {122, 122} claims the single id 122.
struct BodyIdRange {
  uint32_t first;
  uint32_t last;
  ObjectSet set;
  const char* what;
};

// The rows need not be sorted (288 follows 289 to 291, and 327 follows 380), because the overlap
// check compares every pair rather than neighbours.
inline constexpr std::array kBodyIdRanges{
    BodyIdRange{0, 92, ObjectSet::kCity, "rubble, trees, raised pieces and paved lots"},
    BodyIdRange{100, 107, ObjectSet::kEffects, "debris chunks"},
    BodyIdRange{122, 122, ObjectSet::kVehicles, "civilian car: hatchback"},
    BodyIdRange{124, 124, ObjectSet::kEffects, "laser beam"},
    BodyIdRange{125, 126, ObjectSet::kVehicles, "civilian cars: saloon, van"},
    BodyIdRange{174, 174, ObjectSet::kEffects, "missile"},
    BodyIdRange{200, 282, ObjectSet::kCity, "buildings, their far bodies and the plain buildings"},
    BodyIdRange{284, 287, ObjectSet::kVehicles, "fire truck, police car, getaway car, ambulance"},
    BodyIdRange{289, 291, ObjectSet::kVehicles, "dispatch icons: ambulance, police car, fire truck"},
    BodyIdRange{288, 288, ObjectSet::kEffects, "flame"},
    BodyIdRange{298, 300, ObjectSet::kVehicles, "civilian cars: pick-up, coupe, estate"},
    BodyIdRange{301, 301, ObjectSet::kVehicles, "train engine"},
    BodyIdRange{302, 302, ObjectSet::kVehicles, "airliner"},
    BodyIdRange{303, 303, ObjectSet::kVehicles, "motorboat"},
    BodyIdRange{332, 333, ObjectSet::kVehicles, "train cars"},
    BodyIdRange{355, 355, ObjectSet::kVehicles, "rescue boat"},
    BodyIdRange{380, 380, ObjectSet::kVehicles, "flying saucer"},
    BodyIdRange{327, 327, ObjectSet::kEffects, "tear-gas grenade"},
    BodyIdRange{400, 516, ObjectSet::kVehicles, "helicopters' parts, thirteen per model"},
};

// The debris bodies the effects throw, in order.
inline constexpr uint32_t kFirstDebrisBody = 100;
// The eight debris bodies are ids 100 to 107, exactly the "debris chunks" row.
inline constexpr uint32_t kDebrisBodyCount = 8;
inline constexpr uint32_t kLaserBody = 124;
inline constexpr uint32_t kMissileBody = 174;
inline constexpr uint32_t kFlameBody = 288;
inline constexpr uint32_t kTearGasBody = 327;

// Inclusive like BodyIdRange, but with no set field, since every slot belongs to the one bitmap
// file.
struct BitmapSlot {
  uint32_t first;
  uint32_t last;
  const char* what;
};

// Slots of "PEL3D.BMP". Slots no row names hold a 1 x 1 bitmap, so the file's indices stay
// those of the table.
inline constexpr std::array kBitmapSlots{
    BitmapSlot{1, 1, "day shade table (also the translucency table)"},
    BitmapSlot{2, 2, "houses' and apartments' facade tiles"},
    BitmapSlot{3, 3, "house fronts"},
    BitmapSlot{4, 5, "faces"},
    BitmapSlot{6, 8, "tree kinds"},
    BitmapSlot{9, 9, "shop signs"},
    BitmapSlot{10, 10, "helipad \"H\""},
    BitmapSlot{11, 11, "flame"},
    BitmapSlot{12, 12, "fire-station board"},
    BitmapSlot{13, 13, "shops', offices' and towers' facade tiles"},
    BitmapSlot{14, 14, "fences"},
    BitmapSlot{15, 15, "the spotlight's remap row"},
    BitmapSlot{20, 20, "tiled ground (its own file replaces it)"},
    BitmapSlot{39, 39, "workshops' and factories' facade tiles"},
    BitmapSlot{40, 40, "public buildings' facade tiles"},
    BitmapSlot{41, 41, "night shade table"},
    BitmapSlot{42, 42, "night forms of the city's textures"},
    BitmapSlot{43, 43, "the spinning rotors' remap row"},
    BitmapSlot{44, 49, "faces"},
    BitmapSlot{51, 51, "remap rows"},
    BitmapSlot{52, 63, "particles of kinds 0-11"},
    BitmapSlot{65, 67, "faces"},
};

namespace object_set_ids {

// Generic over the row type so both tables share one check, and constexpr so static_assert can run
// it while compiling.
template <typename Range, std::size_t N>
constexpr bool RangesApart(const std::array<Range, N>& ranges) {
  for (std::size_t i = 0; i < N; ++i) {
    // A row whose first exceeds its last fails here instead of passing the overlap test as an
    // empty range.
    if (ranges[i].first > ranges[i].last) return false;
    for (std::size_t j = i + 1; j < N; ++j) {
      // Two inclusive ranges overlap when each starts at or before the other ends: {4, 5} and {5,
      // 7} share slot 5 and fail, while {4, 5} and {6, 8} pass.
      if (ranges[i].first <= ranges[j].last && ranges[j].first <= ranges[i].last) return false;
    }
  }
  return true;
}

}  // namespace object_set_ids

static_assert(object_set_ids::RangesApart(kBodyIdRanges), "two object-set rows claim one body id");
static_assert(object_set_ids::RangesApart(kBitmapSlots), "two rows claim one bitmap slot of PEL3D.BMP");

// The first slot after the last claimed one: the file's bitmap count.
constexpr uint32_t EngineBitmapCount() {
  // The maximum of last + 1 over all rows, not the row count: with {65, 67} the highest row, the
  // count is 68, and unclaimed slots such as 0 or 16 to 19 still take a place.
  uint32_t count = 0;
  for (const BitmapSlot& slot : kBitmapSlots) count = slot.last + 1 > count ? slot.last + 1 : count;
  return count;
}

// The row that claims the body id, or null.
const BodyIdRange* FindBodyIdRange(uint32_t id);

// The bitmaps the bodies name.
inline constexpr uint32_t kResidentialFacades = 2;
inline constexpr uint32_t kHouseFrontBitmap = 3;
inline constexpr uint32_t kFirstTreeBitmap = 6;
// Tree kinds fill slots 6 to 8, the "tree kinds" row.
inline constexpr uint32_t kTreeKinds = 3;
inline constexpr uint32_t kSignBitmap = 9;
inline constexpr uint32_t kHelipadBitmap = 10;
inline constexpr uint32_t kFlameBitmap = 11;
inline constexpr uint32_t kFireBoardBitmap = 12;
inline constexpr uint32_t kCommercialFacades = 13;
inline constexpr uint32_t kFenceBitmap = 14;
inline constexpr uint32_t kSpotlightBitmap = 15;
inline constexpr uint32_t kRotorBlurBitmap = 43;
inline constexpr uint32_t kGroundTiles = 20;
inline constexpr uint32_t kIndustrialFacades = 39;
inline constexpr uint32_t kPublicFacades = 40;
inline constexpr uint32_t kRemapBitmap = 51;
inline constexpr uint32_t kFirstParticleBitmap = 52;
// Particle kinds 0 to 11 map to slots 52 to 63.
inline constexpr uint32_t kParticleKinds = 12;
// The face slots come from three separate rows (4 to 5, 44 to 49, 65 to 67), gathered here into
// one list of eleven that the painter searches.
inline constexpr std::array<uint32_t, 11> kFaceBitmaps{4, 5, 44, 45, 46, 47, 48, 49, 65, 66, 67};
