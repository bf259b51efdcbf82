/*
 * Tests processor identification and clock measurement against FakeProcessor. While it exists,
 * FakeProcessor installs itself as the processor and clock source and clears gCpuIsNotIntel when
 * built and when destroyed. Each test changes the fake's fields and then calls the CpuInfo and
 * CpuClock functions, which read through those sources. One test instead checks GetCpuFamily
 * against this machine's real CPUID.
 */
#include <gtest/gtest.h>

#include "Drovane/time/CpuClock.h"
#include "Drovane/debug/CpuInfo.h"
#include "FakeProcessor.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

// One row pairs what the fake reports (CPUID presence, vendor, highest function, signature) with
// the expected family, clamped type, signature read back and not-Intel flag.
struct ProcessorCase {
  const char* what;
  bool hasCpuid;
  const char* vendor;
  uint32_t highestFunction;
  uint32_t signature;
  uint16_t type;
  uint16_t clamped;
  uint32_t signatureRead;
  uint32_t notIntel;
};

TEST(CpuInfoTest, IdentifiesTheProcessor) {
  const ProcessorCase cases[] = {
      {"Intel Pentium", true, "GenuineIntel", 1, 0x0543, 5, 5, 0x0543, 0},
      {"Intel with family 15", true, "GenuineIntel", 13, 0x10F41, 15, 10, 0x0F41, 0},
      {"AMD", true, "AuthenticAMD", 1, 0x0562, 0x8005, 10, 0x0562, 1},
      {"Intel without function 1", true, "GenuineIntel", 0, 0x0543, 0xFFFF, 10, 0, 0},
      {"no CPUID", false, "GenuineIntel", 1, 0x0543, 0xFFFF, 10, 0, 0},
  };
  // A fresh fake per case resets gCpuIsNotIntel, so one case's finding cannot leak into the next.
  // Per the table, a signature of 0x10F41 reads back as 0x0F41. An unreachable function 1 gives
  // family 0xFFFF and signature 0.
  for (const ProcessorCase& c : cases) {
    FakeProcessor processor;
    processor.hasCpuid = c.hasCpuid;
    processor.vendor = c.vendor;
    processor.highestFunction = c.highestFunction;
    processor.signature = c.signature;
    EXPECT_EQ(IsCpuidSupported(), c.hasCpuid ? 1 : 0) << c.what;
    EXPECT_EQ(GetCpuFamily(), c.type) << c.what;
    EXPECT_EQ(GetCpuTypeClamped(), c.clamped) << c.what;
    EXPECT_EQ(GetCpuSignature(), c.signatureRead) << c.what;
    EXPECT_EQ(gCpuIsNotIntel, c.notIntel) << c.what;
  }
}

// The first stamp reading is one stampStep, 102000. With the feature bit off the counter reads 0.
// With highestFunction 0 the fake answers function 1 with nothing, so no flags are seen even
// though features is set.
TEST(CpuInfoTest, FeatureFlagsAndTimeStamp) {
  FakeProcessor processor;
  EXPECT_EQ(GetCpuFeatureFlags(), kCpuFeatureTimeStamp);
  EXPECT_EQ(ReadTimeStampCounter(), 102000u);
  processor.features = 0;
  EXPECT_EQ(ReadTimeStampCounter(), 0u);
  processor.highestFunction = 0;
  processor.features = kCpuFeatureTimeStamp;
  EXPECT_EQ(GetCpuFeatureFlags(), 0u);
}

TEST(CpuInfoTest, TypeWordAgreesWithThisMachinesCpuid) {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  ASSERT_TRUE(__get_cpuid(0, &eax, &ebx, &ecx, &edx));
  bool intel = ebx == 0x756E6547 && edx == 0x49656E69 && ecx == 0x6C65746E;  // "GenuineIntel"
  ASSERT_TRUE(__get_cpuid(1, &eax, &ebx, &ecx, &edx));
  uint16_t family = static_cast<uint16_t>((eax >> 8) & 0xF);
  // GetCpuFamily may set the global, and no fake is present here to clear it, so the test clears
  // it on both sides.
  gCpuIsNotIntel = 0;
  EXPECT_EQ(GetCpuFamily(), intel ? family : family | kCpuNotIntelMark);
  gCpuIsNotIntel = 0;
#else
  GTEST_SKIP() << "no CPUID on this processor";
#endif
}

// The record holds stamp ticks, counter counts, raw MHz and graded MHz. 102000 ticks over 1000
// counts of the 1 MHz counter is 102 MHz, graded to 100 for family 5. 106000 gives 106, graded to
// 120.
TEST(CpuClockTest, TimeStampWindows) {
  FakeProcessor processor;
  EXPECT_EQ(MeasureCpuClock(0), (CpuClockRecord{102000, 1000, 102, 100}));
  processor.stampStep = 106000;
  EXPECT_EQ(MeasureCpuClock(0), (CpuClockRecord{106000, 1000, 106, 120}));
  processor.stampStep = 260000;
  EXPECT_EQ(GetCpuSpeed(), 260u);
}

TEST(CpuClockTest, TimeStampWindowsAtAnotherFrequency) {
  FakeProcessor processor;
  processor.clock.frequency = 10000000;  // 10 MHz: the window is still 1 ms
  processor.stampStep = 200000;
  // 200000 ticks over the same 1000-count window gives 200 MHz, which grading leaves at 200.
  EXPECT_EQ(MeasureCpuClock(0), (CpuClockRecord{200000, 1000, 200, 200}));
}

// Without a time stamp the clock is timed by a loop. 43 clocks × 4000 = 172000 over 1000 counts is
// 172 MHz, graded to 185. A non-zero argument forces the loop: 100 × 4000 gives 400.
TEST(CpuClockTest, LoopTiming) {
  FakeProcessor processor;
  processor.clock.counterStepPerRead = 1000;  // each loop takes 1000 counts: 1 ms
  processor.features = 0;
  EXPECT_EQ(MeasureCpuClock(0), (CpuClockRecord{43 * 4000, 1000, 172, 185})) << "family 5's 43 clocks";
  processor.features = kCpuFeatureTimeStamp;
  EXPECT_EQ(MeasureCpuClock(100), (CpuClockRecord{400000, 1000, 400, 400})) << "a given count forces the loop";
  processor.features = 0;
  processor.signature = 0x0243;
  // Signature 0x0243 is family 2. With no count given, nothing is measured. With 10 given, the
  // loop total appears but no time or speed.
  EXPECT_EQ(MeasureCpuClock(0), CpuClockRecord{}) << "families below 3 have no count";
  EXPECT_EQ(MeasureCpuClock(10), (CpuClockRecord{40000, 0, 0, 0})) << "families below 3 measure nothing";
}

// With a non-Intel vendor the raw and graded speeds match, both by time stamp and by loop.
TEST(CpuClockTest, AProcessorOfAnyMakerIsTimedButNotGradedAsIntelOnes) {
  FakeProcessor processor;
  processor.vendor = "AuthenticAMD";
  EXPECT_EQ(MeasureCpuClock(0), (CpuClockRecord{102000, 1000, 102, 102})) << "by the time stamp";
  processor.clock.counterStepPerRead = 1000;
  processor.features = 0;
  EXPECT_EQ(MeasureCpuClock(0), (CpuClockRecord{43 * 4000, 1000, 172, 172})) << "by family 5's loop";
}

// Each row yields an all-zero record: clock counts above 150 or below 0, no CPUID, no performance
// counter, or a counter that never advances.
TEST(CpuClockTest, ZeroRecords) {
  const struct {
    const char* what;
    void (*set)(FakeProcessor&);
    int32_t clocks;
  } cases[] = {
      {"clocks past 150", [](FakeProcessor&) {}, 200},
      {"negative clocks", [](FakeProcessor&) {}, -1},
      {"no CPUID", [](FakeProcessor& p) { p.hasCpuid = false; }, 0},
      {"no performance counter", [](FakeProcessor& p) { p.clock.hasCounter = false; }, 0},
      {"a counter that does not move under the time stamp", [](FakeProcessor& p) { p.clock.counterStepPerRead = 0; }, 0},
      {"a counter that does not move in the loop", [](FakeProcessor& p) { p.clock.counterStepPerRead = 0; }, 43},
  };
  for (const auto& c : cases) {
    FakeProcessor processor;
    c.set(processor);
    EXPECT_EQ(MeasureCpuClock(c.clocks), CpuClockRecord{}) << c.what;
  }
}

// Expected grading per family. Families 3 to 6 move some readings (5: 102→100, 10→60; 4: 70→66),
// while family 7 and a not-Intel type pass through unchanged.
TEST(CpuClockTest, Normalisation) {
  const struct {
    uint16_t type;
    uint32_t measured, normalised;
  } cases[] = {
      {5, 102, 100}, {5, 106, 120}, {5, 260, 260}, {5, 10, 60},  {3, 42, 40},
      {3, 43, 43},   {4, 70, 66},   {6, 305, 300}, {7, 102, 102}, {0x8005, 102, 102},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeCpuSpeed(c.type, c.measured), c.normalised) << c.type << " " << c.measured;
}

}  // namespace
