// Help, names that are no file, and the exit codes, with ordan2 run as a process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/support/case_table.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

// Ends with an empty line and the bell, which ShowUsage sounds after its last line. The parts with
// Polish letters are Mazovia literals, joined here to plain ASCII ones.
std::string HelpText() {
  return std::string("ORDAN2 (23.07.2001)\n"
                     "Sortowanie bazy danych programu VELTRAX zapisanej w pliku o podanej nazwie\n") +
         std::string("w kolejności alfabetycznej nazw firm lub nazw towarow (algorytm QuickSort).\n"_mz) +
         "Sprawdzanie i naprawianie zapisow w tym pliku.\n\n" +
         std::string("Składnia:  SORTUJ nazwa_pliku_z_danymi\n"_mz) +
         std::string("Przykład:  SORTUJ VELTRAX.DAT\n"_mz) + "\n\a";
}
// The error line is followed by the full help, so a wrong name gives both.
std::string MissingFile() { return "Blad: Wskazany plik nie istnieje.\n\n" + HelpText(); }

// Two well-formed records in the wrong order: the file's bytes alone then tell whether a run did
// its work or left the file untouched.
const std::string Unsorted = Crlf({"@", "Beta", "a", "b", "c", "#", "Alfa", "a", "b", "c"});
const std::string Sorted = Crlf({"#", "Alfa", "a", "b", "c", "@", "Beta", "a", "b", "c"});

struct ArgsCase {
  const char* Name;
  std::vector<std::string> Args;  // DANE.DAT exists in the directory, BRAK.DAT does not
  std::string Shown;              // Mazovia
  int ExitCode;
  bool FileSorted;
};

std::vector<ArgsCase> ArgsCases() {
  const std::string silentRun;
  return {
      {"NoArgumentIsHelp", {}, HelpText(), 1, false},
      {"QuestionMark", {"/?"}, HelpText(), 1, false},
      {"SmallH", {"/h"}, HelpText(), 1, false},
      {"LongHelp", {"--help"}, HelpText(), 1, false},
      {"HelpWithAnExistingFileTouchesNothing", {"DANE.DAT", "/?"}, HelpText(), 1, false},
      {"HelpSwitchesSilenceOff", {"/s", "/h"}, HelpText(), 1, false},
      {"MissingFile", {"BRAK.DAT"}, MissingFile(), 1, false},
      {"MissingFileSilent", {"BRAK.DAT", "/s"}, silentRun, 1, false},
      {"SilentSwitchFirstNamesNoFile", {"/s", "DANE.DAT"}, silentRun, 1, false},
      {"OnlyTheFirstArgumentIsWorkedOn", {"BRAK.DAT", "DANE.DAT"}, MissingFile(), 1, false},
      {"CapitalHIsNoHelp", {"/H"}, MissingFile(), 1, false},
      {"CapitalSIsNoSilence", {"BRAK.DAT", "/S"}, MissingFile(), 1, false},
      {"DirectoryIsNoDataFile", {"KATALOG"}, MissingFile(), 1, false},
      {"SilentAnywhereAfterTheName", {"DANE.DAT", "x", "/s"}, silentRun, 0, true},
      {"NameInOtherLetterCase", {"dane.dat", "/s"}, silentRun, 0, true},
  };
}


class ArgsTable : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(ArgsTable, SaysWhatItShouldAndTouchesOnlyTheNamedFile) {
  const ArgsCase& c = GetParam();
  std::string dir = ScratchDir("ordan2-args");
  WriteFileBytes(dir + "/DANE.DAT", Unsorted);
  // A directory that does exist, for the case that names one: existing is not enough, it has to be
  // a file.
  ASSERT_EQ(RunCapture("mkdir '" + dir + "/KATALOG'"), "");
  ToolRun run = RunTool("ordan2", dir, c.Args);
  EXPECT_EQ(run.ExitCode, c.ExitCode);
  EXPECT_EQ(run.Out, ShownOnTerminal(c.Shown));
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.FileSorted ? Sorted : Unsorted);
  EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
  // Looking for a missing name must not create it.
  EXPECT_FALSE(FileExists(dir + "/BRAK.DAT"));
}

INSTANTIATE_TEST_SUITE_P(CommandLine, ArgsTable, ::testing::ValuesIn(ArgsCases()),
                         CaseName());

TEST(UnreadableFile, SaysSoAndChangesNothing) {
  // Permissions do not stop root: the tool then runs as nobody.
  constexpr int Nobody = 65534;
  int asUid = geteuid() == 0 ? Nobody : -1;
  std::string dir = ScratchDir("ordan2-unreadable");
  WriteFileBytes(dir + "/DANE.DAT", Unsorted);
  // The directory is open to everyone, so the mode of the file is what stops the tool, even when
  // it runs as another user than the one who made the directory.
  ASSERT_EQ(RunCapture("chmod 777 '" + dir + "' && chmod 000 '" + dir + "/DANE.DAT'"), "");
  for (bool silent : {false, true}) {
    std::vector<std::string> args = {"DANE.DAT"};
    if (silent) args.push_back("/s");
    ToolRun run = RunTool("ordan2", dir, args, "", {}, asUid);
    EXPECT_EQ(run.ExitCode, 1);
    // The start line comes before the error because the check announces itself first. In a silent
    // run the exit code is the one sign of failure.
    EXPECT_EQ(run.Out, silent ? "" : ShownOnTerminal("Sprawdzanie danych w pliku: DANE.DAT ...\n"
                                                     "Blad: Nie mozna odczytac pliku: DANE.DAT\n"));
    EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
  }
  // With mode 000 the test could not read the file back either, unless it runs as root.
  RunCapture("chmod 644 '" + dir + "/DANE.DAT'");
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), Unsorted);
}

}  // namespace
