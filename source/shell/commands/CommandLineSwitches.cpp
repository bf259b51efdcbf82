/*
 * Splits a command line into whitespace-separated words and picks out the switches, which are
 * lower-cased names after a '/', '\' or '-' introducer. Each of the three lookups scans the words
 * afresh through SwitchName, so all of them agree on what counts as a switch.
 */
#include "shell/commands/CommandLineSwitches.h"

#include <cctype>
#include <sstream>

namespace {

bool IsIntroducer(char character) { return character == '/' || character == '\\' || character == '-'; }

// The switch's name in lower case; empty when the word is no switch.
std::string SwitchName(const std::string& word) {
  // A lone introducer such as "-" is no switch, since its name would be empty.
  if (word.size() < 2 || !IsIntroducer(word.front())) return {};
  std::string name = word.substr(1);
  // The cast to unsigned char keeps std::tolower away from negative char values, which it does not
  // accept.
  for (char& character : name) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  return name;
}

}  // namespace

std::vector<std::string> FindCommandLineSwitches(const std::string& commandLine) {
  std::vector<std::string> switches;
  std::istringstream words(commandLine);
  std::string word;
  while (words >> word) {
    std::string name = SwitchName(word);
    if (!name.empty()) switches.push_back(name);
  }
  return switches;
}

std::string FindCommandLineSwitchWord(const std::string& commandLine, const std::string& name) {
  std::istringstream words(commandLine);
  std::string word;
  while (words >> word) {
    // The name must already be lower case to match. For example, "/Map Town" with the name "map"
    // returns "Town".
    if (SwitchName(word) != name) continue;
    std::string next;
    // When the switch is the last word, the extraction fails and next stays empty.
    words >> next;
    return next;
  }
  return {};
}

std::string FindCommandLineSwitchRest(const std::string& commandLine, char letter) {
  std::istringstream words(commandLine);
  std::string word;
  while (words >> word) {
    std::string name = SwitchName(word);
    // The rest keeps the case it was typed in: "-DFoo" with the letter 'd' gives "Foo".
    if (!name.empty() && name[0] == letter) return word.substr(2);
  }
  return {};
}
