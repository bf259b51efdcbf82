#include "dataset/TuningFileStep.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>


namespace {

std::vector<std::filesystem::path> Fragments(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> fragments;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
    if (entry.is_regular_file() && entry.path().extension() == ".twk") fragments.push_back(entry.path());
  std::sort(fragments.begin(), fragments.end());
  return fragments;
}

}  // namespace

bool WriteTuningFileStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error) {
  const std::vector<std::filesystem::path> fragments = Fragments(std::filesystem::path(sourceFolder) / "tuning");
  if (fragments.empty()) return error = "has no tuning fragment (tuning/*.twk)", false;
  std::string joined;
  for (const std::filesystem::path& fragment : fragments) {
    std::ifstream in(fragment, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return error = fragment.filename().string() + " cannot be read", false;
    joined += text.str();
    if (!joined.empty() && joined.back() != '\n') joined += '\n';
  }
  std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
  out << joined;
  out.close();
  if (!out) return error = "cannot be written", false;
  return true;
}
