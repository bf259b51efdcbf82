/*
 * Joins the tuning fragments, every regular *.twk file in the source folder's tuning subfolder,
 * into one text in path order, after checking that each line is a section header, a key and value,
 * a comment or a blank. Both entry points run the same join: the check keeps only the verdict and
 * error, while the write step also saves the joined text over the output path. Errors name the
 * fragment and its first bad line.
 */
#include "dataset/TuningFileStep.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The error_code overload keeps a missing or unreadable folder from throwing; it just yields no
// entries, which JoinFragments reports as having no fragment. Paths are sorted so the join order
// does not depend on the directory's listing order.
std::vector<std::filesystem::path> Fragments(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> fragments;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
    if (entry.is_regular_file() && entry.path().extension() == ".twk") fragments.push_back(entry.path());
  std::sort(fragments.begin(), fragments.end());
  return fragments;
}

// A section header, a key and its value, a comment or a blank.
bool IsTuningLine(const std::string& line) {
  if (line.empty() || line[0] == ';') return true;
  // A header needs at least one character between its brackets: "[]" has size 2 and fails, "[a]"
  // passes.
  if (line[0] == '[') return line.size() > 2 && line.back() == ']';
  const size_t equals = line.find('=');
  // The key before '=' must be non-empty: "=1" fails, "a=" passes.
  return equals != std::string::npos && equals > 0;
}

// The fragment's first line that is none of those, or 0.
int FirstBadLine(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Dropping a trailing carriage return lets fragments with CRLF line ends pass the same checks.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsTuningLine(line)) return number;
  }
  return 0;
}

// The fragments joined in name order; false when one is missing, unreadable or not tuning lines.
bool JoinFragments(const std::string& sourceFolder, std::string& joined, std::string& error) {
  const std::vector<std::filesystem::path> fragments = Fragments(std::filesystem::path(sourceFolder) / "tuning");
  // The comma expression stores the message and then returns false; the same form is used for
  // every failure below.
  if (fragments.empty()) return error = "has no tuning fragment (tuning/*.twk)", false;
  for (const std::filesystem::path& fragment : fragments) {
    std::ifstream in(fragment, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string name = fragment.filename().string();
    // A fragment that could not be opened leaves the stream in a failed state, which is caught
    // here.
    if (!in) return error = name + " cannot be read", false;
    if (const int bad = FirstBadLine(text.str()))
      return error = name + " line " + std::to_string(bad) + ": neither a section nor a value", false;
    joined += text.str();
    // Each fragment is made to end in a newline, so the next fragment's first line never runs onto
    // this one's last; the empty check keeps a leading empty fragment from adding a blank line.
    if (!joined.empty() && joined.back() != '\n') joined += '\n';
  }
  return true;
}

}  // namespace

// Builds the joined text only to discard it, so the check reports exactly what the write step
// would reject.
bool CheckTuningFileStep(const std::string& sourceFolder, std::string& error) {
  std::string joined;
  return JoinFragments(sourceFolder, joined, error);
}

bool WriteTuningFileStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error) {
  std::string joined;
  if (!JoinFragments(sourceFolder, joined, error)) return false;
  std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
  out << joined;
  out.close();
  // close flushes the stream, so a failure to open or to write shows in its state here.
  if (!out) return error = "cannot be written", false;
  return true;
}
