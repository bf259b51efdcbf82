#pragma once
#include <string>

// Where games are saved unless the player chose another folder: "My Saved Cities\" (its
// name in the current language) under the written-files folder, made with every missing
// parent. Empty, with a debug line, when it cannot be made.
std::string SaveFolder();

// The folder the main menu's open dialog starts in: the folder of the last file opened
// (preference 0x6eeeeee) when there is one, else the data set's cities folder for a city,
// else the save folder.
std::string OpenDialogStartFolder(bool forCity);

// The preferences records of the last folder opened from and saved into.
inline constexpr uint32_t kLastOpenFolderPrefsId = 0x6eeeeee;
inline constexpr uint32_t kLastSaveFolderPrefsId = 0x7eeeeee;
// The folder of a folder record, with its trailing backslash; empty when there is none, it
// has no zero, or it is no absolute folder that exists (the top of the disk counts as none),
// which a debug line tells.
std::string FolderPreference(uint32_t id);
// Stores the folder of the path (drive and folders) as the record, with its zero.
void StoreFolderPreference(uint32_t id, const std::string& path);
