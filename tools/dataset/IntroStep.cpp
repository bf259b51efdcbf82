/*
 * Writes the intro clip: every frame is drawn in turn with the intro's own colours, a soundtrack
 * as long as the frames is attached, and the clip is saved at the output path made into a game
 * path.
 */
#include "dataset/IntroStep.h"

#include "dataset/IntroClip.h"
#include "dataset/IntroSoundtrack.h"
#include "platform/system/Process.h"
#include "videofiles/VideoWriter.h"

bool WriteIntroStep(const std::string&, const std::string& outputPath, std::string& error) {
  VideoWriter writer(kIntroWidth, kIntroHeight, kIntroFrameMicroseconds);
  writer.SetPalette(IntroColours());
  for (int32_t frame = 0; frame < kIntroFrames; ++frame) writer.AddFrame(DrawIntroFrame(frame));
  // The soundtrack's length is the frame count times each frame's time, turned from microseconds
  // into seconds, so the sound lasts exactly as long as the pictures.
  writer.SetSound(1, kIntroSoundRate, IntroSoundtrack(kIntroFrames * kIntroFrameMicroseconds / 1e6));
  return writer.Save(platform::ToGamePath(outputPath), error);
}
