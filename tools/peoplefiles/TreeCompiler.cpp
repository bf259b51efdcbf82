/*
 * Compiles text behaviour trees into 'BHAV' resource bytes and packs them into a resource file.
 * Each source is parsed line by line into a TreeDraft: nodes with their target words still
 * unresolved, plus a label table. CheckTrees then checks ids across all drafts. Only after that
 * does Assemble resolve targets to node indices and write the bytes, so a label may be used before
 * the node that defines it. Errors travel as a Refusal (line and reason), which CompileTrees turns
 * into "file:line: reason". BuildPeopleFile chains folder reading, compiling and
 * PeopleFileWriter::Build, and WritePeopleFile saves the result.
 */
#include "peoplefiles/TreeCompiler.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "peoplefiles/BigEndianWriter.h"
#include "peoplefiles/PrimitiveNames.h"

namespace {

// Node indices 0-127 fit the signed target byte that ResolveTarget writes, whose values -1 and -2
// are kept for returns.
constexpr int32_t kMaxNodes = 128;
// A node opcode at or above kFirstTree is a call of that tree id; CheckTrees relies on this to
// find calls.
constexpr int32_t kFirstTree = 256;
constexpr int32_t kLastTree = 30000;
// Matches the "expr" slot in the primitive name table.
constexpr int8_t kExpressionOpcode = 2;

// A refusal: the line it names and why.
struct Refusal {
  int32_t line;
  std::string why;
};

// One node as parsed: its target words are resolved only in Assemble, and params holds four 16-bit
// parameter words.
struct NodeText {
  int32_t line = 0;
  int16_t opcode = 0;
  std::array<uint8_t, 8> params = {};  // big-endian, as written
  std::string trueTarget;
  std::string falseTarget;
};

// id stays -1 until the tree line is read, and line keeps that line for duplicate-id reports;
// labels maps a label to its node index.
struct TreeDraft {
  std::string file;
  int32_t line = 0;
  int32_t id = -1;
  std::string name;
  std::vector<NodeText> nodes;
  std::map<std::string, int32_t> labels;
};

// find gives npos when there is no '#', and substr then keeps the whole line; the remainder is
// split on whitespace, so a stray '\r' is dropped too.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word must be consumed, so "12x" fails; stol throws on non-numbers and on values
// outside long, and both cases become false with value left unchanged.
bool ParseNumber(const std::string& word, int32_t low, int32_t high, int32_t& value) {
  size_t used = 0;
  try {
    long parsed = std::stol(word, &used, 10);
    if (used != word.size() || parsed < low || parsed > high) return false;
    value = static_cast<int32_t>(parsed);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Matches a quote, exactly four characters, then a quote, for example 'BHAV'.
bool IsLiteralCode(const std::string& word) { return word.size() == 6 && word.front() == '\'' && word.back() == '\''; }

// Word index i fills bytes 2i and 2i+1, high byte first.
void PutWord(NodeText& node, size_t index, uint16_t word) {
  node.params[2 * index] = static_cast<uint8_t>(word >> 8);
  node.params[2 * index + 1] = static_cast<uint8_t>(word);
}

// Up to four parameter words from the words after the operation.
bool ParseWords(const std::vector<std::string>& words, NodeText& node, std::string& why) {
  size_t slot = 0;
  for (const std::string& word : words) {
    bool literal = IsLiteralCode(word);
    int32_t value = 0;
    if (!literal && !ParseNumber(word, -32768, 65535, value)) {
      why = "\"" + word + "\" is not a parameter word";
      return false;
    }
    if (slot + (literal ? 2 : 1) > 4) {
      why = "more than four parameter words";
      return false;
    }
    if (!literal) {
      PutWord(node, slot++, static_cast<uint16_t>(value));
      continue;
    }
    // Characters 1-4 are the four between the quotes, packed two to a word.
    auto byte = [&](size_t i) { return static_cast<uint8_t>(word[i]); };
    PutWord(node, slot++, static_cast<uint16_t>(byte(1) << 8 | byte(2)));
    PutWord(node, slot++, static_cast<uint16_t>(byte(3) << 8 | byte(4)));
  }
  return true;
}

const std::map<std::string, uint8_t>& Operators() {
  static const std::map<std::string, uint8_t> operators = {
      {">", 0}, {"<", 1}, {"==", 2}, {"+=", 3}, {"-=", 4}, {"=", 5},
      {"*=", 6}, {"/=", 7}, {"bit?", 8}, {"bit+", 9}, {"bit-", 10}};
  return operators;
}

// One operand of an expression; consumes one or two words.
bool ParseOperand(const std::vector<std::string>& words, size_t& at, uint8_t& scope, uint16_t& index,
                  std::string& why) {
  static const std::map<std::string, uint8_t> scopes = {{"attr", 3}, {"lit", 7}, {"local", 9}};
  int32_t value = 0;
  if (at < words.size() && scopes.count(words[at])) {
    scope = scopes.at(words[at]);
    ++at;
  } else {
    scope = 7;
  }
  if (at >= words.size() || !ParseNumber(words[at], -32768, 32767, value)) {
    why = "an expression operand needs a number";
    return false;
  }
  ++at;
  index = static_cast<uint16_t>(value);
  return true;
}

// Layout: word 0 holds the left index, word 1 the right index, byte 4 stays zero, byte 5 the
// operator, bytes 6 and 7 the scopes. For example "attr 3 += 1" gives 00 03 00 01 00 03 03 07.
bool ParseExpression(const std::vector<std::string>& words, NodeText& node, std::string& why) {
  size_t at = 0;
  uint8_t lhsScope = 0, rhsScope = 0;
  uint16_t lhs = 0, rhs = 0;
  if (!ParseOperand(words, at, lhsScope, lhs, why)) return false;
  if (at >= words.size() || !Operators().count(words[at])) {
    why = "an expression needs an operator";
    return false;
  }
  uint8_t op = Operators().at(words[at++]);
  if (!ParseOperand(words, at, rhsScope, rhs, why)) return false;
  if (at != words.size()) {
    why = "\"" + words[at] + "\" after the expression";
    return false;
  }
  node.opcode = kExpressionOpcode;
  PutWord(node, 0, lhs);
  PutWord(node, 1, rhs);
  node.params[5] = op;
  node.params[6] = lhsScope;
  node.params[7] = rhsScope;
  return true;
}

// The call's opcode is the tree id itself. "no parameters" fills all eight bytes with 0xFF, unlike
// an empty word list, which leaves them zero.
bool ParseCall(const std::vector<std::string>& words, NodeText& node, std::string& why) {
  int32_t id = 0;
  if (words.size() < 2 || !ParseNumber(words[1], kFirstTree, kLastTree, id)) {
    why = "a call needs a tree id from 256 to 30000";
    return false;
  }
  node.opcode = static_cast<int16_t>(id);
  std::vector<std::string> rest(words.begin() + 2, words.end());
  if (rest == std::vector<std::string>{"no", "parameters"}) {
    node.params.fill(0xFF);
    return true;
  }
  return ParseWords(rest, node, why);
}

// "prim N" accepts only named slots 0-63. Otherwise the first word is looked up by name, and
// "prim" itself is not in the table.
bool ParsePrimitive(const std::vector<std::string>& words, NodeText& node, std::string& why) {
  size_t first = 1;
  int32_t opcode = PrimitiveByName(words[0]);
  if (words[0] == "prim") {
    if (words.size() < 2 || !ParseNumber(words[1], 0, 63, opcode) || PrimitiveName(opcode).empty()) {
      why = "unknown primitive \"prim " + (words.size() > 1 ? words[1] : std::string()) + "\"";
      return false;
    }
    first = 2;
  }
  if (opcode < 0) {
    why = "unknown primitive \"" + words[0] + "\"";
    return false;
  }
  node.opcode = static_cast<int16_t>(opcode);
  return ParseWords(std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(first), words.end()), node,
                    why);
}

// An expression is recognised only by a leading scope word, so one that begins with a bare number
// falls through to ParsePrimitive and is refused as an unknown primitive.
bool ParseOperation(const std::vector<std::string>& words, NodeText& node, std::string& why) {
  if (words.empty()) {
    why = "a node needs an operation";
    return false;
  }
  static const std::array<std::string, 3> scopeWords = {"attr", "local", "lit"};
  if (std::find(scopeWords.begin(), scopeWords.end(), words[0]) != scopeWords.end()) return ParseExpression(words, node, why);
  if (words[0] == "call") return ParseCall(words, node, why);
  return ParsePrimitive(words, node, why);
}

// Splits "OPERATION then T else F" or "OPERATION always T".
bool ParseTargets(std::vector<std::string>& words, NodeText& node, std::string& why) {
  if (words.size() >= 2 && words[words.size() - 2] == "always") {
    node.trueTarget = node.falseTarget = words.back();
    words.resize(words.size() - 2);
    return true;
  }
  if (words.size() >= 4 && words[words.size() - 4] == "then" && words[words.size() - 2] == "else") {
    node.trueTarget = words[words.size() - 3];
    node.falseTarget = words.back();
    words.resize(words.size() - 4);
    return true;
  }
  why = "a node ends with \"then T else F\" or \"always T\"";
  return false;
}

// The name is the remaining words joined by single spaces, so runs of spaces in the source
// collapse.
bool ParseTreeLine(const std::vector<std::string>& words, TreeDraft& tree, std::string& why) {
  if (tree.id >= 0) {
    why = "a second tree in one file";
    return false;
  }
  if (words.size() < 2 || !ParseNumber(words[1], kFirstTree, kLastTree, tree.id)) {
    why = "a tree needs an id from 256 to 30000";
    return false;
  }
  for (size_t i = 2; i < words.size(); ++i) tree.name += (i > 2 ? " " : "") + words[i];
  if (tree.name.size() > 255) {
    why = "a tree name is at most 255 characters";
    return false;
  }
  return true;
}

// Takes words by value so that a label can be erased. A label gets the index of the node being
// parsed, which is the current node count. A lone ":" is not a label.
bool ParseNodeLine(std::vector<std::string> words, TreeDraft& tree, NodeText& node, std::string& why) {
  if (tree.id < 0) {
    why = "a node before the tree line";
    return false;
  }
  if (static_cast<int32_t>(tree.nodes.size()) >= kMaxNodes) {
    why = "more than 128 nodes";
    return false;
  }
  if (words[0].size() > 1 && words[0].back() == ':') {
    std::string label = words[0].substr(0, words[0].size() - 1);
    if (tree.labels.count(label)) {
      why = "label \"" + label + "\" given twice";
      return false;
    }
    tree.labels[label] = static_cast<int32_t>(tree.nodes.size());
    words.erase(words.begin());
  }
  return ParseTargets(words, node, why) && ParseOperation(words, node, why);
}

// refusal.line is set before each line is parsed, so any error carries it; at the end it holds the
// last line number for a missing tree line or missing nodes.
bool ParseTree(const TreeText& source, TreeDraft& tree, Refusal& refusal) {
  tree.file = source.file;
  std::istringstream in(source.text);
  int32_t number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    refusal.line = number;
    if (words[0] == "tree") {
      tree.line = number;
      if (!ParseTreeLine(words, tree, refusal.why)) return false;
      continue;
    }
    NodeText node;
    node.line = number;
    if (!ParseNodeLine(words, tree, node, refusal.why)) return false;
    tree.nodes.push_back(node);
  }
  refusal.line = number;
  if (tree.id < 0) refusal.why = "no tree line";
  else if (tree.nodes.empty()) refusal.why = "a tree without nodes";
  return tree.id >= 0 && !tree.nodes.empty();
}

// The target's byte: a node index, -1 return false, -2 return true.
bool ResolveTarget(const TreeDraft& tree, size_t index, const std::string& target, int8_t& value, std::string& why) {
  // "true" maps to -2 and "false" to -1, so neither can collide with a node index, which is never
  // negative.
  if (target == "true" || target == "false") {
    value = target == "true" ? -2 : -1;
    return true;
  }
  int32_t node = -1;
  if (target == "next") node = static_cast<int32_t>(index) + 1;
  else if (tree.labels.count(target)) node = tree.labels.at(target);
  else {
    why = "unknown label \"" + target + "\"";
    return false;
  }
  // "next" on the last node points one past the end and is refused here.
  if (node >= static_cast<int32_t>(tree.nodes.size())) {
    why = "target past the end of the tree";
    return false;
  }
  value = static_cast<int8_t>(node);
  return true;
}

// Layout: a U16 node count, then 12 bytes per node (opcode, true target, false target, eight
// parameter bytes); 3 nodes give 2 + 36 = 38 bytes.
bool Assemble(const TreeDraft& tree, CompiledTree& compiled, Refusal& refusal) {
  BigEndianWriter out;
  out.U16(static_cast<uint16_t>(tree.nodes.size()));
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const NodeText& node = tree.nodes[i];
    int8_t onTrue = 0, onFalse = 0;
    refusal.line = node.line;
    if (!ResolveTarget(tree, i, node.trueTarget, onTrue, refusal.why) ||
        !ResolveTarget(tree, i, node.falseTarget, onFalse, refusal.why))
      return false;
    out.U16(static_cast<uint16_t>(node.opcode));
    out.U8(static_cast<uint8_t>(onTrue));
    out.U8(static_cast<uint8_t>(onFalse));
    for (uint8_t byte : node.params) out.U8(byte);
  }
  compiled.id = static_cast<int16_t>(tree.id);
  compiled.name = tree.name;
  compiled.bytes = out.Result();
  return true;
}

std::string Where(const std::string& file, int32_t line) { return file + ":" + std::to_string(line); }

// Every tree's id once, and every called tree among them.
bool CheckTrees(const std::vector<TreeDraft>& drafts, std::string& error) {
  // The first draft with an id stays in byId, so a duplicate report names the later file and
  // points back to the earlier one, in folder name order.
  std::map<int32_t, const TreeDraft*> byId;
  for (const TreeDraft& tree : drafts) {
    auto [place, added] = byId.emplace(tree.id, &tree);
    if (!added) {
      error = Where(tree.file, tree.line) + ": tree " + std::to_string(tree.id) + " is already defined at " +
              Where(place->second->file, place->second->line);
      return false;
    }
  }
  for (const TreeDraft& tree : drafts)
    for (const NodeText& node : tree.nodes)
      if (node.opcode >= kFirstTree && !byId.count(node.opcode)) {
        error = Where(tree.file, node.line) + ": calls tree " + std::to_string(node.opcode) + ", which is missing";
        return false;
      }
  return true;
}

// Reads in binary, so bytes arrive unchanged; a '\r' left by line splitting is later dropped as
// whitespace by Words.
bool ReadText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace

// All sources are parsed before ids are checked, and ids are checked before any assembly, so a
// call to a tree defined in a later file resolves. The first error stops compiling.
bool CompileTrees(const std::vector<TreeText>& sources, std::vector<CompiledTree>& trees, std::string& error) {
  std::vector<TreeDraft> drafts(sources.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    Refusal refusal{0, {}};
    if (!ParseTree(sources[i], drafts[i], refusal)) {
      error = Where(sources[i].file, refusal.line) + ": " + refusal.why;
      return false;
    }
  }
  if (!CheckTrees(drafts, error)) return false;
  trees.assign(drafts.size(), {});
  for (size_t i = 0; i < drafts.size(); ++i) {
    Refusal refusal{0, {}};
    if (!Assemble(drafts[i], trees[i], refusal)) {
      error = Where(drafts[i].file, refusal.line) + ": " + refusal.why;
      return false;
    }
  }
  return true;
}

// Results are appended to sources, not replacing what is there. Sorting by path makes both compile
// order and duplicate reports independent of directory listing order.
bool ReadTreeFolder(const std::string& folder, std::vector<TreeText>& sources, std::string& error) {
  std::error_code failure;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
    if (entry.is_regular_file() && entry.path().extension() == ".tree") paths.push_back(entry.path());
  if (failure) {
    error = "cannot read " + folder;
    return false;
  }
  std::sort(paths.begin(), paths.end());
  for (const std::filesystem::path& path : paths) {
    TreeText source{path.filename().string(), {}};
    if (!ReadText(path, source.text)) {
      error = "cannot read " + path.string();
      return false;
    }
    sources.push_back(std::move(source));
  }
  return true;
}

void AddTrees(const std::vector<CompiledTree>& trees, PeopleFileWriter& writer) {
  // AddResource's result is ignored. The type has four characters and ParseTreeLine keeps names to
  // 255, so every tree passes its checks.
  for (const CompiledTree& tree : trees) writer.AddResource("BHAV", tree.id, tree.name, tree.bytes);
}

std::vector<uint8_t> BuildPeopleFile(const std::string& sourceFolder, std::string& error) {
  std::vector<TreeText> sources;
  std::vector<CompiledTree> trees;
  // An empty vector is the failure signal here, whether reading, compiling or Build failed.
  if (!ReadTreeFolder(sourceFolder + "/people/trees", sources, error) || !CompileTrees(sources, trees, error)) return {};
  if (trees.empty()) {
    error = "no tree in people/trees";
    return {};
  }
  PeopleFileWriter writer;
  AddTrees(trees, writer);
  std::vector<uint8_t> bytes = writer.Build();
  if (bytes.empty()) error = "the trees do not fit a resource file";
  return bytes;
}

bool WritePeopleFile(const std::string& sourceFolder, const std::string& outputPath, std::string& error) {
  const std::vector<uint8_t> bytes = BuildPeopleFile(sourceFolder, error);
  if (bytes.empty()) return false;
  std::ofstream out(outputPath, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state after the write covers both a failed open and a failed write.
  if (out) return true;
  error = "cannot write " + outputPath;
  return false;
}
