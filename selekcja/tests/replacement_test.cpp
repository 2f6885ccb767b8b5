// The files a run leaves when the data file is behind a link, on another file system, or
// not to be written, and when a run fails on its way.
#include <gtest/gtest.h>

#include "selekcja/tests/sample_records.h"
#include "tests/support/case_table.h"
#include "tests/support/tool_cases.h"

namespace {

const std::string DelFirst = "\x1b[3~\n\n";  // the first of three records deleted

std::vector<ToolTreeCase> Cases() {
  const std::string before = Records({1, 2, 3}), kept = Records({2, 3});
  return {
      {"ALinkStaysALinkAndLeadsToTheNewContent",
       {DirectoryEntry("dane"), FileEntry("dane/REAL.DAT", before), LinkEntry("VELTRAX.DAT", "dane/REAL.DAT")},
       {"VELTRAX.DAT"}, 0,
       {LinkEntry("VELTRAX.DAT", "dane/REAL.DAT"), FileEntry("VELTRAX.bak", before), DirectoryEntry("dane"),
        FileEntry("dane/REAL.DAT", kept)},
       DelFirst},
      // Refused before a record is shown, so that no choice is made in vain.
      {"AReadOnlyFileIsRefusedAndStaysAsItWas", {FileEntry("VELTRAX.DAT", before, 0444)}, {"VELTRAX.DAT"}, 5,
       {FileEntry("VELTRAX.DAT", before, 0444)}, DelFirst},
      {"AFileOnAnotherFileSystemIsRewrittenThere", {FileEntry("X:/VELTRAX.DAT", before)}, {"X:\\VELTRAX.DAT"}, 0,
       {FileEntry("X:/VELTRAX.DAT", kept), FileEntry("X:/VELTRAX.bak", before)}, DelFirst},
      {"TheTemporaryFileIsMadeBesideTheDataFile", {DirectoryEntry("kat"), FileEntry("kat/VELTRAX.DAT", before)},
       {"kat\\VELTRAX.DAT"}, -1,
       {DirectoryEntry("kat"), FileEntry("kat/@#$.@#$", kept), FileEntry("kat/VELTRAX.DAT", before),
        FileEntry("kat/VELTRAX.bak", before)},
       DelFirst, "", {"VELTRAX_FAULT=rename:1:kill"}},
  };
}

class SelekcjaReplacement : public ::testing::TestWithParam<ToolTreeCase> {};

TEST_P(SelekcjaReplacement, LeavesTheseFiles) { ExpectToolLeavesTree("selekcja", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Runs, SelekcjaReplacement, ::testing::ValuesIn(Cases()), CaseName());

}  // namespace
