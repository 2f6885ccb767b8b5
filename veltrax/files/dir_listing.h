// What the file manager lists of the current directory, and in which order: ".." first
// (but at the root of a drive, which has no parent), the directories, then the data files
// (names ending in ".dat" in any letter case), each kind by name ignoring ASCII letter
// case. Every entry is listed, however many there are.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory.h"

struct DirListingRecord {
  std::vector<DirectoryEntry> Entries;  // 1..Count; entry 0 is not used
  int Count = 0;
};

// A data file's name: "*.dat" without regard to letter case.
bool IsDataFileName(std::string_view name);

// The listing from what the directory holds (in any order).
void OrderDirListing(DirListingRecord& listing, std::vector<DirectoryEntry> found, bool atDriveRoot);
// The listing of the current directory (of one that fails to read, what was read).
void BuildDirListing(DirListingRecord& listing);

// A name as the screen shows it: converted to the code page, "?" for a character the
// code page lacks and for a control character, which would move the cursor or sound.
std::string ShownName(std::string_view name);
