#pragma once
#include <string>

// A file of the data set that the world's start found damaged: the start stops there, and
// the game tells the player which file and what is wrong, once. Only the first file met is
// kept; the start runs on one thread, and the game reads the fault after it ended.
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
// "The data file "NAME" is damaged: REASON", or "... is missing or cannot be read.", the file
// by its name without its folders, for the message shown to the player; empty when no fault
// is kept.
std::string DataSetFaultText();
