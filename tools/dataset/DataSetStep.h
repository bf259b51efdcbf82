#pragma once
#include <functional>
#include <string>
#include <vector>

// One kind of file of the data set: the file it makes (relative to the data set's folder,
// '/' separated), the source it is made from (relative to data/, or a note for a file made
// by code alone) and the writer. A writer writes the whole file at outputPath (a system
// path) and returns true, or explains the failure in error. A step made from a source that
// can be refused has a check too: it reads the source and applies the step's rules without
// writing anything, so that the generator refuses a bad source before it makes any file.
struct DataSetStep {
  std::string file;
  std::string source;
  std::function<bool(const std::string& sourceFolder, const std::string& outputPath, std::string& error)> write;
  std::function<bool(const std::string& sourceFolder, std::string& error)> check = nullptr;
};

// Every step, in the order they run. A new kind of file adds its step here.
const std::vector<DataSetStep>& DataSetSteps();
