// The figures of the file manager's info box, made to fit inside its frame.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int DiskBarCells = 38;

// "N MB  (bytes)" (whole MB, cut) for a line with `room` cells after its label; the part
// in brackets is left out when the whole would run over the frame.
std::string DiskFigures(uint64_t bytes, int room);
// How many of the bar's cells show the used share: round((1 - free / size) * 38).
int UsedBarCells(uint64_t size, uint64_t free);
// The last n characters of a text (all of it when it is shorter).
std::string_view LastCharacters(std::string_view text, std::size_t n);
