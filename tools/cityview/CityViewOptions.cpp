/*
 * Parses city-view's command line into CityViewOptions. Each argument starting with "--" goes to
 * TakeOption, which may use the next argument as its value by moving the shared index on. Every
 * other argument is a file, and exactly two are needed: the city, then the picture. Parsing stops
 * at the first error. The range checks that follow each overwrite the error, so the last one that
 * fails is the one reported.
 */
#include "cityview/CityViewOptions.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace {

bool ReadNumber(const char* text, int& value) {
  const char* end = text + std::strlen(text);
  auto [stop, result] = std::from_chars(text, end, value);
  // The whole string must be a decimal int. "12" and "-3" pass; "12a", an empty string and values
  // out of int range fail.
  return result == std::errc() && stop == end && stop != text;
}

// The option's number into value; an error when it is missing or not a whole number.
bool TakeNumber(int argc, char** argv, int& i, int& value, std::string& error) {
  if (i + 1 >= argc || !ReadNumber(argv[i + 1], value)) {
    error = std::string(argv[i]) + " needs a whole number";
    return false;
  }
  // Steps past the value so the caller's loop resumes after it.
  ++i;
  return true;
}

// "X,Y": a tile of the city, each from 0 to 127.
bool TakeTile(int argc, char** argv, int& i, CityViewOptions& options, std::string& error) {
  // A missing value reads as empty, which has no comma and fails. "5,7" gives x 5 and y 7; "5,7,8"
  // fails because "7,8" is not a whole number.
  const char* text = i + 1 < argc ? argv[i + 1] : "";
  const char* comma = std::strchr(text, ',');
  int x = -1, y = -1;
  if (!comma || !ReadNumber(comma + 1, y) || !ReadNumber(std::string(text, comma).c_str(), x) || x < 0 || x > 127 ||
      y < 0 || y > 127) {
    error = std::string(argv[i]) + " needs a tile X,Y of 0 to 127 each";
    return false;
  }
  options.burn = std::make_pair(x, y);
  ++i;
  return true;
}

bool IsCameraOption(const std::string& name) {
  return name == "--x" || name == "--z" || name == "--height" || name == "--heading" || name == "--pitch";
}

bool TakeOption(int argc, char** argv, int& i, CityViewOptions& options, std::string& error) {
  const std::string name = argv[i];
  // Set even when the option's number then turns out missing or bad.
  options.cameraGiven |= IsCameraOption(name);
  // Flag options return true through the assignment.
  if (name == "--night") return options.night = true;
  if (name == "--burn") return TakeTile(argc, argv, i, options, error);
  if (name == "--untextured-ground") return options.untexturedGround = true;
  int value = 0;
  // These are optional fields, so the number is read into a local and stored only on success.
  if (name == "--x" || name == "--z" || name == "--heading") {
    if (!TakeNumber(argc, argv, i, value, error)) return false;
    (name == "--x" ? options.x : name == "--z" ? options.z : options.heading) = value;
    return true;
  }
  // The other numeric options write straight into their int field; any other name, a bare "--"
  // included, is unknown.
  int* field = name == "--height"    ? &options.height
               : name == "--pitch"   ? &options.pitch
               : name == "--depth"   ? &options.depth
               : name == "--seconds" ? &options.seconds
                                     : nullptr;
  if (!field) {
    error = "unknown option " + name;
    return false;
  }
  return TakeNumber(argc, argv, i, *field, error);
}

}  // namespace

std::string CityViewUsage() {
  return "usage: city-view CITY OUT.png [--x X --z Z] [--height H] [--heading DEGREES] [--pitch DEGREES] "
         "[--night] [--depth 13-61] [--untextured-ground] [--seconds S] [--burn X,Y]";
}

CityViewOptions ParseCityViewOptions(int argc, char** argv, std::string& error) {
  CityViewOptions options;
  error.clear();
  std::vector<std::string> files;
  for (int i = 0; i < argc && error.empty(); ++i) {
    if (std::strncmp(argv[i], "--", 2) == 0) {
      // The return value is not needed; a failure shows up as a non-empty error, which ends the
      // loop.
      TakeOption(argc, argv, i, options, error);
    } else {
      files.emplace_back(argv[i]);
    }
  }
  if (!error.empty()) return options;
  if (files.size() != 2) {
    error = "a city and a picture are needed";
    return options;
  }
  // These checks run one after another without stopping.
  if (options.x.has_value() != options.z.has_value()) error = "--x and --z go together";
  // A coordinate left out passes; a given one must lie from -8192 to 8191.
  const auto onMap = [](std::optional<int> v) { return !v || (*v >= -8192 && *v < 8192); };
  if (!onMap(options.x) || !onMap(options.z)) error = "--x and --z lie from -8192 to 8191";
  if (options.height < 0 || options.height > 16000) error = "--height lies from 0 to 16000";
  if (options.depth < 13 || options.depth > 61) error = "--depth lies from 13 to 61";
  if (options.seconds < 0 || options.seconds > 3600) error = "--seconds lies from 0 to 3600";
  // The city and output are filled in even when a range check failed.
  options.city = files[0];
  options.output = files[1];
  return options;
}
