// Compiles the behaviour trees' sources into a people resource file:
//   people-trees FOLDER OUTPUT
// reads every "*.tree" file of FOLDER and writes their trees as 'BHAV' resources to OUTPUT.
// A source it refuses is named with its line on stderr, and the exit status is then 1.
#include <cstdio>
#include <string>
#include <vector>

#include "peoplefiles/PeopleFileWriter.h"
#include "peoplefiles/TreeCompiler.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: people-trees FOLDER OUTPUT\n");
    return 2;
  }
  std::string error;
  std::vector<TreeText> sources;
  std::vector<CompiledTree> trees;
  if (!ReadTreeFolder(argv[1], sources, error) || !CompileTrees(sources, trees, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  PeopleFileWriter writer;
  AddTrees(trees, writer);
  std::vector<uint8_t> bytes = writer.Build();
  FILE* out = std::fopen(argv[2], "wb");
  bool written = out && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (out && std::fclose(out) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%zu trees written to %s\n", trees.size(), argv[2]);
  return 0;
}
