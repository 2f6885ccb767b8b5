// SELEKCJA as a process, its keys piped in as a terminal sends them: the data file and
// its backup afterwards, byte for byte, and what it printed.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/case_table.h"
#include "selekcja/tests/sample_records.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

// Four bytes that stand for one key press, so Repeat(Del, 5) is five presses. They begin with the
// same ESC byte as the Esc key, which is why a lone ESC may only come at the end of a key string.
const std::string Del = "\x1b[3~";
const std::string Esc = "\x1b";  // always the last key: the decoder then takes it alone

// Before and After are whole file contents. Before does double duty: it is written as the data
// file and later expected, unchanged, in the backup.
struct RewriteCase {
  const char* Name;
  std::string Before;
  std::string Keys;
  std::string After;
};

// Zero or a negative n gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The first record's fields are long; junk lies before it, between later records, and
// at the end; the second half has LF-only line ends and a line longer than 255.
std::string MixedFile() {
  // Three records, of kinds #, @ and &. The 101 in the address is one over the 100 that the first
  // record's fields keep, and "koniec" has no line end, so the rewrite has to add one.
  return "naglowek\r\n\r\n#\r\n" + Repeat("N", 150) + "\r\n" + Repeat("A", 101) +
         "\r\nkonto\r\n" + "nip\r\nmiedzy\r\n@\n" + Repeat("b", 150) + "\nadr\nsp\nnip\n" +
         Repeat("x", 300) + "\n&\nT\nS\n7\nkoniec";
}

std::string MixedFileAfterEsc() {
  // What Esc on the first record leaves: the lines before that record are gone, and its fields are
  // cut to 100 (150 to 100, 101 to 100). The rest is copied as plain lines, junk included: the
  // 150-byte field of the @ record stays whole and only the 300-byte line is cut, to 255. Each
  // line now ends in CR LF.
  return "#\r\n" + Repeat("N", 100) + "\r\n" + Repeat("A", 100) + "\r\nkonto\r\nnip\r\n" +
         "miedzy\r\n@\r\n" + Repeat("b", 150) + "\r\nadr\r\nsp\r\nnip\r\n" + Repeat("x", 255) +
         "\r\n&\r\nT\r\nS\r\n7\r\nkoniec\r\n";
}

class SelekcjaRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SelekcjaRewrite, KeptRecordsReplaceTheDataFileAndTheOldOneIsTheBackup) {
  const RewriteCase& c = GetParam();
  std::string dir = ScratchDir("selekcja");
  WriteFileBytes(dir + "/VELTRAX.DAT", c.Before);
  ToolRun run = RunTool("selekcja", dir, {"veltrax"}, c.Keys);
  // Stops here on a timeout, because the files of an unfinished run say nothing about the rewrite.
  ASSERT_FALSE(run.TimedOut);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), c.After);
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.bak"), c.Before);
  // The full list is compared, so a temporary file left behind fails the case too.
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"VELTRAX.DAT", "VELTRAX.bak"}));
}

// One key is spent per record. In the first case Enter keeps 1, Del drops 2, Space keeps 3 and Del
// drops 4; "x" deletes nothing and the end of the keys, read as Esc, keeps 5. In "S\nSs " only the
// capital letters delete, so 1 and 3 go. Lines outside records survive only where Esc, or the end
// of the keys, copies the rest: "stopka" stays after Esc, while "po" is dropped once the third
// Enter has passed the last record.
INSTANTIATE_TEST_SUITE_P(
    Keys, SelekcjaRewrite,
    ::testing::Values(
        RewriteCase{"TwoOfFiveDeleted", Records({1, 2, 3, 4, 5}), "\n" + Del + " " + Del + "x",
                    Records({1, 3, 5})},
        RewriteCase{"CapitalSDeletes", Records({1, 2, 3, 4, 5}), "S\nSs ", Records({2, 4, 5})},
        RewriteCase{"DelOnEveryRecordLeavesNoLine", Records({1, 2, 3, 4, 5}), Repeat(Del, 5), ""},
        RewriteCase{"EscOnTheFirstRecordKeepsTheRestAsItIs", MixedFile(), Esc, MixedFileAfterEsc()},
        RewriteCase{"EscLaterCopiesTheRestUnseen", Records({1, 2, 3, 4, 5}) + "stopka\r\n",
                    Del + "\n" + Esc, Records({2, 3, 4, 5}) + "stopka\r\n"},
        RewriteCase{"EndOfKeysKeepsTheRest", Records({1, 2, 3}), Del, Records({2, 3})},
        RewriteCase{"LinesOutsideRecordsAreDroppedWhenEveryRecordIsSeen",
                    "przed\r\n" + Records({1, 2}) + "miedzy\r\n" + Records({3}) + "po\r\n",
                    "\n\n\n", Records({1, 2, 3})},
        RewriteCase{"GoodsRecordIsWrittenBackAsFourLines", "x\r\n" + Records({3}) + "y\r\n", "\n",
                    Records({3})},
        RewriteCase{"ShortLastRecordGetsEmptyFields", "#\r\nTylko nazwa", "\n",
                    "#\r\nTylko nazwa\r\n\r\n\r\n\r\n"},
        RewriteCase{"FieldThatIsACodeLineCountsButIsAField", DataLines({"#", "@", "a", "b", "c"}),
                    "\n\n", DataLines({"#", "@", "a", "b", "c"})},
        RewriteCase{"CtrlZEndsTheFile", Records({1}) + "\x1a" + Records({2}), "\n", Records({1})}),
    CaseName());

// One seller with four fields and one goods record with three make the total of 2. Enter keeps the
// seller; Del on the last record removes it and ends the run.
TEST(SelekcjaTranscript, CountsRecordsLabelsSeparatorsAndTheLastStepHelp) {
  std::string dir = ScratchDir("selekcja");
  WriteFileBytes(dir + "/dane.dat", DataLines({"#", "Firma", "Adres", "Konto", "NIP", "&", "Śruba",
                                               "25.94", "22"}));
  // "/W" is not the window switch: the counts and the separator are there.
  ToolRun run = RunTool("selekcja", dir, {"dane", "/W"}, "\n" + Del);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  // The whole output is compared, so blank lines and label padding count. Printed lines end in LF
  // alone, unlike the CR LF of the data file.
  EXPECT_EQ(run.Out,
            "  Ilość zapisów:     2\n"
            "  w tym sprzedawców: 1\n"
            "        nabywców:    0\n"
            "        towarów:     1\n"
            "        wierzycieli: 0\n"
            "\n"
            "  1. Sprzedawca (#):\n"
            "  Nazwa: Firma\n"
            "  Adres: Adres\n"
            "  Konto: Konto\n"
            "  NIP:   NIP\n"
            "\n"
            "  Del - skasuj rekord, Enter, Space - dalej, Esc - zachowaj pozostałe\n"
            "\n"
            "  ─────────────────────────────────-\n"
            "\n"
            "  2. Towar (&):\n"
            "  Nazwa: Śruba\n"
            "  SWW:   25.94\n"
            "  Stawk: 22\n"
            "\n"
            "\n"
            "  Del - skasuj rekord, Enter, Space, Esc - koniec - ostatni zapis\n"
            "\n");
  // Found whatever its letter case; the backup is named from the upper-cased name.
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"DANE.bak", "dane.dat"}));
  // Deleting the goods record takes its code line and all three fields with it.
  EXPECT_EQ(ReadFileBytes(dir + "/dane.dat"), DataLines({"#", "Firma", "Adres", "Konto", "NIP"}));
}

TEST(SelekcjaTranscript, BuyerAndCreditorLabels) {
  std::string dir = ScratchDir("selekcja");
  WriteFileBytes(dir + "/X.DAT", Records({2, 4}));
  ToolRun run = RunTool("selekcja", dir, {"X.DAT"}, "\n\n");
  // The third field's label depends on the kind: "Sp.pł" for a buyer, "Konto" for a creditor. The
  // closing blank line in the searched text pins the end of the record.
  EXPECT_NE(run.Out.find("  1. Nabywca (@):\n  Nazwa: Nabywca Pierwszy\n  Adres: ul. Krótka 2\n"
                         "  Sp.pł: gotówką\n  NIP:   111-222-33-44\n\n"),
            std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("  2. Wierzyciel ($):\n  Nazwa: Wierzyciel ZUS\n  Adres: ul. Czerniakowska 16\n"
                         "  Konto: NBP 1010\n  NIP:   -\n\n"),
            std::string::npos)
      << run.Out;
}

// Only a terminal gets ESC as a glyph (the display does that); a pipe gets the bytes.
TEST(SelekcjaTranscript, AFileTextGoesToAPipeAsItIs) {
  std::string dir = ScratchDir("selekcja");
  // A hex escape in a C++ literal swallows every hex digit after it, so the character following
  // one must not be such a digit; here "]" and "\r" end them.
  const std::string before = "#\r\nName\x1b]2;owned\x07\r\na\r\nb\r\nc\r\n";
  WriteFileBytes(dir + "/X.DAT", before);
  ToolRun run = RunTool("selekcja", dir, {"X.DAT"}, "\n");
  EXPECT_NE(run.Out.find("  Nazwa: Name\x1b]2;owned\x07"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(dir + "/X.DAT"), before);  // written back untouched
}

// Data without a value means no file is created, while an empty string means a file of zero bytes;
// the missing-file and empty-file cases depend on the difference.
struct NoChangeCase {
  const char* Name;
  std::vector<std::string> Args;
  std::optional<std::string> Data;  // VELTRAX.DAT before (and after) the run
  std::string Out;
};

class SelekcjaChangesNothing : public ::testing::TestWithParam<NoChangeCase> {};

// Has to match entries 1 to 6 of UsageLines in texts.h, each followed by LF; a change there needs
// the same change here.
const char* const Usage =
    "SELEKCJA (12.01.2000)\n"
    "Selekcja bazy danych programu VELTRAX zapisanej w pliku o podanej nazwie\n"
    "\n"
    "Składnia:  SELEKCJA nazwa_pliku_z_danymi[.dat]\n"
    "Przykład:  SELEKCJA VELTRAX.DAT\n"
    "\n";

TEST_P(SelekcjaChangesNothing, PrintsItsTextAndLeavesTheDirectoryAsItWas) {
  const NoChangeCase& c = GetParam();
  std::string dir = ScratchDir("selekcja");
  if (c.Data) WriteFileBytes(dir + "/VELTRAX.DAT", *c.Data);
  std::vector<std::string> before = DirectoryNames(dir);
  // The Enters are there to expose a run that wrongly reaches a record: they would carry it
  // through to a rewrite, and the backup would show in the directory list.
  ToolRun run = RunTool("selekcja", dir, c.Args, "\n\n\n");
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, c.Out);
  EXPECT_EQ(DirectoryNames(dir), before);  // no backup, no "@#$.@#$" left behind
  // The list above compares names only, so the contents need their own check.
  if (c.Data) {
    EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), *c.Data);
  }
}

// A file with no records still gets its counts printed, but no record and no key help follow.
const char* const ZeroCounts =
    "  Ilość zapisów:     0\n"
    "  w tym sprzedawców: 0\n"
    "        nabywców:    0\n"
    "        towarów:     0\n"
    "        wierzycieli: 0\n"
    "\n";

// Messages show the name after upper-casing and after .DAT is added to one without an extension:
// "brak" becomes BRAK.DAT, "brak.txt" stays BRAK.TXT. A slash leaves the name empty even though
// ./VELTRAX.DAT exists, so only the closing full stop is printed. In the last case " # " and "##"
// start no record, since a code line is exactly one character.
INSTANTIATE_TEST_SUITE_P(
    Runs, SelekcjaChangesNothing,
    ::testing::Values(
        NoChangeCase{"NoArgument", {}, Records({1}), Usage},
        NoChangeCase{"ThreeArguments", {"VELTRAX.DAT", "/w", "x"}, Records({1}), Usage},
        NoChangeCase{"QuestionMark", {"/?"}, Records({1}), Usage},
        NoChangeCase{"LowerH", {"/h", "VELTRAX.DAT"}, Records({1}), Usage},
        NoChangeCase{"UpperH", {"/H"}, Records({1}), Usage},
        NoChangeCase{"MissingFile", {"brak"}, Records({1}), "Bledna nazwa pliku BRAK.DAT.\n\n"},
        NoChangeCase{"MissingFileWithItsOwnExtension", {"brak.txt"}, std::nullopt,
                     "Bledna nazwa pliku BRAK.TXT.\n\n"},
        NoChangeCase{"SlashInTheNameTakesNoName", {"./VELTRAX.DAT"}, Records({1}),
                     "Bledna nazwa pliku .\n\n"},
        NoChangeCase{"DirectoryIsNoDataFile", {".."}, std::nullopt, "Bledna nazwa pliku ...\n\n"},
        NoChangeCase{"EmptyFile", {"veltrax"}, std::string(), ZeroCounts},
        NoChangeCase{"FileWithoutRecords", {"VELTRAX.DAT"}, std::string("tekst\r\n # \r\n##\r\n\r\n"),
                     ZeroCounts}),
    CaseName());

}  // namespace

// Its own rewrite would empty a data file that is the temporary file itself.
TEST(SelekcjaRewrite, ADataFileNamedLikeTheTemporaryFileIsRefusedUntouched) {
  std::string dir = ScratchDir("selekcja");
  // One complete record, so the run cannot end early for want of records, and the Enter would keep
  // it and lead to the rewrite if the name were accepted.
  const std::string data = "@\r\nB\r\na\r\nb\r\nn\r\n";
  WriteFileBytes(dir + "/@#$.@#$", data);
  ToolRun run = RunTool("selekcja", dir, {"@#$.@#$"}, "\n");
  EXPECT_EQ(run.ExitCode, 5);
  EXPECT_NE(run.Err.find("Runtime error 5"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(dir + "/@#$.@#$"), data);
}
