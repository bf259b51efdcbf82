#pragma once
#include <filesystem>
#include <functional>

// The data set in `from` again in `to`: its folders made, and each of its files a link to
// the original, but those whose path relative to `from` `leftOut` returns true for. A test
// then adds a damaged copy of a file, or lets one be missing, without touching the original.
inline void LinkDataSet(const std::filesystem::path& from, const std::filesystem::path& to,
                        const std::function<bool(const std::filesystem::path&)>& leftOut) {
  namespace fs = std::filesystem;
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path relative = fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(to / relative);
    } else if (!leftOut(relative)) {
      fs::create_symlink(entry.path(), to / relative);
    }
  }
}
