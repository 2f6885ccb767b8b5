/*
 * Reads the current directory and turns what it finds into the file manager's listing: filtered,
 * sorted, then stored from index 1. The name test serves both as the filter given to the directory
 * read and again in the ordering, so OrderDirListing also takes unfiltered input. Entries keep
 * their real names; conversion for the screen is a separate step.
 */
#include "veltrax/files/dir_listing.h"

#include <algorithm>
#include <utility>

#include "platform/codepage.h"
#include "platform/drives.h"

namespace {

unsigned char FoldAscii(char c) {
  // Unsigned, so that bytes from 0x80 up sort after ASCII instead of as negative values.
  const auto b = static_cast<unsigned char>(c);
  return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}

// Ignoring ASCII case; names that differ in case alone keep one fixed order by their bytes.
bool NameBefore(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = FoldAscii(a[i]), y = FoldAscii(b[i]);
    if (x != y) return x < y;
  }
  // Equal so far when folded: "ALFA.dat" and "Alfa.DAT" also match in length, so raw bytes decide,
  // and 'L' (0x4C) goes before 'l' (0x6C).
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// 0 "..", 1 a directory, 2 a data file.
int Group(const DirectoryEntry& e) {
  if (!e.IsDirectory) return 2;
  return e.Name == ".." ? 0 : 1;
}

}  // namespace

bool IsDataFileName(std::string_view name) {
  constexpr std::string_view Extension = ".DAT";
  // Without this the subtraction below would wrap for a shorter name and substr would throw.
  if (name.size() < Extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - Extension.size());
  for (std::size_t i = 0; i < Extension.size(); ++i)
    if (FoldAscii(tail[i]) != static_cast<unsigned char>(Extension[i])) return false;
  return true;
}

void OrderDirListing(DirListingRecord& listing, std::vector<DirectoryEntry> found, bool atDriveRoot) {
  std::erase_if(found, [&](const DirectoryEntry& e) {
    if (e.IsDirectory) return e.Name == "." || (atDriveRoot && e.Name == "..");
    return !IsDataFileName(e.Name);
  });
  std::sort(found.begin(), found.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    const int ga = Group(a), gb = Group(b);
    if (ga != gb) return ga < gb;
    return NameBefore(a.Name, b.Name);
  });
  listing.Count = static_cast<int>(found.size());
  listing.Entries.clear();
  listing.Entries.reserve(found.size() + 1);
  // The unused entry 0, which leaves index 0 free to mean "no entry".
  listing.Entries.emplace_back();
  std::move(found.begin(), found.end(), std::back_inserter(listing.Entries));
}

void BuildDirListing(DirListingRecord& listing) {
  std::vector<DirectoryEntry> found;
  // What could be read is listed; the screen shows the directory as far as it can.
  ReadCurrentDirectory(found, [](std::string_view name) { return IsDataFileName(name); });
  OrderDirListing(listing, std::move(found), AtDriveRoot());
}

std::string ShownName(std::string_view name) {
  std::string shown = Utf8ToMazovia(name);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return shown;
}
