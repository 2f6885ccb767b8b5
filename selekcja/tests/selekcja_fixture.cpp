/*
 * Runs the program inside the test process. SetUp enters a scratch directory and clears the
 * console, the key buffer and the run's state, which would otherwise carry over between tests; Run
 * turns the exceptions that end a run into a number; TearDown clears up and goes back to the old
 * directory.
 */
#include "selekcja/tests/selekcja_fixture.h"

#include <unistd.h>

#include <climits>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "selekcja/selekcja_run.h"
#include "selekcja/selekcja_state.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

uint8_t ColourRecordingBackend::AttrOf(std::string_view mazovia) const {
  // The first exact match wins, so a text written twice gives its first colour.
  for (const Piece& p : Pieces)
    if (p.Text == mazovia) return p.Attr;
  return 0xFF;
}

void SelekcjaFixture::SetUp() {
  char buf[PATH_MAX];
  ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
  OldDir = buf;
  Dir = ScratchDir("selekcja-headless");
  ASSERT_FALSE(Dir.empty());
  ASSERT_EQ(chdir(Dir.c_str()), 0);
  ResetConsole();
  ClearKeyBuffer();
  ResetSelekcja();
}

void SelekcjaFixture::TearDown() {
  ResetSelekcja();  // a run stopped at a key wait still holds the directory lock
  ClearKeyBuffer();
  ASSERT_EQ(chdir(OldDir.c_str()), 0);
}

int SelekcjaFixture::Run(const std::vector<std::string>& args) {
  try {
    RunSelekcja(args);
  } catch (const ProgramEnded& end) {
    return end.Code;
  } catch (const ScriptExhausted&) {
    return -1;
  }
}

std::string SelekcjaFixture::Output() const { return MazoviaToUtf8(Backend.LineOutput); }
