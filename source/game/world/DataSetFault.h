#pragma once
#include <string>

// A file of the data set that the world's start found damaged: the start stops there, and
// the game tells the player which file and what is wrong, once. Only the first file met is
// kept; the start runs on one thread, and the game reads the fault after it ended.
struct DataSetFault {
  std::string file;
  std::string reason;
};

// Keeps the fault unless one is kept already, and logs it.
void ReportDataSetFault(const std::string& file, const std::string& reason);
bool HasDataSetFault();
const DataSetFault& GetDataSetFault();
void ClearDataSetFault();
// "The data file "NAME" is damaged: REASON", the file by its name without its folders, for
// the message shown to the player; empty when no fault is kept.
std::string DataSetFaultText();
