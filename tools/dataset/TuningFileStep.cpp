#include "dataset/TuningFileStep.h"

#include <sstream>

#include "platform/Process.h"
#include "platform/WholeFile.h"

namespace {

bool IsTuningLine(const std::string& line) {
  if (line.empty() || line[0] == ';') return true;
  if (line[0] == '[') return line.size() > 2 && line.back() == ']';
  size_t equals = line.find('=');
  return equals != std::string::npos && equals > 0;
}

}  // namespace

bool WriteTuningFileStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error) {
  std::string source;
  if (!platform::ReadWholeFile(platform::ToGamePath(sourceFolder + "/tuning/pel3d.twk"), source))
    return error = "cannot be read", false;
  std::istringstream lines(source);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsTuningLine(line)) return error = "line " + std::to_string(number) + ": neither a section nor a value", false;
  }
  if (!platform::SaveWholeFile(platform::ToGamePath(outputPath), source.data(), source.size()))
    return error = "cannot be written", false;
  return true;
}
