// The files a run leaves: where the backup goes and what it holds, the names that can't
// have one, and data files behind links, on other file systems, or not to be written.
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/support/case_table.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tool_cases.h"

namespace {

std::string Unsorted() { return Crlf({"@", "Zenon", "adres", "gotówką"_mz, "1", "@", "Adam", "a", "b", "c"}); }
std::string Sorted() { return Crlf({"@", "Adam", "a", "b", "c", "@", "Zenon", "adres", "gotówką"_mz, "1"}); }
// A buyer whose name line is followed by a code line: the repair drops it.
std::string Damaged() { return Crlf({"@", "urwany"}) + Unsorted(); }

std::vector<ToolTreeCase> Cases() {
  const std::string u = Unsorted(), s = Sorted();
  return {
      {"DaneTxtIsKeptAsTheOneDaneBak",
       {FileEntry("dane.txt", u), FileEntry("dane.bak", "older\r\n"), FileEntry("DANE.BAK", "oldest\r\n")},
       {"dane.txt", "/s"}, 0, {FileEntry("DANE.BAK", u), FileEntry("dane.txt", s)}},
      {"TheNameFindsAFileOfAnotherLetterCase", {FileEntry("dane.dat", u)}, {"Dane", "/s"}, 0,
       {FileEntry("DANE.BAK", u), FileEntry("dane.dat", s)}},
      {"ADotInTheDirectoryPartCutsTheBackupNameThere", {DirectoryEntry("kat.x"), FileEntry("kat.x/dane.dat", u)},
       {"kat.x\\dane.dat", "/s"}, 0, {FileEntry("KAT.BAK", u), DirectoryEntry("kat.x"), FileEntry("kat.x/dane.dat", s)}},
      {"AFileInTheParentLeavesTheBackupDotBakHere", {FileEntry("dane.dat", u), DirectoryEntry("sub")},
       {"..\\dane.dat", "/s"}, 0, {FileEntry("dane.dat", s), DirectoryEntry("sub"), FileEntry("sub/.BAK", u)}, "", "sub"},
      {"AFileWithTheBackupsOwnNameIsRewrittenWithoutBackup", {FileEntry("kopia.bak", u)}, {"kopia.bak", "/s"}, 0,
       {FileEntry("kopia.bak", s)}},
      {"ADataFileNamedLikeTheTemporaryFileIsLeftAlone", {FileEntry("@#$.@#$", u)}, {"@#$.@#$", "/s"}, 5,
       {FileEntry("@#$.@#$", u)}},
      // One backup per run, made of the file as the run found it: the records that the
      // repair dropped are still in it.
      {"TheBackupIsTheFileAsTheRunFoundIt", {FileEntry("DANE.DAT", Damaged())}, {"DANE", "/s"}, 0,
       {FileEntry("DANE.BAK", Damaged()), FileEntry("DANE.DAT", s)}},
      {"ALinkStaysALinkAndLeadsToTheNewContent",
       {DirectoryEntry("dane"), FileEntry("dane/REAL.DAT", u), LinkEntry("DANE.DAT", "dane/REAL.DAT")},
       {"DANE", "/s"}, 0,
       {FileEntry("DANE.BAK", u), LinkEntry("DANE.DAT", "dane/REAL.DAT"), DirectoryEntry("dane"),
        FileEntry("dane/REAL.DAT", s)}},
      {"ALinkToALinkLeadsToTheFileAtItsEnd",
       {DirectoryEntry("a"), DirectoryEntry("a/b"), FileEntry("a/b/REAL.DAT", u), LinkEntry("a/NEXT.DAT", "b/REAL.DAT"),
        LinkEntry("DANE.DAT", "a/NEXT.DAT")},
       {"DANE", "/s"}, 0,
       {FileEntry("DANE.BAK", u), LinkEntry("DANE.DAT", "a/NEXT.DAT"), DirectoryEntry("a"), DirectoryEntry("a/b"),
        FileEntry("a/b/REAL.DAT", s), LinkEntry("a/NEXT.DAT", "b/REAL.DAT")}},
      {"AReadOnlyFileIsRefusedAndStaysAsItWas", {FileEntry("DANE.DAT", u, 0444)}, {"DANE", "/s"}, 5,
       {FileEntry("DANE.DAT", u, 0444)}},
      {"AFileOnAnotherFileSystemIsRewrittenThere", {FileEntry("X:/DANE.DAT", u)}, {"X:\\DANE.DAT", "/s"}, 0,
       {FileEntry("X:/DANE.BAK", u), FileEntry("X:/DANE.DAT", s)}},
      // Killed as the new content is to take the data name: the temporary file is the
      // data file's neighbour, not the current directory's.
      {"TheTemporaryFileIsMadeBesideTheDataFile", {DirectoryEntry("kat"), FileEntry("kat/DANE.DAT", u)},
       {"kat\\DANE", "/s"}, -1,
       {DirectoryEntry("kat"), FileEntry("kat/@#$.@#$", s), FileEntry("kat/DANE.DAT", u), FileEntry("kat/DANE.BAK", u)},
       "", "", {"VELTRAX_FAULT=rename:1:kill"}},
      {"AFailedRunTakesItsTemporaryFileWithIt", {DirectoryEntry("kat"), FileEntry("kat/DANE.DAT", u)},
       {"kat\\DANE", "/s"}, 162, {DirectoryEntry("kat"), FileEntry("kat/DANE.DAT", u), FileEntry("kat/DANE.BAK", u)},
       "", "", {"VELTRAX_FAULT=rename:1"}},
  };
}

class SortujReplacement : public ::testing::TestWithParam<ToolTreeCase> {};

TEST_P(SortujReplacement, LeavesTheseFiles) { ExpectToolLeavesTree("sortuj", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Runs, SortujReplacement, ::testing::ValuesIn(Cases()), CaseName());

}  // namespace
