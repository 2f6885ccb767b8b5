// The orderly end of a run of SELEKCJA: the text cursor gets its underline back, and a
// window's drawing stays on the screen, with the cursor below it.
#pragma once

// Gives the cursor its underline back at every end of the run, the run-time error
// report included.
void RestoreCursorAtEveryEnd();
// Exit code 0.
[[noreturn]] void EndRun();
