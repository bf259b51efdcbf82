#pragma once
#include <string>

// The string table of the data set, from the text source "strings.txt"; the check reads and
// parses the source without writing the table.
bool CheckStringTableStep(const std::string& sourceFolder, std::string& error);
bool WriteStringTableStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error);
