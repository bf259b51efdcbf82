#pragma once
#include <string>

// The world's tuning file, from the text source "tuning/pel3d.twk": checked line by line
// (a section header, a key and its value, a comment or a blank) and written as it stands.
bool WriteTuningFileStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error);
