#pragma once
#include <string>

// "tweak/pel3d.twk": the tuning file, joined from the fragments of data/tuning (each *.twk
// holds the sections of one part of the game), in name order. The check reads the fragments
// without writing the file.
bool CheckTuningFileStep(const std::string& sourceFolder, std::string& error);
bool WriteTuningFileStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error);
