// SORTUJ in a real terminal: its Polish texts shown as letters, and its key wait.
#include <gtest/gtest.h>

#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

// The line "stare" before the first record brings up the message for record 0 and the key wait;
// the rewritten file no longer has it.
TEST(SortujTerminal, ShowsItsTextsAndWaitsForAKey) {
  std::string dir = ScratchDir("sortuj-tmux");
  WriteFileBytes(dir + "/DANE.DAT",
                 Crlf({"stare", "#", "Alfa", "a", "b", "c", "@", "\xa1uraw", "d", "got\xa2wk\x86", "e"}));
  TmuxSession tmux(dir, BinDir() + "/sortuj DANE");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("Naciśnij jakiś klawisz ..."));
  std::string screen = tmux.Capture();
  EXPECT_NE(screen.find("Bledny zapis w pliku bazy danych DANE.DAT w rekordzie nr. 0."), std::string::npos) << screen;
  // The sorting text must not be there yet: the tool may go on only after the key.
  EXPECT_EQ(screen.find("Sortuję"), std::string::npos) << screen;
  tmux.SendKeys({"Enter"});
  EXPECT_EQ(tmux.WaitForExit(), 0);
  screen = tmux.Capture();
  EXPECT_NE(screen.find("Sortuję plik z danymi ..."), std::string::npos) << screen;
  EXPECT_NE(screen.find("Baza sprzedawców: 1/1"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Baza nabywców:    1/1"), std::string::npos) << screen;
  // The file keeps its Mazovia bytes, though the screen showed the same alphabet as UTF-8.
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"),
            Crlf({"#", "Alfa", "a", "b", "c", "@", "\xa1uraw", "d", "got\xa2wk\x86", "e"}));
}
