/*
 * Keeps a registry of tuning sections: game code registers arrays of TweakVariable (pointer and
 * size), and reading a profile file from the tuning folder writes each section's values straight
 * into those variables. Section indices in gSections are what gErrors records, capped at
 * kTweakMaxSections entries. TweakRegisterMessage must come first, since it clears the registry. A
 * section may redirect to another file, and each distinct file is loaded once per read. Live
 * reloads try the world-loading mutex and, when it is busy, leave a pending flag instead of
 * waiting.
 */
#include "game/P3Tweak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>

#include "Drovane/files/DataPaths.h"
#include "Drovane/files/DataSetFault.h"
#include "Drovane/debug/DebugLog.h"
#include "game/P3WorldLoading.h"
#include "platform/files/FileHandle.h"
#include "platform/files/ProfileFile.h"
#include "platform/window/RegisteredMessages.h"

namespace {

// Holds copies of the registered TweakVariable descriptors; only the first count entries are used.
struct TweakSection {
  std::array<TweakVariable, kTweakMaxValues> values;
  int32_t count = 0;
  std::string name;
};

// Defaults passed to the profile lookups and compared afterwards, so an absent key can be told
// apart from any value.
constexpr const char* kNoRedirect = "NO_REDIRECT";
constexpr const char* kNoSectionText = "TWK_ERR_NO_SECTION";
constexpr const char* kCorruptedText = "CORRUPTED_FILE";
constexpr const char* kAdministration = "General Administration";
// Length limits passed to GetString for file names, value texts and type texts.
constexpr size_t kMaxFileName = 299;
constexpr size_t kMaxValueText = 14;
constexpr size_t kMaxTypeText = 19;

// A section's index in this vector is the index RecordError stores and TweakReadSection takes.
std::vector<TweakSection> gSections;
// Section indices of failed reads; entries past kTweakMaxSections are dropped.
std::vector<int32_t> gErrors;
uint32_t gMessageId = 0;
// A live-tuning message came while a world was loading; the next frame reads the tuning.
bool gReloadPending = false;

std::string TuningPath(const char* fileName) {
  std::string path;
  gDataPaths.GetPathString(kDataTuning, 0, fileName ? fileName : "", path);
  return path;
}

platform::ProfileFile LoadTuningFile(const char* fileName) {
  platform::ProfileFile file;
  file.Load(TuningPath(fileName));
  return file;
}

// A file name that a tuning file gives stays inside the tuning folder: no absolute path or
// drive, and no ".." component, with either separator.
bool StaysInTuningFolder(const std::string& name) {
  // Examples: "sub\a.ini" passes, while "/a.ini", "C:a.ini", "../a.ini" and "a/../b" fail. Only a
  // whole component equal to ".." fails, so "a..b" passes. The loop condition also visits the
  // empty component after a trailing separator; start then goes one past the end and the loop
  // stops.
  if (name.empty() || name.front() == '\\' || name.front() == '/' || name.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

// Returns true when the name is refused, after logging the key, the name and the section.
bool RefusedName(const std::string& key, const std::string& name, const std::string& section) {
  if (StaysInTuningFolder(name)) return false;
  DebugPrintf("Tuning section %s: %s \"%s\" leaves the tuning folder and is refused\n", section.c_str(), key.c_str(),
              name.c_str());
  return true;
}

void RecordError(int32_t index) {
  if (gErrors.size() < static_cast<size_t>(kTweakMaxSections)) gErrors.push_back(index);
}

// 16.16 fixed point: 1.5 becomes 98304. NaN gives 0, and 32768.0 or more clamps to INT32_MAX. The
// cast truncates toward zero, so -0.00001 gives 0.
int32_t ToFixedPoint(double value) {
  double scaled = value * 65536.0;
  if (std::isnan(scaled)) return 0;
  if (scaled >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (scaled <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(scaled);
}

// Converts the value text by its type and stores it when the variable has the type's size.
void StoreValue(const TweakSection& section, int32_t i, const std::string& text, const std::string& type) {
  const TweakVariable& variable = section.values[static_cast<size_t>(i)];
  int32_t whole = 0;
  double real = 0;
  const void* bytes = &whole;
  size_t size = sizeof whole;
  // "fxpt" and "double" are the only named types. Any other text, including the sentinel for a
  // missing type, is parsed as a 4-byte int.
  if (type == "fxpt") {
    whole = ToFixedPoint(platform::ParseProfileDouble(text));
  } else if (type == "double") {
    real = platform::ParseProfileDouble(text);
    bytes = &real;
    size = sizeof real;
  } else {
    whole = platform::ParseProfileInt(text);
  }
  // The byte count must match the variable exactly: a "double" value for a 4-byte variable, or an
  // int for an 8-byte one, is logged and not stored.
  if (!variable.pointer || variable.size != size) {
    DebugPrintf("Tuning %s value %d is %s but its variable has %zu bytes: not stored\n",
                section.name.c_str(), i, type.c_str(), variable.size);
    return;
  }
  // Raw bytes are copied into game memory, so the registered pointer must still be valid when the
  // file is read.
  std::memcpy(variable.pointer, bytes, size);
}

// A tuning file that is there but lacks a section the game tunes, or a value of one, is
// named as damaged, and one that is missing as missing; the game goes on with what it read.
void ReportDamagedTuning(const std::string& fileName, const std::string& what) {
  // The path is resolved only to choose between the damaged and the unreadable report.
  const std::string path = TuningPath(fileName.c_str());
  if (platform::RegularFileExists(path))
    ReportDamagedDataFile(path, what);
  else
    ReportUnreadableDataFile(path);
}

void ReadSectionFrom(const platform::ProfileFile& file, const std::string& fileName, const std::string& sectionName,
                     int32_t index) {
  // An out-of-range index returns without recording an error.
  if (index < 0 || index >= static_cast<int32_t>(gSections.size())) return;
  // A missing NumCtrl key counts as a missing section; only this case is recorded in gErrors.
  int32_t count = file.GetInt(sectionName, "NumCtrl", kTweakNoSection);
  if (count == kTweakNoSection) {
    ReportDamagedTuning(fileName, "it lacks the section \"" + sectionName + "\"");
    RecordError(index);
    return;
  }
  const TweakSection& section = gSections[static_cast<size_t>(index)];
  // A file with NumCtrl 5 for a section registered with 3 values stores Ctrl0 to Ctrl2. A negative
  // count stores nothing.
  int32_t stored = std::min(count, section.count);
  for (int32_t i = 0; i < stored; ++i) {
    std::string prefix = "Ctrl" + std::to_string(i);
    std::string text = file.GetString(sectionName, prefix + "_Value", kNoSectionText, kMaxValueText);
    std::string type = file.GetString(sectionName, prefix + "_DataType", kCorruptedText, kMaxTypeText);
    // Reporting does not skip StoreValue, and this case is not added to gErrors.
    if (text == kNoSectionText || type == kCorruptedText)
      ReportDamagedTuning(fileName, "the section \"" + sectionName + "\" lacks " + prefix + "'s value or type");
    StoreValue(section, i, text, type);
  }
}

}  // namespace

// Clears the registry, so sections registered before this call are lost.
uint32_t TweakRegisterMessage() {
  gMessageId = platform::RegisterWindowMessage(kTweakMessageName);
  gSections.clear();
  gErrors.clear();
  return gMessageId;
}

uint32_t TweakMessageId() {
  return gMessageId;
}

// Returns the first section with that name, or -1 for a null or unknown name.
int32_t TweakFindSection(const char* name) {
  for (size_t index = 0; index < gSections.size(); ++index) {
    if (name && gSections[index].name == name) return static_cast<int32_t>(index);
  }
  return -1;
}

// Returns the new section count (the third registration returns 3) or an error code. A negative
// count registers an empty section. Duplicate names are not refused here.
int32_t TweakRegisterSection(const TweakVariable* values, int32_t count, const char* name) {
  if (gSections.size() >= static_cast<size_t>(kTweakMaxSections)) return kTweakTooManySections;
  if (count > kTweakMaxValues) return kTweakTooManyValues;
  TweakSection section;
  section.count = std::max(count, 0);
  std::copy(values, values + section.count, section.values.begin());
  section.name = name ? name : "";
  if (section.name.size() > kTweakMaxNameLength) {
    DebugPrintf("Tuning section name cut to %zu characters: %s\n", kTweakMaxNameLength, section.name.c_str());
    section.name.resize(kTweakMaxNameLength);
  }
  gSections.push_back(std::move(section));
  return static_cast<int32_t>(gSections.size());
}

// When the name is already registered, returns the current section count, not the found index.
int32_t TweakRegisterSectionOnce(const TweakVariable* values, int32_t count, const char* name) {
  if (TweakFindSection(name) >= 0) return TweakSectionCount();
  return TweakRegisterSection(values, count, name);
}


// The returned count is the number of sections in the given file, not the number read. A
// "Redirect" key in a section names another file for that section; each distinct file is loaded
// once into the map and reused.
size_t TweakReadAllSections(const char* fileName) {
  std::string given = fileName ? fileName : "";
  std::map<std::string, platform::ProfileFile> files;
  files.emplace(given, LoadTuningFile(given.c_str()));
  size_t held = files[given].Sections().size();
  for (size_t index = 0; index < gSections.size(); ++index) {
    const std::string& name = gSections[index].name;
    std::string redirect = files[given].GetString(name, "Redirect", kNoRedirect, kMaxFileName);
    if (redirect != kNoRedirect && RefusedName("Redirect", redirect, name)) {
      RecordError(static_cast<int32_t>(index));
      continue;
    }
    // Either string lives for the whole loop pass, so the reference stays valid.
    const std::string& source = redirect != kNoRedirect ? redirect : given;
    if (!files.count(source)) files.emplace(source, LoadTuningFile(source.c_str()));
    ReadSectionFrom(files[source], source, name, static_cast<int32_t>(index));
  }
  return held;
}

// Reads one section from the named file without following its Redirect.
void TweakReadSection(const char* fileName, const char* sectionName, int32_t index) {
  ReadSectionFrom(LoadTuningFile(fileName), fileName ? fileName : "", sectionName ? sectionName : "", index);
}

// gErrors is cleared first, so the count returned covers this call only. The control file's
// "General Administration" section picks either every section ("ALL", the default) or one section
// from one file when singleSection is set.
int32_t TweakReadFile(const char* fileName, bool singleSection) {
  gErrors.clear();
  std::string controlPath = TuningPath(fileName);
  platform::ProfileFile control;
  control.Load(controlPath);
  std::string readFile = control.GetString(kAdministration, "ReadFile", "ALL", kMaxFileName);
  if (!singleSection || readFile == "ALL") {
    TweakReadAllSections(fileName);
    return TweakErrorCount();
  }
  std::string wanted = control.GetString(kAdministration, "ReadSection", kNoSectionText, kTweakMaxNameLength);
  // Without a ReadSection key, nothing is read and kTweakNoSection is returned.
  if (wanted == kNoSectionText) return kTweakNoSection;
  for (size_t index = 0; index < gSections.size(); ++index) {
    if (gSections[index].name != wanted) continue;
    // A refused file name records an error and breaks before the control file is reset, so the
    // same request stays in place.
    if (RefusedName("ReadFile", readFile, wanted)) {
      RecordError(static_cast<int32_t>(index));
      break;
    }
    TweakReadSection(readFile.c_str(), wanted.c_str(), static_cast<int32_t>(index));
    // The request is carried out once.
    control.Set(kAdministration, "ReadFile", "ALL");
    control.Save(controlPath);
    break;
  }
  return TweakErrorCount();
}

int32_t TweakErrorCount() {
  return static_cast<int32_t>(gErrors.size());
}

const std::vector<int32_t>& TweakErrorList() {
  return gErrors;
}

int32_t TweakSectionCount() {
  return static_cast<int32_t>(gSections.size());
}


void TweakAfterReload() {}

// Does not wait for a world load. When the mutex is held elsewhere, only the pending flag is set,
// and TweakReloadPending reports it so the next frame can call again.
void TweakLiveReload() {
  std::unique_lock loading(WorldLoadingMutex(), std::try_to_lock);
  if (!loading.owns_lock()) {
    gReloadPending = true;
    return;
  }
  gReloadPending = false;
  // gErrors is not cleared here, so errors from earlier reads stay in the list until
  // TweakRegisterMessage or TweakReadFile clears it.
  size_t held = TweakReadAllSections(kTweakFileName);
  TweakAfterReload();
  std::string path = TuningPath(kTweakFileName);
  if (platform::RegularFileExists(path)) {
    DebugPrintf("Tuning read from %s: %zu sections.\n", path.c_str(), held);
  } else {
    DebugPrintf("No tuning file %s: nothing was read.\n", path.c_str());
  }
}

bool TweakReloadPending() {
  return gReloadPending;
}

// Copies up to the first NUL or '\r', or destSize - 1 characters, and always terminates. Example:
// "abc\r\n" into 10 bytes gives "abc" and returns 3. "abcdef" into 3 bytes gives "ab" and returns
// 2. A '\n' is copied. A null source gives an empty string, and a null dest or zero size writes
// nothing and returns 0.
size_t TweakCopyLine(char* dest, size_t destSize, const char* source) {
  if (!dest || destSize == 0) return 0;
  size_t n = 0;
  while (source && source[n] && source[n] != '\r' && n + 1 < destSize) {
    dest[n] = source[n];
    ++n;
  }
  dest[n] = '\0';
  return n;
}
