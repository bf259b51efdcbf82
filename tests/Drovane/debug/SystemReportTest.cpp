/*
 * Tests BuildSystemReport against a string table, a version block and the fake processor. The
 * report is built line by line: title, version, debug version, system text, memory, then the
 * processor class with its graded speed. Localised formats are used only when their conversions
 * match the English ones, and missing texts show "(!)".
 */
#include <gtest/gtest.h>

#include "Drovane/StringTableFixture.h"
#include "Drovane/debug/SystemReport.h"
#include "Drovane/debug/VersionInfo.h"
#include "FakeProcessor.h"
#include "StringIds.h"

namespace {

// Builds the English texts by string id. The eleven processor class names take ids 360 to 370,
// indexed by family.
std::vector<std::pair<uint32_t, std::string>> ReportTexts() {
  std::vector<std::pair<uint32_t, std::string>> texts{
      {kStringGameTitle, "Halvorine"},
      {kStringClockSpeed, ", %ld Mhz."},
      {kStringMemorySize, "%ldMB Memory\n"},
      {kStringVersion, "Version %s\n"},
      {kStringDebugVersion, "Debug Version %s\n"},
      {kStringUnknownSystem, "Unknown, version %ld.%ld"},
      {kStringUnknownSystem + 1, "DOS, version %ld.%ld"},
      {kStringUnknownSystem + 2, "16 bit Windows, version %ld.%ld"},
      {kStringUnknownSystem + 3, "Windows 95 and later, version %ld.%ld"},
      {kStringUnknownSystem + 4, "Windows NT, version %ld.%ld"},
  };
  const char* classes[] = {"8086/88-class", "80186-class", "286-class", "386-class", "486-class",
                           "586 (Pentium)-class", "686 (Pentium-Pro)-class", "786-class", "886-class",
                           "986-class", "Later than 986-class"};
  for (uint32_t i = 0; i < 11; ++i) texts.emplace_back(360 + i, classes[i]);
  return texts;
}

// A version block whose FileVersion feeds the version lines. The optional "Debug Version" entry
// adds the debug line.
platform::VersionBlock Block(bool withDebugVersion) {
  platform::VersionBlock block;
  block.language = 0x0409;
  block.codePage = 0x04E4;
  block.strings = {{"ProductName", "Halvorine"}, {"FileVersion", "1.2.3"}};
  if (withDebugVersion) block.strings.emplace_back("Debug Version", "1.2.3");
  return block;
}

// Both memory expectations match bytes divided by 1,024,000: 33554432 gives 32, and 16 << 30 gives
// 16777.
constexpr uint64_t k32MB = 33554432;
const std::string kLinux = "Linux 6.1.0, x86_64";

TEST(SystemReportTest, IntelWithAVersionBlock) {
  ScopedStringTable table(ReportTexts());
  FakeProcessor processor;
  platform::VersionBlock block = Block(false);
  // Family 5 measured at 102 MHz is reported graded, as 100.
  EXPECT_EQ(BuildSystemReport(VersionInfo(&block), k32MB, kLinux),
            "Halvorine\nVersion 1.2.3\nLinux 6.1.0, x86_64\n32MB Memory\n586 (Pentium)-class, 100 Mhz.");
}

TEST(SystemReportTest, DebugVersionAndMemoryPast4GB) {
  ScopedStringTable table(ReportTexts());
  FakeProcessor processor;
  platform::VersionBlock block = Block(true);
  EXPECT_EQ(BuildSystemReport(VersionInfo(&block), uint64_t{16} << 30, kLinux),
            "Halvorine\nVersion 1.2.3\nDebug Version 1.2.3\nLinux 6.1.0, x86_64\n16777MB Memory\n"
            "586 (Pentium)-class, 100 Mhz.");
}

// The family text of a processor not marked Intel stays "Later than 986-class", but its
// clock is measured as any other's.
TEST(SystemReportTest, AmdWithoutAVersionBlock) {
  ScopedStringTable table(ReportTexts());
  FakeProcessor processor;
  processor.vendor = "AuthenticAMD";
  // Without a version block, both version lines are left out. The speed is the raw 102 because
  // non-Intel readings are not graded.
  EXPECT_EQ(BuildSystemReport(VersionInfo(nullptr), k32MB, kLinux),
            "Halvorine\nLinux 6.1.0, x86_64\n32MB Memory\nLater than 986-class, 102 Mhz.");
}

TEST(SystemReportTest, ASystemThatDoesNotDescribeItselfGivesTheVersionWordsLine) {
  ScopedStringTable table(ReportTexts());
  FakeProcessor processor;
  platform::VersionBlock block = Block(false);
  // An empty system text falls back to the line built from the version word, reported here as
  // Windows NT 4.0.
  EXPECT_EQ(BuildSystemReport(VersionInfo(&block), k32MB, ""),
            "Halvorine\nVersion 1.2.3\nWindows NT, version 4.0\n32MB Memory\n586 (Pentium)-class, 100 Mhz.");
}

TEST(SystemReportTest, FormatsTakingOtherArgumentsGiveWayToEnglish) {
  std::vector<std::pair<uint32_t, std::string>> texts = ReportTexts();
  texts.emplace_back(1371, ", %s MHz!");
  texts.emplace_back(1372, "%ldMo de m\xE9moire\n");
  texts.emplace_back(1373, "Version %ld\n");
  texts.emplace_back(1379, "Windows NT, %ld.%ld.%ld");
  texts.emplace_back(1004, "Halvorine (UK)");
  ScopedStringTable table(texts);
  // In language 2, ", %s MHz!", "Version %ld" and the three-number system format differ from the
  // English conversions, so English is used. The memory format and the title match and are used.
  SetCurrentLanguage(2);
  FakeProcessor processor;
  platform::VersionBlock block = Block(false);
  EXPECT_EQ(BuildSystemReport(VersionInfo(&block), k32MB, ""),
            "Halvorine (UK)\nVersion 1.2.3\nWindows NT, version 4.0\n32Mo de m\xE9moire\n"
            "586 (Pentium)-class(!), 100 Mhz.");
}

TEST(SystemReportTest, WithoutAStringTableTheFormatsAreEnglish) {
  ScopedStringTable table({});
  FakeProcessor processor;
  processor.hasCpuid = false;
  // With no table, every text is "(!)". Without CPUID the class is "(!)" and the speed is 0.
  EXPECT_EQ(BuildSystemReport(VersionInfo(nullptr), k32MB, ""),
            "(!)\nWindows NT, version 4.0\n32MB Memory\n(!), 0 Mhz.");
}

}  // namespace
