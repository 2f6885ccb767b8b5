// The drop-down of " Baza danych ": the record counts and the run of SELEKCJA.
#pragma once
#include <cstdint>
#include <string>

// line is the highlighted line (1..5), kept by the caller between openings. The result
// is true when SELEKCJA ran, so that the caller reads the file again and reopens the menu.
bool DatabaseMenu(uint8_t& line, int16_t sellers, int16_t buyers, int16_t goods, int16_t creditors,
                  uint8_t& selectedMenu, bool& menuOpen, const std::string& dataFileName);
