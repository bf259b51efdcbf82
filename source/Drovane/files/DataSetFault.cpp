#include "Drovane/files/DataSetFault.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include <set>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/DataPaths.h"
#include "platform/files/FilePath.h"

namespace {

DataSetFault gFault;
bool gHasFault = false;

// The files the game went on without, named once each, and their messages not shown yet.
std::mutex gDamagedLock;
std::set<std::string> gNamedFiles;
std::deque<std::string> gWaitingMessages;

constexpr const char* kMissing = "is missing or cannot be read.";

// Only the first fault is kept and logged: the people of one step may all meet the same
// damaged tree.
bool Keep(const std::string& file, const std::string& reason) {
  if (gHasFault) return false;
  gFault = {file, reason};
  gHasFault = true;
  return true;
}

// The path as it is on the disk (the game's names ignore letter case), with "/".
std::string WithSlashes(const std::string& path) {
  std::string resolved = path.empty() ? path : platform::ResolvePath(path);
  std::replace(resolved.begin(), resolved.end(), '\\', '/');
  return resolved;
}

// The path inside the root, or empty when the root does not hold it.
std::string InsideRoot(const std::string& path, std::string root) {
  root = WithSlashes(root);
  if (root.empty()) return {};
  if (root.back() != '/') root += '/';
  if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0) return {};
  return path.substr(root.size());
}

std::string DamagedText(const std::string& file, const std::string& reason) {
  return "The data file \"" + DataFileName(file) + "\" is damaged: " + reason;
}

std::string MissingText(const std::string& file) { return "The data file \"" + DataFileName(file) + "\" " + kMissing; }

// The message of a file the game goes on without, kept and logged the first time only. The
// game's names ignore letter case, and a missing file keeps the case it was asked by.
void NameOnce(const std::string& file, const std::string& text) {
  std::string key = DataFileName(file);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  {
    std::lock_guard<std::mutex> lock(gDamagedLock);
    if (!gNamedFiles.insert(key).second) return;
    gWaitingMessages.push_back(text);
  }
  DebugPrintf("%s\n", text.c_str());
}

}  // namespace

bool IsDataSetFile(const std::string& path) {
  const std::string slashed = WithSlashes(path);
  for (const std::string& root : {gDataPaths.RootA(), gDataPaths.RootB()}) {
    if (!InsideRoot(slashed, root).empty()) return true;
  }
  return false;
}

std::string DataFileName(const std::string& path) {
  const std::string slashed = WithSlashes(path);
  for (const std::string& root : {gDataPaths.RootA(), gDataPaths.RootB()}) {
    std::string inside = InsideRoot(slashed, root);
    if (!inside.empty()) return inside;
  }
  return slashed;
}

void ReportDataSetFault(const std::string& file, const std::string& reason) {
  if (Keep(file, reason)) DebugPrintf("The data file \"%s\" is damaged: %s\n", DataFileName(file).c_str(), reason.c_str());
}

void ReportMissingDataFile(const std::string& file) {
  if (Keep(file, "")) DebugPrintf("%s\n", MissingText(file).c_str());
}

bool HasDataSetFault() { return gHasFault; }

const DataSetFault& GetDataSetFault() { return gFault; }

void ClearDataSetFault() {
  gFault = {};
  gHasFault = false;
}

std::string DataSetFaultText() {
  if (!gHasFault) return {};
  if (gFault.reason.empty()) return MissingText(gFault.file);
  return DamagedText(gFault.file, gFault.reason);
}

void ReportDamagedDataFile(const std::string& file, const std::string& reason) {
  NameOnce(file, DamagedText(file, reason));
}

void ReportUnreadableDataFile(const std::string& path) {
  if (IsDataSetFile(path)) NameOnce(path, MissingText(path));
}

bool TakeDamagedDataFileMessage(std::string& text) {
  std::lock_guard<std::mutex> lock(gDamagedLock);
  if (gWaitingMessages.empty()) return false;
  text = std::move(gWaitingMessages.front());
  gWaitingMessages.pop_front();
  return true;
}

void ForgetDamagedDataFiles() {
  std::lock_guard<std::mutex> lock(gDamagedLock);
  gNamedFiles.clear();
  gWaitingMessages.clear();
}
