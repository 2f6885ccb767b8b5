// The four kinds of record of a data file and how SELEKCJA shows each of them.
#pragma once
#include <string_view>

#include "platform/codepage.h"

inline constexpr int KindCount = 4;
inline constexpr int MaxFieldCount = 4;
inline constexpr int GoodsKind = 3;

struct RecordKind {
  char Code;
  std::string_view Heading;  // between the step number and the code line
  int FieldCount;
  std::string_view Labels[MaxFieldCount + 1];  // 1-based, one per field
};

// 1-based: seller, buyer, goods, creditor (the order of the counts).
inline constexpr RecordKind RecordKinds[KindCount + 1] = {
    {0, {}, 0, {}},
    {'#', ". Sprzedawca ("_mz, 4, {{}, "  Nazwa: "_mz, "  Adres: "_mz, "  Konto: "_mz, "  NIP:   "_mz}},
    {'@', ". Nabywca ("_mz, 4, {{}, "  Nazwa: "_mz, "  Adres: "_mz, "  Sp.pł: "_mz, "  NIP:   "_mz}},
    {'&', ". Towar ("_mz, 3, {{}, "  Nazwa: "_mz, "  SWW:   "_mz, "  Stawk: "_mz, {}}},
    {'$', ". Wierzyciel ("_mz, 4, {{}, "  Nazwa: "_mz, "  Adres: "_mz, "  Konto: "_mz, "  NIP:   "_mz}},
};

// The kind whose code the whole line is (1 to 4), 0 when it is no code line.
inline int KindOfLine(std::string_view line) {
  if (line.size() != 1) return 0;
  for (int k = 1; k <= KindCount; ++k)
    if (RecordKinds[k].Code == line[0]) return k;
  return 0;
}
