/*
 * Measures loudness as the RMS of a signal's sounding part, and scales a signal to a target RMS
 * under a peak ceiling. SoundingRms splits the samples into 10 ms windows and takes each window's
 * mean power. It then averages only the windows within 20 dB of the loudest one. LevelTo measures
 * with SoundingRms, scales, and where a peak passes the ceiling bends every sample with RoundOff
 * and measures again, for up to four rounds.
 */
#include "soundfiles/Loudness.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWindowSeconds = 0.01;
constexpr double kSoundingBelowLoudest = 0.01;  // power ratio: 20 dB
constexpr int kRounds = 4;

// Samples up to the knee pass unchanged; above it they bend toward the ceiling and never
// reach it.
double RoundOff(double sample, double ceiling) {
  // With a ceiling of 0.9 the knee is 0.63, so a sample of 1.0 becomes 0.63 + 0.27 * tanh(1.37),
  // about 0.87.
  const double knee = ceiling * 0.7;
  const double magnitude = std::fabs(sample);
  if (magnitude <= knee) return sample;
  const double room = ceiling - knee;
  return std::copysign(knee + room * std::tanh((magnitude - knee) / room), sample);
}

}  // namespace

double SoundingRms(const Signal& signal) {
  const size_t window = std::max<size_t>(1, SampleCount(kWindowSeconds, signal.rate));
  std::vector<double> powers;
  for (size_t start = 0; start < signal.samples.size(); start += window) {
    const size_t end = std::min(start + window, signal.samples.size());
    double sum = 0.0;
    for (size_t i = start; i < end; ++i) sum += signal.samples[i] * signal.samples[i];
    powers.push_back(sum / static_cast<double>(end - start));
  }
  const double loudest = powers.empty() ? 0.0 : *std::max_element(powers.begin(), powers.end());
  // From here counted is at least 1, because the loudest window always passes its own threshold.
  if (loudest <= 0.0) return 0.0;
  double sum = 0.0;
  size_t counted = 0;
  for (double power : powers) {
    if (power < loudest * kSoundingBelowLoudest) continue;
    sum += power;
    ++counted;
  }
  return std::sqrt(sum / static_cast<double>(counted));
}

void LevelTo(Signal& signal, double rms, double ceiling) {
  for (int round = 0; round < kRounds; ++round) {
    const double measured = SoundingRms(signal);
    if (measured <= 0.0) return;
    Scale(signal, rms / measured);
    if (Peak(signal) <= ceiling) return;
    // Rounding lowers the sounding RMS, so the next round scales up again; after the fourth round
    // the rounded samples stay as they are, even if their RMS falls short of rms.
    for (double& sample : signal.samples) sample = RoundOff(sample, ceiling);
  }
}
