// The files a run leaves: the backup when the check left anything out, and data files
// behind links, on other file systems, or not to be written.
#include <gtest/gtest.h>

#include "tests/support/case_table.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tool_cases.h"

namespace {

const std::string Unsorted = Crlf({"@", "Beta", "a", "b", "c", "#", "Alfa", "a", "b", "c"});
const std::string Sorted = Crlf({"#", "Alfa", "a", "b", "c", "@", "Beta", "a", "b", "c"});
// A stray line (error A) and a buyer whose field line starts with a code (error B), the
// record that begins there cut short by the end of the file.
const std::string Damaged = Crlf({"stray"}) + Unsorted + Crlf({"@", "Gamma", "#12"});
const std::string Repaired = Crlf({"#12", "", "", "", ""}) + Sorted;
const std::string Binary("\x7f" "ELF\x02\x01\x01\0\0\0\r\n\x89PNG\x1a\xff\xfe", 21);

std::vector<ToolTreeCase> Cases() {
  return {
      {"ACleanFileIsReplacedWithoutABackup", {FileEntry("DANE.DAT", Unsorted)}, {"DANE.DAT", "/s"}, 0,
       {FileEntry("DANE.DAT", Sorted)}},
      {"WhatTheCheckLeftOutStaysInTheBackup", {FileEntry("DANE.DAT", Damaged)}, {"DANE.DAT", "/s"}, 0,
       {FileEntry("DANE.BAK", Damaged), FileEntry("DANE.DAT", Repaired)}},
      {"AFileThatIsNoDataFileIsKeptWhole", {FileEntry("DANE.DAT", Binary)}, {"DANE.DAT", "/s"}, 0,
       {FileEntry("DANE.BAK", Binary), FileEntry("DANE.DAT", "")}},
      {"TheBackupIsNamedAsSortujNamesIt", {FileEntry("dane.txt", Damaged), FileEntry("dane.bak", "older\r\n")},
       {"dane.txt", "/s"}, 0, {FileEntry("DANE.BAK", Damaged), FileEntry("dane.txt", Repaired)}},
      {"TheBackupOfAFileElsewhereIsBesideIt", {DirectoryEntry("kat.x"), FileEntry("kat.x/dane.dat", Damaged)},
       {"kat.x/dane.dat", "/s"}, 0,
       {DirectoryEntry("kat.x"), FileEntry("kat.x/DANE.BAK", Damaged), FileEntry("kat.x/dane.dat", Repaired)}},
      {"ALinkStaysALinkAndLeadsToTheNewContent",
       {DirectoryEntry("dane"), FileEntry("dane/REAL.DAT", Unsorted), LinkEntry("DANE.DAT", "dane/REAL.DAT")},
       {"DANE.DAT", "/s"}, 0,
       {LinkEntry("DANE.DAT", "dane/REAL.DAT"), DirectoryEntry("dane"), FileEntry("dane/REAL.DAT", Sorted)}},
      {"AReadOnlyFileIsRefusedAndStaysAsItWas", {FileEntry("DANE.DAT", Unsorted, 0444)}, {"DANE.DAT", "/s"}, 5,
       {FileEntry("DANE.DAT", Unsorted, 0444)}},
      {"AFileOnAnotherFileSystemIsRewrittenThere", {FileEntry("X:/DANE.DAT", Damaged)}, {"X:\\DANE.DAT", "/s"}, 0,
       {FileEntry("X:/DANE.BAK", Damaged), FileEntry("X:/DANE.DAT", Repaired)}},
      {"TheTemporaryFileIsMadeBesideTheDataFile", {DirectoryEntry("kat"), FileEntry("kat/DANE.DAT", Unsorted)},
       {"kat/DANE.DAT", "/s"}, -1,
       {DirectoryEntry("kat"), FileEntry("kat/@#$.@#$", Sorted), FileEntry("kat/DANE.DAT", Unsorted)}, "", "",
       {"VELTRAX_FAULT=rename:1:kill"}},
  };
}

class Ordan2Replacement : public ::testing::TestWithParam<ToolTreeCase> {};

TEST_P(Ordan2Replacement, LeavesTheseFiles) { ExpectToolLeavesTree("ordan2", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Runs, Ordan2Replacement, ::testing::ValuesIn(Cases()), CaseName());

}  // namespace
