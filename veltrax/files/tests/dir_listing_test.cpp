// The listing's choice and order, and the figures of the info box.
#include "veltrax/files/dir_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {

DirectoryEntry Dir(const std::string& name) { return {name, true, false, 0}; }
DirectoryEntry File(const std::string& name) { return {name, false, false, 1}; }

std::vector<std::string> Names(const DirListingRecord& listing) {
  std::vector<std::string> names;
  for (int k = 1; k <= listing.Count; ++k) names.push_back(listing.Entries[static_cast<std::size_t>(k)].Name);
  return names;
}

}  // namespace

TEST(DirListing, ParentFirstThenDirectoriesThenDataFilesEachByNameIgnoringCase) {
  const std::vector<DirectoryEntry> found = {
      File("zeta.dat"), Dir("beta"), File("notes.txt"), Dir("."),     File("Alfa.DAT"), Dir(".."),
      Dir("Alfa"),      File("a.b.dat"), File("x.data"), File("ALFA.dat"), Dir("_x"), File(".dat"),
      Dir("gamma.dat"),  // a directory whatever its name
  };
  DirListingRecord listing;
  OrderDirListing(listing, found, false);
  // '_' (0x5F) sorts after the capitals that the letters are compared as.
  EXPECT_EQ(Names(listing), (std::vector<std::string>{"..", "Alfa", "beta", "gamma.dat", "_x", ".dat", "a.b.dat",
                                                      "ALFA.dat", "Alfa.DAT", "zeta.dat"}));
  EXPECT_EQ(listing.Count, 10);

  OrderDirListing(listing, found, true);  // a drive's root has no parent
  EXPECT_EQ(Names(listing).front(), "Alfa");
  EXPECT_EQ(listing.Count, 9);
}

TEST(DirListing, DataFileNamesEndInDatWhateverTheCase) {
  struct Case {
    const char* Name;
    bool Data;
  } cases[] = {{"DANE.DAT", true}, {"dane.dat", true}, {"Dane.DaT", true}, {"a.b.dat", true}, {".dat", true},
               {"dane.data", false}, {"dane.da", false}, {"danedat", false}, {"dat", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsDataFileName(c.Name), c.Data) << c.Name;
}

TEST(DirListing, NamesAreShownInTheCodePageAndControlsAsQuestionMarks) {
  EXPECT_EQ(ShownName("żółw.dat"), "żółw.dat"_mz);
  EXPECT_EQ(ShownName("\xE2\x82\xAC.dat"), "?.dat");     // no euro sign in the code page
  EXPECT_EQ(ShownName("a\nb\x07.dat"), "a?b?.dat");        // would move the cursor or ring
  EXPECT_EQ(ShownName("\xFF.dat"), "?.dat");               // not UTF-8 at all
}
