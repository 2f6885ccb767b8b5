/*
 * Works out the disk figures, the bar length and a shortened text for the info box, drawing
 * nothing itself.
 */
#include "veltrax/files/info_box_lines.h"

#include "platform/numbers.h"

std::string DiskFigures(uint64_t bytes, int room) {
  std::string figures = std::to_string(bytes / 1048576) + " MB";
  const std::string brackets = "  (" + std::to_string(bytes) + ")";
  if (static_cast<int>(figures.size() + brackets.size()) <= room) figures += brackets;
  return figures;
}

int UsedBarCells(uint64_t size, uint64_t free) {
  if (size == 0) return 0;
  const double used = 1.0 - static_cast<double>(free) / static_cast<double>(size);
  // With size 100 and free 25, 0.75 * 38 = 28.5 gives 29 cells.
  const double cells = RoundHalfAway(used * DiskBarCells, 0);
  // Free above size would give a negative count.
  return cells < 0 ? 0 : cells > DiskBarCells ? DiskBarCells : static_cast<int>(cells);
}

std::string_view LastCharacters(std::string_view text, std::size_t n) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}
