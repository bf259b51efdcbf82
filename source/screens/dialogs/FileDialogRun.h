#pragma once
#include <cstdint>
#include <string>

class ScreenHost;

// The result of a dialog that was cancelled (also by a close request or a quit message).
constexpr uint32_t kFileDialogCancelled = 0x80000000u;

// Runs the game's own file dialog until it is answered: the path buffer's folder and name
// propose where to start, the answer replaces it. The dialog starts in the initial
// directory when it exists, else in the buffer's folder, else in the host's default folder.
// While open it runs its own loop (queued messages dispatched as in play, the windows
// drawn and presented, a 30 ms wait); a close request or quit message cancels it and is
// posted again once it has closed. 0, or kFileDialogCancelled.
uint32_t RunOpenFileDialog(ScreenHost& host, std::string& path, const std::string& title, const std::string& filterList,
                           const std::string& initialDirectory);
uint32_t RunSaveFileDialog(ScreenHost& host, std::string& path, const std::string& title, const std::string& filterList,
                           const std::string& initialDirectory);
