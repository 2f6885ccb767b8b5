#include "selekcja/selekcja_state.h"

SelekcjaState Selekcja;

void ResetSelekcja() {
  Unlock(Selekcja.Lock);
  Selekcja = SelekcjaState{};
}
