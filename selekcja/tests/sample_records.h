// Small data files for the tests, built from readable UTF-8 lines (stored as Mazovia).
#pragma once
#include <string>
#include <vector>

#include "platform/codepage.h"

// Mazovia bytes of UTF-8 lines, each ended by CR LF.
inline std::string DataLines(const std::vector<std::string>& utf8Lines) {
  std::string out;
  for (const std::string& l : utf8Lines) out += Utf8ToMazovia(l) + "\r\n";
  return out;
}

// Five records, one of each kind and a second buyer, as the lines of each.
inline const std::vector<std::string> FiveRecords[6] = {
    {},
    {"#", "Sprzedawca Sp. z o.o.", "ul. Długa 1, Warszawa", "PKO BP 10 2030", "525-000-00-01"},
    {"@", "Nabywca Pierwszy", "ul. Krótka 2", "gotówką", "111-222-33-44"},
    {"&", "Śruba M6", "25.94.11", "22"},
    {"$", "Wierzyciel ZUS", "ul. Czerniakowska 16", "NBP 1010", "-"},
    {"@", "Nabywca Drugi", "Rynek 5", "przelew 14 dni", "555-666-77-88"},
};

// The records of FiveRecords with the given numbers, in that order.
inline std::string Records(const std::vector<int>& numbers) {
  std::string out;
  for (int n : numbers) out += DataLines(FiveRecords[n]);
  return out;
}
