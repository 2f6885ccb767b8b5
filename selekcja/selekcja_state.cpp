/*
 * Holds the state shared by one run and clears it.
 */
#include "selekcja/selekcja_state.h"

SelekcjaState Selekcja;

void ResetSelekcja() {
  // Lock and writer are released first, because the assignment overwrites them.
  Unlock(Selekcja.Lock);
  CloseTextWriter(Selekcja.Rewrite.Temp);
  Selekcja = SelekcjaState{};
}
