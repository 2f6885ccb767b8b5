// ordan2 run as a process on fixture files: the repaired and sorted file byte for byte
// and what it says on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/support/case_table.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

// The file name is fixed here, so a test that types another name has to spell these lines out
// itself.
std::string CheckStart() { return "Sprawdzanie danych w pliku: DANE.DAT ...\n"; }
// Two line ends, because the check's count is followed by an empty line on the screen.
std::string ValidCount(int n) { return "Ilosc poprawnych rekordow w pliku: " + std::to_string(n) + "\n\n"; }
std::string SortStart() { return "Sortowanie danych w pliku: DANE.DAT ...\n"; }
std::string RecordCount(int n) { return "Ilosc rekordow w pliku: " + std::to_string(n) + "\n"; }
// The number is that of the record that should have started at this line: after two good records a
// stray line is reported for record 3.
std::string TypeA(int n, const std::string& line) {
  return "Rekord " + std::to_string(n) + " jest uszkodzony i zostanie naprawiony. Typ bledu A (kod rekordu: " +
         line + ")\n";
}
// A removed record keeps its number, so a report that follows a removed record 1 speaks of record
// 2, although no valid record has been counted yet.
std::string TypeB(int n, const std::string& line) {
  return "Rekord " + std::to_string(n) + " jest uszkodzony i zostanie usuni\xEAty. Typ bledu B (kod: " + line +
         ")\n";
}
// The whole screen of a run: the check's reports, then the counts of both passes.
std::string Screen(const std::string& reports, int count) {
  // One count serves both passes, because the sort neither drops nor adds a record.
  return CheckStart() + reports + ValidCount(count) + SortStart() + RecordCount(count);
}

// A string_view does not turn into a std::string by itself, so this lets a Mazovia literal stand
// in a list of strings beside plain ones.
std::string M(std::string_view mazovia) { return std::string(mazovia); }

// Functions, not constants: clang 14 fails on a Mazovia literal in a namespace-scope
// initializer.
std::string Seller() { return Crlf({"#", "Alfa", "ul. Polna 1", "11 1020", "111-22-33"}); }
std::string Buyer() { return Crlf({"@", "Beta", "ul. Long 2", M("gotówką"_mz), "222"}); }
// Goods have three fields after the code, the other kinds four.
std::string Goods() { return Crlf({"&", M("Gwóźdź"_mz), "KU 25", "22"}); }
std::string Creditor() { return Crlf({"$", "Delta", "ul. Krzywa", "33 4040", "333"}); }

// Output is expected of the silent run as well; Shown is not, since that run must print nothing.
struct RepairCase {
  const char* Name;
  std::string Input;
  std::string Output;
  std::string Shown;  // Mazovia text of a run that is not silent
};

// A field line that begins with a code ends its record, which is dropped with a type B report, and
// the same line then opens the next record. In the address case "#12" ends record 1 and opens
// record 2; the seller's "#" comes where record 2 still lacks fields, so that one goes too, and
// the seller is the single valid record left.
std::vector<RepairCase> RepairCases() {
  // Lines between records give one type A report for the whole run of them, naming the first:
  // "stray" is reported, "more" is not. A record cut off by the end of the file is kept and filled
  // with empty fields, so "@", "Beta" gains three. A code line that meets the end of the file
  // without a line end starts no record, while "$" with CR LF at the end does.
  return {
      {"WellFormedFileComesOutInKindOrder", Creditor() + Goods() + Buyer() + Seller(),
       Seller() + Buyer() + Goods() + Creditor(), Screen("", 4)},
      {"EmptyFileStaysEmpty", "", "", Screen("", 0)},
      {"AddressStartingWithACodeDropsTheRecordAndStartsTheNext",
       Crlf({"@", "Kowalski", "#12", M("gotówką"_mz), "123"}) + Seller(),
       Seller(), Screen(TypeB(1, "#12") + TypeB(2, "#"), 1)},
      {"LineTakenForACodeLineMakesARecordOfItsOwn",
       Crlf({"@", "Kowalski", "#12", "a", "b", "c", "d"}),
       Crlf({"#12", "a", "b", "c", "d"}), Screen(TypeB(1, "#12"), 1)},
      {"CodeLineWithBlanksAfterTheCodeIsKeptAsItIs", Crlf({"#   ", "Alfa", "x", "y", "z"}),
       Crlf({"#   ", "Alfa", "x", "y", "z"}), Screen("", 1)},
      {"EmptyLastLineIsTypeAForTheRecordAfterTheLast", Seller() + Buyer() + "\r\n", Seller() + Buyer(),
       Screen(TypeA(3, ""), 2)},
      {"RecordCutShortGetsEmptyFieldLines", Seller() + Crlf({"@", "Beta"}),
       Seller() + Crlf({"@", "Beta", "", "", ""}), Screen("", 2)},
      {"LinesOutsideRecordsAreNotWrittenBack", Crlf({"junk"}) + Buyer() + Crlf({"stray", "more"}) + Seller(),
       Seller() + Buyer(), Screen(TypeA(1, "junk") + TypeA(2, "stray"), 2)},
      {"OnlyLinesThatAreNoRecords", Crlf({"x", "y"}), "", Screen(TypeA(1, "x"), 0)},
      {"GoodsWithACodeAmongItsFieldsGivesWayToTheNextRecord",
       Crlf({"&", M("Gwóźdź"_mz), "&", M("Młotek"_mz), "KU", "23"}),
       Crlf({"&", M("Młotek"_mz), "KU", "23"}), Screen(TypeB(1, "&"), 1)},
      {"LineFeedsAloneAndNoLastLineEnd", "&\nG\nKU\n22", Crlf({"&", "G", "KU", "22"}), Screen("", 1)},
      {"CodeLineAsTheVeryEndWithoutALineEndStartsNothing", Seller() + "@", Seller(), Screen("", 1)},
      {"CodeLineAsTheLastLineIsARecordCutShort", Seller() + "$\r\n", Seller() + Crlf({"$", "", "", "", ""}),
       Screen("", 2)},
      {"FieldCodeLineAsTheVeryEndIsDropped", Crlf({"@", "Beta"}) + "#", "", Screen(TypeB(1, "#"), 0)},
      {"LongLinesAreKeptWhole", Crlf({"@", std::string(300, 'x'), std::string(1000, 'y'), "-", "-"}),
       Crlf({"@", std::string(300, 'x'), std::string(1000, 'y'), "-", "-"}), Screen("", 1)},
      {"EndOfFileMarkIsAnOrdinaryByte", Crlf({"#", "Al\x1A" "fa", "a", "b", "c", "\x1A"}),
       Crlf({"#", "Al\x1A" "fa", "a", "b", "c"}), Screen(TypeA(2, "\x1A"), 1)},
      {"CarriageReturnInsideALineIsText", Crlf({"#", "A\rB", "a", "b", "c\r"}),
       Crlf({"#", "A\rB", "a", "b", "c\r"}), Screen("", 1)},
  };
}


class RepairTable : public ::testing::TestWithParam<RepairCase> {};

TEST_P(RepairTable, WritesTheRepairedFileAndSaysSo) {
  const RepairCase& c = GetParam();
  // Silence may change the screen but not the work: both rounds must leave the same bytes in the
  // file.
  for (bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent" : "not silent");
    std::string dir = ScratchDir("ordan2-repair");
    // Written anew in each round, because a run replaces the data file with its repaired form and
    // the next round needs the damage back.
    WriteFileBytes(dir + "/DANE.DAT", c.Input);
    std::vector<std::string> args = {"DANE.DAT"};
    // The switch goes after the name, since the first argument is taken as the file's name even
    // when it is "/s".
    if (silent) args.push_back("/s");
    ToolRun run = RunTool("ordan2", dir, args);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    // The cases hold Mazovia text, so it is converted to what the terminal gets before the
    // comparison.
    EXPECT_EQ(run.Out, silent ? "" : ShownOnTerminal(c.Shown));
    EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.Output);
    // The temporary file must not outlive the run, whether or not the check found damage.
    EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
  }
}

INSTANTIATE_TEST_SUITE_P(Damage, RepairTable, ::testing::ValuesIn(RepairCases()),
                         CaseName());

// One party record of a kind with a name, the other fields telling the records apart.
std::string Party(const std::string& code, const std::string& name, const std::string& tag) {
  // Four fields follow the code, which does not suit goods with their three; the cases below spell
  // goods records out instead.
  return Crlf({code, name, tag, "-", "-"});
}

// Expected lists, place by place, which input record stands there: {1, 2, 0} means that the second
// record comes first and the first one last.
struct SortCase {
  const char* Name;
  std::vector<std::string> InFileOrder;  // records
  std::vector<int> Expected;             // indices into InFileOrder
};

std::vector<SortCase> SortCases() {
  // Bytes compare as unsigned, so Polish letters, which lie above the ASCII range, come last: Luk,
  // Zuk, luk, Łuk, Żuk. A signed comparison would put them first. The names around "Abcdefgh"
  // share their first eight bytes, so the order hangs on the ninth byte or on the length, and the
  // empty name precedes them all. In the last case the names A, B, C decide, not the text after
  // "#".
  return {
      {"CapitalsBeforeSmallLetters", {Party("#", "b", "1"), Party("#", "A", "2"), Party("#", "a", "3")}, {1, 2, 0}},
      {"PolishLettersAfterAsciiByTheirBytes",
       {Party("@", M("Żuk"_mz), "1"), Party("@", M("Łuk"_mz), "2"), Party("@", "Zuk", "3"), Party("@", "luk", "4"),
        Party("@", "Luk", "5")},
       {4, 2, 3, 1, 0}},
      {"ANameThatBeginsAnotherComesFirst",
       {Party("$", "Abcdefgh1", "1"), Party("$", "Abc", "2"), Party("$", "Abcdefgh", "3"), Party("$", "Ab", "4"),
        Party("$", "Abcdefgh0", "5"), Party("$", "", "6")},
       {5, 3, 1, 2, 4, 0}},
      {"EqualNamesKeepTheirFileOrder",
       {Party("@", "Nowak", "first"), Party("@", "Adam", "x"), Party("@", "Nowak", "second"),
        Party("@", "Nowak", "third")},
       {1, 0, 2, 3}},
      {"KindsBeforeNames",
       {Crlf({"&", "A", "KU", "7"}), Party("$", "A", "c"), Party("#", "Z", "s"), Party("@", "A", "b"),
        Crlf({"&", "0", "KU", "8"}), Party("#", "B", "t")},
       {5, 2, 3, 4, 0, 1}},
      {"CodeLineTextDoesNotTakePartInTheOrder",
       {Party("#zz", "B", "1"), Party("#", "C", "2"), Party("#aa", "A", "3")}, {2, 0, 1}},
  };
}


class SortTable : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTable, RecordsComeOutInOrder) {
  const SortCase& c = GetParam();
  std::string in, expected;
  // The records are all well formed, so the check has nothing to repair and a difference in the
  // output comes from the sort or the writing.
  for (const std::string& r : c.InFileOrder) in += r;
  // Built from the same strings as the input, so the comparison also catches a record whose bytes
  // were altered on the way, not just a wrong place. In the case of equal names the tags "first",
  // "second" and "third" show whether file order was kept.
  for (int i : c.Expected) expected += c.InFileOrder[static_cast<std::size_t>(i)];
  std::string dir = ScratchDir("ordan2-sort");
  WriteFileBytes(dir + "/DANE.DAT", in);
  ToolRun run = RunTool("ordan2", dir, {"DANE.DAT", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, SortTable, ::testing::ValuesIn(SortCases()),
                         CaseName());

TEST(DataFileName, ShownAsTypedAndTheExistingFileKeepsItsName) {
  // The lookup ignores ASCII case as DOS did; the file keeps the name it has.
  std::string dir = ScratchDir("ordan2-name");
  ASSERT_EQ(RunCapture("mkdir '" + dir + "/Dział'"), "");
  WriteFileBytes(dir + "/Dział/DANE.DAT", Buyer() + Seller());
  // The argument differs from the name on disk in the letter case of its last part, and it holds a
  // Polish letter in UTF-8.
  ToolRun run = RunTool("ordan2", dir, {"Dział/dane.dat"});
  EXPECT_EQ(run.ExitCode, 0);
  // The same name in Mazovia, because the tool converts the typed UTF-8 name before it joins it
  // with its messages.
  std::string shown = M("Dział/dane.dat"_mz);
  // Spelled out in full, since the messages must carry the name as typed, "dane.dat", and not the
  // "DANE.DAT" found on disk.
  EXPECT_EQ(run.Out, ShownOnTerminal("Sprawdzanie danych w pliku: " + shown + " ...\n" + ValidCount(2) +
                                     "Sortowanie danych w pliku: " + shown + " ...\n" + RecordCount(2)));
  EXPECT_EQ(ReadFileBytes(dir + "/Dział/DANE.DAT"), Seller() + Buyer());
  // The result must replace the file that was found. A new file under the typed name would leave
  // two data files side by side on a system that tells letter case apart.
  EXPECT_FALSE(FileExists(dir + "/Dział/dane.dat"));
  // The temporary file lives in the current directory and is gone at the end.
  EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
}

TEST(DataFileName, DosFormOfThePathIsFound) {
  std::string dir = ScratchDir("ordan2-dos");
  ASSERT_EQ(RunCapture("mkdir '" + dir + "/DANE'"), "");
  // Stored with the creditor first, so a run that failed to find the file could not pass by
  // leaving it as it was.
  WriteFileBytes(dir + "/DANE/VELTRAX.DAT", Creditor() + Seller());
  // A backslash is an ordinary character in a file name on this system, so the path leads to the
  // file only if the tool takes it as a directory separator.
  ToolRun run = RunTool("ordan2", dir, {"DANE\\VELTRAX.DAT", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE/VELTRAX.DAT"), Seller() + Creditor());
}

}  // namespace
