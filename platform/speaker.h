// The PC speaker: the terminal bell plus the tone's duration. Every tone asked for is
// recorded (frequency, milliseconds) so that tests can read it.
#pragma once
#include <vector>

struct Tone {
  unsigned Hz = 0;
  unsigned Ms = 0;
  bool operator==(const Tone&) const = default;
};

void Sound(unsigned hz);
void NoSound();
// Waits the given milliseconds (a sounding tone lasts that long).
void Delay(unsigned ms);
// A tone of that frequency for that long, then silence.
void PlayTone(unsigned hz, unsigned ms);
std::vector<Tone>& RecordedTones();
// 200 Hz for 100 ms: the answer to a typed key or number that is refused.
void RefusalTone();
