// ordan2 in a real terminal: its texts arrive as the right letters.
#include <gtest/gtest.h>

#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

namespace {

TEST(Terminal, RunShowsPolishLettersAndEndsWithItsExitCode) {
  std::string dir = ScratchDir("ordan2-tmux");
  WriteFileBytes(dir + "/DANE.DAT", Crlf({"@", "B", "a", "b", "c", "#", "Ala", "#1", "x", "y", "z", "w"}));
  TmuxSession help(dir, BinDir() + "/ordan2 /h");
  ASSERT_TRUE(help.Started);
  EXPECT_TRUE(help.WaitFor("w kolejności alfabetycznej"));
  EXPECT_TRUE(help.WaitFor("Składnia:  SORTUJ nazwa_pliku_z_danymi"));
  EXPECT_EQ(help.WaitForExit(), 1);

  TmuxSession run(dir, BinDir() + "/ordan2 DANE.DAT");
  ASSERT_TRUE(run.Started);
  // The one text in the Windows code page: its 0xEA shows as the Mazovia glyph.
  EXPECT_TRUE(run.WaitFor("Rekord 2 jest uszkodzony i zostanie usuniΩty. Typ bledu B (kod: #1)"));
  EXPECT_TRUE(run.WaitFor("Ilosc rekordow w pliku: 2"));
  EXPECT_EQ(run.WaitForExit(), 0);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), Crlf({"#1", "x", "y", "z", "w", "@", "B", "a", "b", "c"}));
}

}  // namespace
