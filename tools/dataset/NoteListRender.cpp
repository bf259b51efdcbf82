/*
 * Renders a note list into one signal. Each note's sound comes from its voice's wave: a kick,
 * white noise or a chord of tones. That sound is shaped by the voice's envelope, optional decay
 * and filters, then mixed in at the note's start with the voice's gain. The finished mix is
 * levelled.
 */
#include "dataset/NoteListRender.h"

#include <algorithm>
#include <cmath>

#include "soundfiles/Loudness.h"
#include "soundfiles/Envelope.h"
#include "soundfiles/Filter.h"
#include "soundfiles/Noise.h"
#include "soundfiles/Oscillator.h"

namespace {

// A kick is a short sine falling from a thump to a boom.
constexpr double kKickSeconds = 0.35;
constexpr double kKickFromHertz = 150.0;
constexpr double kKickToHertz = 45.0;
constexpr double kKickHalfLife = 0.06;

// Unknown names fall back to sine; "kick" and "noise" are handled before this is reached.
Waveform WaveOf(const std::string& wave) {
  if (wave == "square") return Waveform::kSquare;
  if (wave == "sawtooth") return Waveform::kSawtooth;
  if (wave == "triangle") return Waveform::kTriangle;
  return Waveform::kSine;
}

Signal Kick(double seconds, uint32_t rate) {
  // The kick never runs longer than 0.35 s, even for a longer note.
  Signal kick = Glide(Waveform::kSine, kKickFromHertz, kKickToHertz, std::min(seconds, kKickSeconds), rate);
  ApplyDecay(kick, kKickHalfLife);
  return kick;
}

// The pitches of a chord share the voice's level.
Signal Chord(const NoteVoice& voice, const NoteEvent& note, uint32_t rate) {
  Signal chord = Silence(note.seconds, rate);
  // Dividing by the square root keeps the chord's level steady: four pitches each get 0.5. With no
  // pitches the chord stays silent.
  double share = 1.0 / std::sqrt(static_cast<double>(note.hertz.size()));
  for (double hertz : note.hertz) MixInto(chord, Tone(WaveOf(voice.wave), hertz, note.seconds, rate), 0.0, share);
  return chord;
}

Signal NoteSound(const NoteVoice& voice, const NoteEvent& note, uint32_t rate, uint32_t seed) {
  // A kick skips the envelope, decay and filters.
  if (voice.wave == "kick") return Kick(note.seconds, rate);
  Signal sound = voice.wave == "noise" ? WhiteNoise(note.seconds, rate, seed) : Chord(voice, note, rate);
  ApplyAdsr(sound, Adsr{voice.attack, voice.decay, voice.sustain, voice.release});
  if (voice.halfLife > 0.0) ApplyDecay(sound, voice.halfLife);
  if (voice.lowpass > 0.0) LowPass(sound, voice.lowpass);
  if (voice.highpass > 0.0) HighPass(sound, voice.highpass);
  return sound;
}

}  // namespace

Signal RenderNoteList(const NoteList& list, uint32_t rate) {
  Signal mix = Silence(list.Seconds(), rate);
  // The seed rises by one per note, so noise notes differ from one another yet repeat on every
  // render.
  uint32_t seed = 1;
  for (const NoteEvent& note : list.notes) {
    // note.voice must be a valid index into list.voices.
    const NoteVoice& voice = list.voices[note.voice];
    MixInto(mix, NoteSound(voice, note, rate, seed++), note.start, voice.gain);
  }
  LevelTo(mix);
  return mix;
}
