/*
 * Synthesises the sound files that are made in code rather than spoken. Each entry of kRecipes
 * pairs a file name and a looping flag with a function that builds a Signal from noise,
 * oscillators, envelopes and filters. One-shot recipes are levelled through Finished. Loops go
 * through Looped, which builds them longer, folds the overlap into a seamless loop and then levels
 * them. Every seed is a fixed number, so each run builds the same samples; FindSoundRecipe and the
 * count and index lookups read the table.
 */
#include "dataset/SoundRecipes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "soundfiles/Loudness.h"
#include "soundfiles/Envelope.h"
#include "soundfiles/Filter.h"
#include "soundfiles/Noise.h"
#include "soundfiles/Oscillator.h"
#include "soundfiles/SeamlessLoop.h"

namespace {

// Every recipe is built at 22050 Hz except the footsteps.
constexpr uint32_t kRate = 22050;
// The footstep loops are built and written at this lower rate, and the thumps they use are
// resampled to it.
constexpr uint32_t kFootstepRate = 11000;
constexpr double kLoopOverlap = 0.15;

// LevelTo is called with its default level here, unlike speech, which is levelled to kVoiceLevel.
Signal Finished(Signal signal) {
  LevelTo(signal);
  return signal;
}

// A loop of `seconds`: made `kLoopOverlap` longer, then folded so its end runs into its start.
Signal Looped(Signal (*make)(double seconds), double seconds) {
  // Loop<CopterLoop, 20> asks for 2.0 s, so CopterLoop builds 2.15 s and MakeSeamlessLoop folds
  // the extra 0.15 s onto the start.
  Signal signal = make(seconds + kLoopOverlap);
  MakeSeamlessLoop(signal, kLoopOverlap);
  return Finished(signal);
}

// The high pass and then the low pass keep roughly lowHertz to highHertz; rate defaults to the
// recipes' 22050 Hz.
Signal FilteredNoise(double seconds, uint32_t seed, double lowHertz, double highHertz, uint32_t rate = kRate) {
  Signal noise = WhiteNoise(seconds, rate, seed);
  HighPass(noise, lowHertz);
  LowPass(noise, highHertz);
  return noise;
}

// Noise up to cutoff with stepped noise mixed in, plus a sine falling from 90 to 28 Hz that decays
// 1.5 times slower than the blast. The three explosion recipes differ only in length, cutoff,
// decay and seed.
Signal Explosion(double seconds, double cutoff, double halfLife, uint32_t seed) {
  Signal blast = FilteredNoise(seconds, seed, 20.0, cutoff);
  // seed + 1 keeps the rumble's noise from repeating the blast's.
  Signal rumble = SteppedNoise(seconds, kRate, 90.0, seed + 1);
  MixInto(blast, rumble, 0.0, 0.8);
  Signal boom = Glide(Waveform::kSine, 90.0, 28.0, seconds, kRate);
  ApplyDecay(boom, halfLife * 1.5);
  ApplyAdsr(blast, {0.004, 0.0, 1.0, seconds * 0.3});
  ApplyDecay(blast, halfLife);
  MixInto(blast, boom, 0.0, 0.6);
  return Finished(blast);
}

// A short decaying burst: a shot, a click, a knock.
Signal Burst(double seconds, uint32_t seed, double lowHertz, double highHertz, double halfLife) {
  Signal burst = FilteredNoise(seconds, seed, lowHertz, highHertz);
  ApplyAdsr(burst, {0.001, 0.0, 1.0, seconds * 0.2});
  ApplyDecay(burst, halfLife);
  return burst;
}

Signal Thump(double seconds, double fromHertz, double toHertz, double halfLife) {
  Signal thump = Glide(Waveform::kSine, fromHertz, toHertz, seconds, kRate);
  ApplyAdsr(thump, {0.002, 0.0, 1.0, seconds * 0.3});
  ApplyDecay(thump, halfLife);
  return thump;
}

// Blades chopping the air: noise and a low hum pulsed at the blade rate, which a curve may
// change over time.
Signal Rotor(double seconds, const FrequencyCurve& bladeRate, uint32_t seed) {
  Signal air = FilteredNoise(seconds, seed, 40.0, 900.0);
  // A sawtooth at four times the blade rate, which is 44 Hz for the copter's 11 Hz blades.
  Signal hum = Oscillator(Waveform::kSawtooth, [&](double t) { return bladeRate(t) * 4.0; }, seconds, kRate);
  LowPass(hum, 300.0);
  MixInto(air, hum, 0.0, 0.35);
  // phase counts blade turns: each sample adds the blade rate over the sample rate (11/22050 for
  // the copter), and the floor keeps phase in [0, 1). The raised cosine runs from 0 to 1 once per
  // turn and squaring sharpens it, so the gain runs from 0.15 between blades to 1.0 at each chop.
  double phase = 0.0;
  for (size_t i = 0; i < air.samples.size(); ++i) {
    double pulse = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase);
    air.samples[i] *= 0.15 + 0.85 * pulse * pulse;
    phase += bladeRate(static_cast<double>(i) / kRate) / kRate;
    phase -= std::floor(phase);
  }
  return air;
}

// A steady 11 chops a second.
Signal CopterLoop(double seconds) { return Rotor(seconds, [](double) { return 11.0; }, 1); }

Signal MachineGunLoop(double seconds) {
  Signal gun = Silence(seconds, kRate);
  // Twelve shots a second, all from the same burst. In the 1.15 s that Looped asks for, shots
  // start at 0 through 13/12 s, 14 of them. The resize then fixes the length at exactly seconds of
  // samples.
  for (double at = 0.0; at < seconds; at += 1.0 / 12.0) MixInto(gun, Burst(0.07, 11, 150.0, 5000.0, 0.012), at);
  gun.samples.resize(SampleCount(seconds, kRate));
  return gun;
}

Signal FireLoop(double seconds) {
  Signal roar = FilteredNoise(seconds, 21, 30.0, 500.0);
  Scale(roar, 0.6);
  Signal crackles = WhiteNoise(seconds, kRate, 22);
  uint32_t state = 23;
  for (double& sample : crackles.samples) {
    // A linear congruential generator seeded at 23 picks the crackles. About one sample in 700,
    // some 31 a second at 22050 Hz, is boosted fourfold and the rest are cut to 2 percent. The
    // high pass then turns each boosted sample into a click.
    state = state * 1103515245u + 12345u;
    sample = (state >> 16) % 700 == 0 ? sample * 4.0 : sample * 0.02;
  }
  HighPass(crackles, 1500.0);
  MixInto(roar, crackles, 0.0, 1.0);
  return roar;
}

// Two tones taking turns, `halfSeconds` each.
Signal TwoTone(double seconds, double high, double low, double halfSeconds) {
  // With halfSeconds 0.5 the ambulance plays 960 Hz for the first half of each second and 770 Hz
  // for the second half.
  auto curve = [=](double t) { return std::fmod(t, 2.0 * halfSeconds) < halfSeconds ? high : low; };
  Signal tone = Oscillator(Waveform::kSquare, curve, seconds, kRate);
  LowPass(tone, 3000.0);
  return tone;
}

Signal AmbulanceLoop(double seconds) { return TwoTone(seconds, 960.0, 770.0, 0.5); }

Signal Wail(double seconds, double centre, double depth, double rate) {
  Signal siren = Oscillator(Waveform::kTriangle, Wobble(centre, depth, rate), seconds, kRate);
  // The overtone's centre and depth are both doubled, so it moves with the siren.
  Signal overtone = Oscillator(Waveform::kSine, Wobble(centre * 2.0, depth * 2.0, rate), seconds, kRate);
  MixInto(siren, overtone, 0.0, 0.3);
  return siren;
}

// Both sirens use the same wail; the fire siren's rate is 0.5 and the police siren's is 3.0.
Signal FireSirenLoop(double seconds) { return Wail(seconds, 700.0, 350.0, 0.5); }
Signal PoliceSirenLoop(double seconds) { return Wail(seconds, 1050.0, 400.0, 3.0); }

Signal HoseLoop(double seconds) {
  Signal water = FilteredNoise(seconds, 31, 600.0, 5000.0);
  Signal body = FilteredNoise(seconds, 32, 100.0, 600.0);
  MixInto(water, body, 0.0, 0.5);
  return water;
}

Signal WinchLoop(double seconds) {
  Signal whine = Tone(Waveform::kSawtooth, 180.0, seconds, kRate);
  LowPass(whine, 1200.0);
  ApplyGain(whine, Pulses(8.0, 0.6));
  Signal motor = Tone(Waveform::kSquare, 45.0, seconds, kRate);
  LowPass(motor, 400.0);
  MixInto(whine, motor, 0.0, 0.4);
  return whine;
}

Signal TrainLoop(double seconds) {
  Signal rumble = FilteredNoise(seconds, 41, 30.0, 250.0);
  Signal engine = Tone(Waveform::kSawtooth, 55.0, seconds, kRate);
  LowPass(engine, 250.0);
  MixInto(rumble, engine, 0.0, 0.5);
  // The wheels over the rail joints: clack-clack, twice a second.
  for (double at = 0.0; at < seconds; at += 0.5) {
    // The two clacks are 0.14 s apart and differ in seed (42, 43) and level (1.2, 1.0). The resize
    // below sets the length to exactly seconds.
    MixInto(rumble, Burst(0.08, 42, 300.0, 4000.0, 0.02), at, 1.2);
    MixInto(rumble, Burst(0.08, 43, 300.0, 4000.0, 0.02), at + 0.14, 1.0);
  }
  rumble.samples.resize(SampleCount(seconds, kRate));
  return rumble;
}

Signal DiveLoop(double seconds) {
  Signal engine = Oscillator(Waveform::kSawtooth, Wobble(140.0, 25.0, 0.5), seconds, kRate);
  LowPass(engine, 1500.0);
  Signal wind = FilteredNoise(seconds, 51, 400.0, 3000.0);
  MixInto(engine, wind, 0.0, 0.5);
  return engine;
}

Signal PlaneLoop(double seconds) {
  Signal engine = Tone(Waveform::kSawtooth, 90.0, seconds, kRate);
  LowPass(engine, 900.0);
  ApplyGain(engine, Pulses(30.0, 0.5));
  Signal air = FilteredNoise(seconds, 52, 100.0, 1500.0);
  MixInto(engine, air, 0.0, 0.3);
  return engine;
}

Signal WaterCannonLoop(double seconds) {
  Signal jet = FilteredNoise(seconds, 61, 300.0, 2500.0);
  Signal rumble = FilteredNoise(seconds, 62, 40.0, 300.0);
  MixInto(jet, rumble, 0.0, 0.8);
  return jet;
}

Signal UfoLoop(double seconds) {
  Signal hum = Oscillator(Waveform::kSine, Wobble(600.0, 200.0, 4.0), seconds, kRate);
  Signal ring = Oscillator(Waveform::kTriangle, Wobble(1500.0, 300.0, 4.0), seconds, kRate);
  MixInto(hum, ring, 0.0, 0.3);
  return hum;
}

// One step of a walk: `tone` sets how hard the sole is.
Signal Footsteps(double seconds, double low, double high, double halfLife, double thumpHertz, uint32_t seed) {
  Signal walk = Silence(seconds, kFootstepRate);
  // A step every 0.5 s, each with the same seed, so every step in one loop has the same noise. A
  // 1.0 s loop built 1.15 s long gets steps at 0, 0.5 and 1.0 s.
  for (double at = 0.0; at < seconds; at += 0.5) {
    Signal step = FilteredNoise(0.2, seed, low, high, kFootstepRate);
    ApplyAdsr(step, {0.002, 0.0, 1.0, 0.05});
    ApplyDecay(step, halfLife);
    if (thumpHertz > 0.0) {
      // Thump builds at 22050 Hz, so it is resampled to the footstep rate before mixing. A
      // thumpHertz of 0 skips the thump, as heels and shoes do.
      Signal thump = Resample(Thump(0.2, thumpHertz, thumpHertz / 2.0, 0.03), kFootstepRate);
      MixInto(step, thump, 0.0, 0.8);
    }
    MixInto(walk, step, at);
  }
  walk.samples.resize(SampleCount(seconds, kFootstepRate));
  return walk;
}

// Heels use a high band and a 0.01 half-life; boots use a low band, a 0.04 half-life and a 110 Hz
// thump; shoes sit between the two.
Signal HeelsLoop(double seconds) { return Footsteps(seconds, 1500.0, 5000.0, 0.01, 0.0, 71); }
Signal BootsLoop(double seconds) { return Footsteps(seconds, 60.0, 1200.0, 0.04, 110.0, 72); }
Signal ShoesLoop(double seconds) { return Footsteps(seconds, 300.0, 2500.0, 0.025, 0.0, 73); }

// A crowd: many voices on vowel formants, swelling at their own times.
Signal Crowd(double seconds, double lowPitch, double highPitch, double formant1, double formant2, double fall,
             uint32_t seed) {
  Signal crowd = Silence(seconds, kRate);
  uint32_t state = seed;
  // next() steps a linear congruential generator; dropping 8 bits and dividing by 2^24 gives a
  // value in [0, 1).
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  };
  // Sixteen voices, each starting within the first 0.3 s and running to the end, since length is
  // what remains after start.
  for (int voice = 0; voice < 16; ++voice) {
    double pitch = lowPitch + (highPitch - lowPitch) * next();
    double start = 0.3 * next();
    double length = seconds - start;
    // Pitch changes by fall over the voice's length, so fall -0.1 ends a cheer voice 10 percent
    // higher and fall 0.25 ends a boo voice at 75 percent. sin(31 t) adds a wobble of ±6 Hz.
    Signal sung = Oscillator(
        Waveform::kSawtooth, [=](double t) { return pitch * (1.0 - fall * t / length) + 6.0 * std::sin(31.0 * t); },
        length, kRate);
    // A copy of the raw sawtooth is band passed around the second formant and mixed at 0.6 onto
    // the first.
    Signal second = sung;
    BandPass(sung, formant1, 4.0);
    BandPass(second, formant2, 5.0);
    MixInto(sung, second, 0.0, 0.6);
    ApplyAdsr(sung, {0.15, 0.0, 1.0, 0.6 * length});
    MixInto(crowd, sung, start);
  }
  return crowd;
}

Signal Cheer() {
  Signal cheer = Crowd(2.5, 220.0, 420.0, 800.0, 1300.0, -0.1, 81);
  // Claps: 0.05 s bursts every 0.11 s from 0.2 s to just under 2.3 s, all from seed 82.
  for (double at = 0.2; at < 2.3; at += 0.11) MixInto(cheer, Burst(0.05, 82, 800.0, 6000.0, 0.008), at, 0.5);
  ApplyAdsr(cheer, {0.2, 0.0, 1.0, 0.8});
  return Finished(cheer);
}

Signal Boo() {
  Signal boo = Crowd(2.2, 110.0, 200.0, 350.0, 800.0, 0.25, 91);
  ApplyAdsr(boo, {0.25, 0.0, 1.0, 0.7});
  return Finished(boo);
}

Signal Explode() { return Explosion(2.5, 700.0, 0.3, 101); }
Signal BuildingExplosion() { return Explosion(3.5, 450.0, 0.5, 102); }
Signal Boom() { return Explosion(1.6, 900.0, 0.18, 103); }

Signal ChopperStop() {
  // The blade rate decays from 11 to 11 x 0.35, about 3.85, over the 3 s.
  Signal rotor = Rotor(3.0, [](double t) { return 11.0 * std::pow(0.35, t / 3.0); }, 111);
  ApplyAdsr(rotor, {0.01, 0.0, 1.0, 1.5});
  return Finished(rotor);
}

Signal ChopperStart() {
  // The blade rate rises linearly from 3.5 to 11 over 3 s, while the 1 s attack fades the rotor
  // in.
  Signal rotor = Rotor(3.0, [](double t) { return 3.5 + 7.5 * (t / 3.0); }, 112);
  ApplyAdsr(rotor, {1.0, 0.0, 1.0, 0.05});
  return Finished(rotor);
}

Signal Missile() {
  Signal whoosh = FilteredNoise(1.5, 121, 500.0, 6000.0);
  Signal scream = Glide(Waveform::kSawtooth, 900.0, 500.0, 1.5, kRate);
  LowPass(scream, 2500.0);
  MixInto(whoosh, scream, 0.0, 0.3);
  ApplyAdsr(whoosh, {0.05, 0.3, 0.7, 0.8});
  return Finished(whoosh);
}

Signal FireMissile() {
  Signal launch = Burst(1.0, 122, 100.0, 5000.0, 0.2);
  Signal thump = Thump(0.3, 120.0, 40.0, 0.08);
  MixInto(launch, thump, 0.0, 1.0);
  return Finished(launch);
}

Signal Punch() {
  Signal punch = Thump(0.2, 160.0, 50.0, 0.04);
  MixInto(punch, Burst(0.05, 131, 200.0, 3000.0, 0.01), 0.0, 0.6);
  return Finished(punch);
}

Signal Kapow() {
  Signal shot = Burst(0.6, 132, 300.0, 8000.0, 0.04);
  MixInto(shot, Burst(0.6, 133, 60.0, 800.0, 0.12), 0.0, 0.5);
  return Finished(shot);
}

Signal Splash() {
  Signal splash = FilteredNoise(0.9, 141, 800.0, 6000.0);
  ApplyAdsr(splash, {0.01, 0.1, 0.6, 0.6});
  ApplyDecay(splash, 0.25);
  for (double at = 0.15; at < 0.8; at += 0.13) {
    // Bubbles start every 0.13 s from 0.15 s. Each is a 50 ms glide up to 1600 Hz from a start
    // that rises with its time: 635 Hz at 0.15 s, 752 Hz at 0.28 s.
    Signal bubble = Glide(Waveform::kSine, 500.0 + 900.0 * at, 1600.0, 0.05, kRate);
    ApplyDecay(bubble, 0.015);
    MixInto(splash, bubble, at, 0.3);
  }
  return Finished(splash);
}

Signal OldMotor() {
  Signal motor = Oscillator(Waveform::kSawtooth, Wobble(55.0, 6.0, 1.5), 2.0, kRate);
  LowPass(motor, 700.0);
  ApplyGain(motor, Pulses(13.0, 0.4));
  ApplyAdsr(motor, {0.1, 0.0, 1.0, 0.4});
  return Finished(motor);
}

Signal Douse() {
  Signal hiss = FilteredNoise(1.5, 151, 2000.0, 9000.0);
  ApplyAdsr(hiss, {0.02, 0.2, 0.7, 1.0});
  return Finished(hiss);
}

Signal FireDamage() {
  Signal whoomp = Thump(1.2, 90.0, 40.0, 0.2);
  // The crackle is the fire loop's own recipe, 1.2 s long and decaying with a 0.4 half-life.
  Signal crackle = FireLoop(1.2);
  ApplyDecay(crackle, 0.4);
  MixInto(whoomp, crackle, 0.0, 1.0);
  return Finished(whoomp);
}

Signal SoftBump() {
  Signal bump = Thump(0.3, 110.0, 60.0, 0.05);
  LowPass(bump, 400.0);
  return Finished(bump);
}

Signal Swoosh() {
  Signal swoosh = FilteredNoise(0.6, 161, 800.0, 3000.0);
  // A half sine over the 0.6 s: silent at both ends and loudest at 0.3 s.
  ApplyGain(swoosh, [](double t) { return std::sin(std::numbers::pi * t / 0.6); });
  return Finished(swoosh);
}

Signal Pop() {
  Signal pop = Glide(Waveform::kSine, 900.0, 200.0, 0.1, kRate);
  ApplyDecay(pop, 0.02);
  MixInto(pop, Burst(0.02, 171, 1000.0, 8000.0, 0.003), 0.0, 0.5);
  return Finished(pop);
}

Signal Crash() {
  Signal crash = Burst(2.0, 181, 200.0, 7000.0, 0.25);
  // Three fixed sine partials ring under the noise, and a second, shorter burst lands at 0.35 s.
  for (double hertz : {1870.0, 2710.0, 3390.0}) {
    Signal ring = Tone(Waveform::kSine, hertz, 2.0, kRate);
    ApplyDecay(ring, 0.3);
    MixInto(crash, ring, 0.0, 0.2);
  }
  MixInto(crash, Burst(1.0, 182, 200.0, 7000.0, 0.1), 0.35, 0.7);
  return Finished(crash);
}

// A short alarm: beeps of `hertz`, `count` of them.
Signal Alarm(double hertz, double otherHertz, int count, double beep, Waveform waveform) {
  // Starts with no samples, and beep i is mixed in at i x beep x 1.5. Even beeps use hertz and odd
  // ones otherHertz; Dis1's three 0.15 s beeps start at 0, 0.225 and 0.45 s.
  Signal alarm = Silence(0.0, kRate);
  for (int i = 0; i < count; ++i) {
    Signal tone = Tone(waveform, i % 2 ? otherHertz : hertz, beep, kRate);
    ApplyAdsr(tone, {0.005, 0.0, 1.0, 0.01});
    LowPass(tone, 4000.0);
    MixInto(alarm, tone, i * beep * 1.5);
  }
  return Finished(alarm);
}

Signal Dis1() { return Alarm(880.0, 880.0, 3, 0.15, Waveform::kSquare); }
Signal Dis2() { return Alarm(1200.0, 900.0, 4, 0.12, Waveform::kSquare); }
Signal Dis3() { return Alarm(660.0, 990.0, 2, 0.3, Waveform::kTriangle); }
Signal Dis4() { return Alarm(1500.0, 1500.0, 6, 0.06, Waveform::kSquare); }
Signal Dis5() { return Alarm(520.0, 780.0, 4, 0.18, Waveform::kSawtooth); }
Signal Dis6() { return Alarm(1000.0, 750.0, 6, 0.1, Waveform::kTriangle); }

// A bell: a fundamental and its inharmonic partials, ringing down.
Signal Bell(double hertz, double seconds) {
  Signal bell = Silence(seconds, kRate);
  // Partials at 1, 2, 2.76 and 5.4 times the fundamental, with gains from 1 down to 0.15. Each
  // decays with half-life 0.35/ratio, so the 5.4 partial uses about 0.065 against the
  // fundamental's 0.35.
  for (auto [ratio, gain] : {std::pair{1.0, 1.0}, {2.0, 0.5}, {2.76, 0.3}, {5.4, 0.15}}) {
    Signal partial = Tone(Waveform::kSine, hertz * ratio, seconds, kRate);
    ApplyDecay(partial, 0.35 / ratio);
    MixInto(bell, partial, 0.0, gain);
  }
  ApplyAdsr(bell, {0.002, 0.0, 1.0, 0.05});
  return bell;
}

Signal CaChing() {
  Signal register_ = Burst(0.15, 191, 1000.0, 8000.0, 0.02);
  // Two bells an octave apart come in after the opening burst, at 0.12 and 0.18 s.
  MixInto(register_, Bell(1319.0, 1.0), 0.12);
  MixInto(register_, Bell(2637.0, 0.9), 0.18, 0.7);
  return Finished(register_);
}

Signal Laser() {
  Signal laser = Glide(Waveform::kSquare, 2200.0, 180.0, 0.35, kRate);
  LowPass(laser, 5000.0);
  ApplyAdsr(laser, {0.003, 0.0, 1.0, 0.1});
  return Finished(laser);
}

// A 60 ms bright burst mixed in at 0.8 into another sound at time at.
void Latch(Signal& into, double at, uint32_t seed) { MixInto(into, Burst(0.06, seed, 1500.0, 7000.0, 0.008), at, 0.8); }

Signal DoorOpen() {
  // The creak's pitch climbs 120 Hz a second from 180 Hz and wavers by ±25 Hz.
  Signal creak = Oscillator(Waveform::kSawtooth, [](double t) { return 180.0 + 120.0 * t + 25.0 * std::sin(40.0 * t); },
                            0.8, kRate);
  BandPass(creak, 900.0, 3.0);
  ApplyAdsr(creak, {0.1, 0.0, 1.0, 0.2});
  Latch(creak, 0.0, 201);
  return Finished(creak);
}

Signal DoorClose() {
  Signal shut = Thump(0.5, 120.0, 55.0, 0.06);
  Latch(shut, 0.02, 202);
  return Finished(shut);
}

Signal Horn(double low, double high, double seconds) {
  Signal horn = Tone(Waveform::kSquare, low, seconds, kRate);
  MixInto(horn, Tone(Waveform::kSquare, high, seconds, kRate), 0.0, 0.8);
  LowPass(horn, 2500.0);
  ApplyAdsr(horn, {0.01, 0.0, 1.0, 0.03});
  return Finished(horn);
}

Signal Horn1() { return Horn(400.0, 500.0, 0.6); }
Signal Horn2() { return Horn(330.0, 415.0, 0.9); }
// Two honks with 0.1 s of silence between them, each levelled by Horn; the joined signal is not
// levelled again.
Signal Horn3() {
  Signal honks = Horn(470.0, 590.0, 0.2);
  Append(honks, Silence(0.1, kRate));
  Append(honks, Horn(470.0, 590.0, 0.25));
  return honks;
}

Signal Accelerate() {
  Signal engine = Glide(Waveform::kSawtooth, 55.0, 190.0, 2.0, kRate);
  LowPass(engine, 1200.0);
  ApplyGain(engine, Pulses(25.0, 0.6));
  ApplyAdsr(engine, {0.1, 0.0, 1.0, 0.3});
  return Finished(engine);
}

Signal TyreScreech() {
  Signal screech = Oscillator(Waveform::kSawtooth, Wobble(2300.0, 120.0, 7.0), 1.5, kRate);
  BandPass(screech, 2400.0, 3.0);
  Signal rubber = FilteredNoise(1.5, 211, 1500.0, 4000.0);
  MixInto(screech, rubber, 0.0, 0.5);
  ApplyAdsr(screech, {0.05, 0.0, 1.0, 0.4});
  return Finished(screech);
}

Signal MenuClick() {
  Signal blip = Tone(Waveform::kSine, 1200.0, 0.08, kRate);
  ApplyDecay(blip, 0.02);
  MixInto(blip, Burst(0.01, 221, 2000.0, 8000.0, 0.002), 0.0, 0.4);
  return Finished(blip);
}

Signal ButtonClick() {
  Signal click = Burst(0.05, 222, 800.0, 6000.0, 0.006);
  MixInto(click, Thump(0.05, 400.0, 200.0, 0.01), 0.0, 0.5);
  return Finished(click);
}

Signal GraduationChime() {
  Signal chime = Silence(0.0, kRate);
  double notes[] = {523.25, 659.25, 783.99, 1046.5};
  // The notes start 0.2 s apart and each rings 0.2 s less than the one before, from 1.6 s down to
  // 1.0 s.
  for (int i = 0; i < 4; ++i) MixInto(chime, Bell(notes[i], 1.6 - 0.2 * i), 0.2 * i, 0.7);
  return Finished(chime);
}

// Tenths turns an integer template argument into seconds (25 gives 2.5 s) and gives each loop its
// own plain function for the table.
template <Signal (*Make)(double), int Tenths>
Signal Loop() {
  return Looped(Make, Tenths / 10.0);
}

// The bool is true exactly for the Loop<...> entries. Names are compared with case counting, so an
// entry spelled in another case than SoundFileNames keeps would not be found.
const std::array<SoundRecipe, 53> kRecipes = {{
    {"COPLOOP.WAV", true, Loop<CopterLoop, 20>},
    {"EXPLODE.WAV", false, Explode},
    {"CHOPSTOP.WAV", false, ChopperStop},
    {"CHOPSTAR.WAV", false, ChopperStart},
    {"BLDEXPL.WAV", false, BuildingExplosion},
    {"MACHGUN1.WAV", true, Loop<MachineGunLoop, 10>},
    {"MISSILE.WAV", false, Missile},
    {"BOOM1.WAV", false, Boom},
    {"PUNCH3.WAV", false, Punch},
    {"KAPOW4.WAV", false, Kapow},
    {"SPLISH.WAV", false, Splash},
    {"FIREMIS2.WAV", false, FireMissile},
    {"FIRELP11.WAV", true, Loop<FireLoop, 25>},
    {"MOTOROLD.WAV", false, OldMotor},
    {"DOUSE.WAV", false, Douse},
    {"FIREDMG.WAV", false, FireDamage},
    {"AMBSRN11.WAV", true, Loop<AmbulanceLoop, 20>},
    {"FIRESIRE.WAV", true, Loop<FireSirenLoop, 40>},
    {"POLICESI.WAV", true, Loop<PoliceSirenLoop, 20>},
    {"FIRHOSLP.WAV", true, Loop<HoseLoop, 20>},
    {"WINCHLP.WAV", true, Loop<WinchLoop, 20>},
    {"SOFTBMP2.WAV", false, SoftBump},
    {"TGSHWH.WAV", false, Swoosh},
    {"TGPOP.WAV", false, Pop},
    {"TRAIN1.WAV", true, Loop<TrainLoop, 20>},
    {"CRSH2.WAV", false, Crash},
    {"DIVE1.WAV", true, Loop<DiveLoop, 20>},
    {"PLANELP1.WAV", true, Loop<PlaneLoop, 20>},
    {"DIS1.WAV", false, Dis1},
    {"DIS2.WAV", false, Dis2},
    {"DIS3.WAV", false, Dis3},
    {"DIS4.WAV", false, Dis4},
    {"DIS5.WAV", false, Dis5},
    {"DIS6.WAV", false, Dis6},
    {"CA_CHING.WAV", false, CaChing},
    {"WATERCAN.WAV", true, Loop<WaterCannonLoop, 20>},
    {"CHEER.WAV", false, Cheer},
    {"BOO.WAV", false, Boo},
    {"UFO.WAV", true, Loop<UfoLoop, 20>},
    {"LASER.WAV", false, Laser},
    {"DOROPN.WAV", false, DoorOpen},
    {"DORCLS.WAV", false, DoorClose},
    {"HORN1.WAV", false, Horn1},
    {"HORN2.WAV", false, Horn2},
    {"HORN3.WAV", false, Horn3},
    {"ACCEL2.WAV", false, Accelerate},
    {"TSCREECH.WAV", false, TyreScreech},
    {"xFtHeels.wav", true, Loop<HeelsLoop, 10>},
    {"xFtBoots.wav", true, Loop<BootsLoop, 10>},
    {"xFtShoes.wav", true, Loop<ShoesLoop, 10>},
    {"menu.wav", false, MenuClick},
    {"button.wav", false, ButtonClick},
    {"gradnot.wav", false, GraduationChime},
}};

}  // namespace

// A linear search by exact name. nullptr, for a name with no recipe, sends MakeSoundFile to the
// speech source; a returned pointer points into the static table.
const SoundRecipe* FindSoundRecipe(const std::string& file) {
  for (const SoundRecipe& recipe : kRecipes)
    if (file == recipe.file) return &recipe;
  return nullptr;
}

size_t SoundRecipeCount() { return kRecipes.size(); }

// index must be below SoundRecipeCount().
const SoundRecipe& SoundRecipeAt(size_t index) { return kRecipes[index]; }
