// The command line and the backup name, as functions.
#include <gtest/gtest.h>

#include "selekcja/command_line.h"
#include "selekcja/data_file.h"

namespace {

// One argument list and the three values that ReadCommandLine must give for it.
struct CommandLineCase {
  std::vector<std::string> Args;
  bool Help;
  std::string DataFileName;
  bool WindowMode;
};

// "veltrax" has no dot and becomes VELTRAX.DAT, while "Dane." has one and only changes case. The
// option is matched exactly, so "/W" and "/w " leave window mode off. "/w" alone stands in the
// name's place, and its "/" makes the name empty.
TEST(SelekcjaCommandLine, Cases) {
  const CommandLineCase cases[] = {
      {{}, true, "", false},
      {{"/?"}, true, "", false},
      {{"/h"}, true, "", false},
      {{"/H", "/w"}, true, "", false},
      {{"a", "/w", "b"}, true, "", false},
      {{"veltrax"}, false, "VELTRAX.DAT", false},
      {{"dane.txt"}, false, "DANE.TXT", false},
      {{"Dane.", "/w"}, false, "DANE.", true},
      {{"C:\\firma\\dane"}, false, "C:\\FIRMA\\DANE.DAT", false},
      {{"..\\dane"}, false, "..\\DANE", false},  // it has a "." already
      {{"żółw"}, false, "żółW.DAT", false},      // only a to z change case
      {{"x.dat", "/W"}, false, "X.DAT", false},
      {{"x.dat", "/s"}, false, "X.DAT", false},
      {{"x.dat", "/w "}, false, "X.DAT", false},
      {{"./x.dat"}, false, "", false},  // a "/" anywhere: no name
      {{"a/b", "/w"}, false, "", true},
      {{"/w"}, false, "", false},
      {{std::string(300, 'a')}, false, std::string(255, 'A'), false},  // ".dat" cut off again
      {{std::string(300, 'a') + ".x"}, false, std::string(255, 'A'), false},
  };
  for (const CommandLineCase& c : cases) {
    CommandLine cl = ReadCommandLine(c.Args);
    // Args[0] must not be read on an empty list. The three failing-option cases all show as
    // "x.dat".
    std::string shown = c.Args.empty() ? "(none)" : c.Args[0];
    EXPECT_EQ(cl.Help, c.Help) << shown;
    EXPECT_EQ(cl.DataFileName, c.DataFileName) << shown;
    EXPECT_EQ(cl.WindowMode, c.WindowMode) << shown;
  }
}

}  // namespace
