#pragma once
#include "soundfiles/Signal.h"

// Every generated sound, voice and piece of music is levelled to one loudness, so that the
// intro, the menu, the radio and the effects play alike and several at once leave the mixer
// room: the RMS of the sounding part 20 dB below full scale.
constexpr double kSoundLevel = 0.1;
// Two kinds stand apart from that level. The radio (its music, its disc jockeys, jingles
// and commercials) plays under the game, 6 dB lower; the game's spoken words (the
// announcements, the megaphone, the people's voices) carry over it, 4 dB higher, so that
// their voiced part stands some 8 dB above the music playing at the same moment.
constexpr double kRadioLevel = 0.05;
constexpr double kVoiceLevel = 0.16;
// Peaks are rounded off softly above this part of full scale.
constexpr double kSoundCeiling = 0.9;

// The RMS of the signal's sounding part: of its 10 ms windows, those whose own RMS comes
// within 20 dB of the loudest window's. 0 for a silent signal.
double SoundingRms(const Signal& signal);

// Scales the signal so that its sounding RMS is `rms`; where that would take a sample past
// `ceiling`, the peaks are rounded off (a smooth curve, the same for every sample, so a
// seamless loop stays seamless) and the scale set again. A silent signal stays silent.
void LevelTo(Signal& signal, double rms = kSoundLevel, double ceiling = kSoundCeiling);
