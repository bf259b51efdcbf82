#pragma once
#include <string>

// Damaged files of the data set, as the player is told of them. Two kinds:
// - a file the world's start cannot do without (an object set, the people's files, the
//   default city): the start stops there, and the game names the file and what is wrong in
//   one message whose OK leads back to the main menu. Only the first such file is kept; the
//   start runs on one thread, and the game reads the fault after it ended.
// - a file the game goes on without (a picture left blank, a sound kept silent, a string
//   shown by its id): the first time it fails to read, or is found missing, one message
//   names it.
// A file is named by its path inside the data set ("cities/pengland.mv2"), with "/".
struct DataSetFault {
  std::string file;
  std::string reason;  // what is wrong; empty for a file that is missing or cannot be read
};

// Keeps the fault and logs it, unless one is kept already.
void ReportDataSetFault(const std::string& file, const std::string& reason);
// The same for a file of the data set that is missing or cannot be read.
void ReportMissingDataFile(const std::string& file);
bool HasDataSetFault();
const DataSetFault& GetDataSetFault();
void ClearDataSetFault();
// "The data file "NAME" is damaged: REASON", or "... is missing or cannot be read.";
// empty when no fault is kept.
std::string DataSetFaultText();

// A damaged file the game goes on without: logged, and kept for the player's message, the
// first time only. Any thread may report one (the sounds are read on the timer's).
void ReportDamagedDataFile(const std::string& file, const std::string& reason);
// A file of the data set the game goes on without that is missing or cannot be read: named
// as a damaged one is, once. A path outside the data roots is not the data set's (a file of
// the player's, a file some test made) and is not named.
void ReportUnreadableDataFile(const std::string& path);
// The oldest message of a damaged file not handed out yet; false when none waits.
bool TakeDamagedDataFileMessage(std::string& text);
// Forgets which files were named and drops the messages not handed out (a test's new game).
void ForgetDamagedDataFiles();

// Whether a data root holds the file (a file of the data set, not one of the player's).
bool IsDataSetFile(const std::string& path);

// The file's name as the player reads it: its path inside the data root that holds it, or
// the whole path when no root does, with "/" between its folders.
std::string DataFileName(const std::string& path);
