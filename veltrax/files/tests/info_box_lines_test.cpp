/*
 * Checks the helpers behind the disk lines of the info box: figures that fit, the length of the
 * bar and the shortened path.
 */
#include "veltrax/files/info_box_lines.h"

#include <gtest/gtest.h>

TEST(InfoBoxLines, FiguresLeaveOutTheBytesWhenTheLineWouldRunOverTheFrame) {
  // "4096 MB" takes 7 cells, the gap 2 and the bracketed bytes 12: together exactly the room of
  // 21.
  struct Case {
    uint64_t Bytes;
    int Room;
    const char* Shown;
  } cases[] = {
      {0, 21, "0 MB  (0)"},
      {1048575, 21, "0 MB  (1048575)"},           // whole MB, cut
      {1048576, 21, "1 MB  (1048576)"},
      {4294967296ULL, 21, "4096 MB  (4294967296)"},  // exactly the room
      {10737418240ULL, 21, "10240 MB"},              // one cell too many with the bytes
      {1000000000000000ULL, 21, "953674316 MB"},
  };
  for (const Case& c : cases) EXPECT_EQ(DiskFigures(c.Bytes, c.Room), c.Shown) << c.Bytes;
}

TEST(InfoBoxLines, TheBarShowsTheUsedShareRounded) {
  // A size of 0 has to give an empty bar, with no division by it.
  struct Case {
    uint64_t Size, Free;
    int Cells;
  } cases[] = {
      {100, 100, 0}, {100, 0, 38}, {100, 50, 19}, {4, 3, 10},  // 9.5 cells round up
      {1000, 987, 0},                                           // 0.494 cells
      {0, 0, 0},                                                // a file system without blocks
  };
  for (const Case& c : cases) EXPECT_EQ(UsedBarCells(c.Size, c.Free), c.Cells) << c.Size << " " << c.Free;
}

// The long path has 34 characters, so its first 6 are dropped.
TEST(InfoBoxLines, TheDirectoryShowsItsLast28Characters) {
  EXPECT_EQ(LastCharacters("C:\\", 28), "C:\\");
  EXPECT_EQ(LastCharacters("C:\\home\\uzytkownik\\firmy\\2024\\dane", 28), "e\\uzytkownik\\firmy\\2024\\dane");
  EXPECT_EQ(LastCharacters("C:\\home\\uzytkownik\\firmy\\2024\\dane", 28).size(), 28u);
}
