#pragma once
#include <cstdint>
#include <string>

// The settings files the game writes itself (the preferences, the key bindings) are small;
// a larger one is no such file and counts as damaged.
inline constexpr int64_t kSettingsFileMaxSize = 1024 * 1024;

// Why the file cannot be read as a settings file: the reason it does not open, or "larger
// than 1 MB"; empty when it opens and fits.
std::string SettingsFileProblem(const std::string& path);
