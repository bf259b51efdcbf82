/*
 * Loads the bodies and private animations of one resource file into the two global lists. For each
 * list the file is opened once to check it, then reopened while loading: the shared arrays of the
 * given types go first into Array2D's pool of loaded arrays, so that each item's
 * InstallArrayPointers can claim its own from there. Each indexed resource of the list type then
 * becomes an item. Any assertion raised during loading is caught by an XAssertCollector, and the
 * whole load is then thrown away. DeleteAllBodies empties the lists, frees the arrays no item
 * claimed and clears the record of loaded types.
 */
#include "X/Body/BodyLists.h"

#include <cstring>

#include "Drovane/debug/ErrorReport.h"
#include "X/Body/BodySwizzle.h"
#include "X/File/OpenIfClosed.h"
#include "X/Y/PascalString.h"
#include "X/Y/XAssert.h"

cBList<bBody>* gBodies = nullptr;
cBList<bPrivAnim>* gPrivAnims = nullptr;

namespace {

constexpr uint32_t kBodyType = 0x424F4443;       // 'BODC'
constexpr uint32_t kPrivAnimType = 0x414E4950;   // 'ANIP'
constexpr uint32_t kPartArrayType = 0x41524350;  // 'ARCP'
constexpr uint32_t kLookupArrayType = 0x41524C55;  // 'ARLU'
constexpr uint32_t kFrameArrayType = 0x41525050;   // 'ARPP'

// Makes the list's file and opens it by the path, then closes it again: false when it does
// not open.
template <typename Item>
bool MakeList(cBList<Item>& list, const std::string& path, uint32_t type) {
  // The list owns its file object. It is only opened here as a check, and LoadAllItems opens it
  // again.
  list.file = std::make_unique<ResFile>();
  if (list.file->IsOpen()) X_ASSERT("make a new resfile and then it's valid already?");
  if (list.file->Open(path.c_str()) != 0) {
    list.file.reset();
    return false;
  }
  list.file->Close();
  // The type is set only once the file has opened; LoadAllItems reports a list whose type is still
  // 0.
  list.type = type;
  return true;
}

// Loads one item from its handle and adds it to the list; an item refused on the way is
// deleted at once.
template <typename Item>
void LoadItem(cBList<Item>& list, Handle handle) {
  auto* item = new Item;
  const bool loaded = item->LoadFromHandle(handle, list.file.get(), list.type);
  if (loaded) item->InstallArrayPointers(true);
  // The list takes ownership only when Add accepts the item; a failed load or a refused Add frees
  // it here.
  if (!loaded || !list.Add(item)) delete item;
}

template <typename Item>
void LoadAllItems(cBList<Item>& list, uint32_t arrayType, int32_t entrySize, SwizzleProc swizzle,
                  uint32_t secondArrayType = 0, int32_t secondEntrySize = 0, SwizzleProc secondSwizzle = nullptr) {
  ResFile* file = list.file.get();
  if (!file) {
    X_ASSERT("must load bodies from a file?");
    return;
  }
  if (list.type == 0) X_ASSERT("must set type before loading");
  // OpenIfClosed tells whether this call opened the file, so the file is closed at the end only in
  // that case and a file that was already open stays open.
  const bool openedHere = OpenIfClosed(file);
  if (!file->IsOpen()) return;
  // Arrays must be loaded before the items so that the items find them when they install their
  // array pointers.
  Array2D::LoadAllOfType(file, arrayType, entrySize, swizzle);
  if (secondArrayType != 0) Array2D::LoadAllOfType(file, secondArrayType, secondEntrySize, secondSwizzle);
  const int32_t count = file->CountResources(list.type);
  // Resource indices are 1-based, so the loop runs from 1 up to and including the count.
  for (int32_t index = 1; index <= count; ++index) {
    Handle handle = file->GetIndResource(list.type, index, SwizzleBBaseHeader);
    // A missing handle skips only that index. Its assertion is still collected, so LoadBodies
    // refuses the whole file.
    if (!handle) {
      X_ASSERT("couldn't load an indexed body");
      continue;
    }
    LoadItem(list, handle);
  }
  if (openedHere) file->Close();
}

}  // namespace

bool LoadBodies(const std::string& path, std::string* fault) {
  // Any earlier lists are freed first, so a second load replaces the first instead of adding to
  // it.
  DeleteAllBodies();
  gBodies = new cBList<bBody>;
  gPrivAnims = new cBList<bPrivAnim>;
  bool opened = false;
  std::string broken;
  {
    // Assertions raised while this block runs are collected rather than shown. The first one is
    // read before the collector goes out of scope.
    XAssertCollector rules;
    opened = MakeList(*gBodies, path, kBodyType);
    if (opened) {
      LoadAllItems(*gBodies, kPartArrayType, kPartRecordSize, swizzlebodypart, kLookupArrayType,
                   bBody::kLookupEntrySize, swizzleanimlookup);
      // When the animation list does not open, gPrivAnims stays an empty list and the bodies are
      // kept.
      if (MakeList(*gPrivAnims, path, kPrivAnimType))
        LoadAllItems(*gPrivAnims, kFrameArrayType, bPrivAnim::kFramePartSize, swizzlepartinfo);
    }
    broken = rules.FirstMessage();
  }
  // A single broken rule throws away both lists, including bodies that had loaded without trouble.
  if (!broken.empty()) {
    if (fault) *fault = broken;
    DeleteAllBodies();
    return false;
  }
  if (opened) return true;
  // This assertion is raised outside the collector's block, so it is reported in the normal way
  // rather than through fault.
  X_ASSERT("couldn't open file");
  ShowProgramError();
  return false;
}

void DeleteAllBodies() {
  // Private animations are deleted before the bodies.
  if (gPrivAnims) gPrivAnims->DeleteItems();
  if (gBodies) gBodies->DeleteItems();
  delete gPrivAnims;
  delete gBodies;
  gPrivAnims = nullptr;
  gBodies = nullptr;
  Array2D::FreeAllLoaded();
}

bBody* FindBody(uint32_t nameCode) { return gBodies ? gBodies->FindByCode(nameCode) : nullptr; }

bPrivAnim* GetPrivAnim(const bBody* body, uint32_t key) {
  if (!body || !body->Lookup()) return nullptr;
  Array2D* lookup = body->Lookup();
  // Row 0 of the lookup holds one 8-byte entry per column: the key at offset 0 and the animation's
  // name code at offset 4, both already put in machine order by swizzleanimlookup.
  for (int32_t column = 0; column < lookup->Columns(); ++column) {
    const uint8_t* entry = lookup->Entry(0, column);
    if (ReadPartField<uint32_t>(entry, 0) != key) continue;
    const uint32_t code = ReadPartField<uint32_t>(entry, 4);
    bPrivAnim* anim = gPrivAnims ? gPrivAnims->FindByCode(code) : nullptr;
    if (!anim) X_ASSERT("couldn't get private animation");
    // The first column whose key matches ends the search, even when its animation is not loaded
    // and null comes back.
    return anim;
  }
  return nullptr;
}
