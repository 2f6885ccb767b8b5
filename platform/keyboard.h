// The keyboard as DOS delivered it: one byte at a time, an extended key as 0 followed
// by its scan code. Waiting blocks until a key or a deadline; nothing spins.
#pragma once
#include <cstdint>
#include <optional>

bool KeyPressed();
// Blocks until a key is there and takes it from the buffer.
uint8_t ReadKey();
// Blocks until a key is in the buffer or the steady clock reaches deadlineMs
// (nullopt: no deadline). True when a key is there; the key stays in the buffer.
bool WaitForKey(std::optional<int64_t> deadlineMs);
// Waits for a key and takes it; the key itself is of no interest ("press a key").
void WaitAndDropKey();
// A key compared by its code alone: the zero of an extended key is passed over, so the
// scan code (or the letter with the same code) comes back.
uint8_t ReadKeyCode();
// Drops everything in the buffer (tests).
void ClearKeyBuffer();

// What happens when no key can come any more (a pipe at its end, a terminal gone while
// hang-ups are ignored). Without an action the waits return at once and ReadKey gives Esc,
// so that a tool's loops end; an interactive program, whose loops would go round for ever,
// gives an action that ends it. The action does not return.
void SetKeyboardEndAction(void (*action)());
