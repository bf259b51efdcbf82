/*
 * Gives the grid a copy of a cell record moved by the world's width when the grid shows the cell
 * across the wrap. Each record is copied at most once between calls to Clear.
 */
#include "game/city/SpareCellRecords.h"

#include "pel3d/draw/TerrainGrid.h"

// The reserve bounds the spares, so the vector never reallocates and the pointers handed out stay
// valid.
SpareCellRecords::SpareCellRecords() { mSpares.reserve(kGridMaxCells * kGridMaxCells / 2); }

void SpareCellRecords::Clear() {
  mSpares.clear();
  mSpareOf.clear();
}

int32_t WrapShift(int32_t position, int32_t recordCentre) {
  const int32_t difference = position - recordCentre;
  // e.g. position 8000 against centre -8000 differs by 16000, beyond 8192, so +16384; exactly half
  // gives 0.
  if (difference > kWorldWidthUnits / 2) return kWorldWidthUnits;
  if (difference < -kWorldWidthUnits / 2) return -kWorldWidthUnits;
  return 0;
}

cell_info* SpareCellRecords::RecordFor(cell_info* record, Fixedpoint x, Fixedpoint z) {
  if (!record) return nullptr;
  const int32_t shiftX = WrapShift(x >> 16, record->originX);
  const int32_t shiftZ = WrapShift(z >> 16, record->originZ);
  if (shiftX == 0 && shiftZ == 0) return record;
  if (auto found = mSpareOf.find(record); found != mSpareOf.end()) return found->second;
  // Every listed cell has at most one spare, and no more cells are listed than the reserve.
  if (mSpares.size() == mSpares.capacity()) return record;
  cell_info& spare = mSpares.emplace_back(*record);
  spare.originX = static_cast<int16_t>(spare.originX + shiftX);
  spare.originZ = static_cast<int16_t>(spare.originZ + shiftZ);
  mSpareOf.emplace(record, &spare);
  return &spare;
}
