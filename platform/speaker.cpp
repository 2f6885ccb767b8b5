/*
 * A started tone is recorded with zero length and rings the active backend's bell; delays then
 * lengthen the last record until silence.
 */
#include "platform/speaker.h"

#include "platform/clock.h"
#include "platform/screen_backend.h"

namespace {
unsigned SoundingHz = 0;
std::vector<Tone> Tones;
}  // namespace

void Sound(unsigned hz) {
  SoundingHz = hz;
  Tones.push_back({hz, 0});
  if (ScreenBackend* b = ActiveScreenBackend()) b->Bell();
}

void NoSound() { SoundingHz = 0; }

void Delay(unsigned ms) {
  // A caller may have emptied the list through RecordedTones.
  if (SoundingHz != 0 && !Tones.empty()) Tones.back().Ms += ms;
  ClockSleepMs(ms);
}

void PlayTone(unsigned hz, unsigned ms) {
  Sound(hz);
  Delay(ms);
  NoSound();
}

std::vector<Tone>& RecordedTones() { return Tones; }

void RefusalTone() { PlayTone(200, 100); }
