// The form of one party: its four fields typed in, taken from its table in memory or, on
// the forms that offer it, stored into the data file. The invoice's seller and the
// transfer's debtor and creditor are this form with their own layout.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "veltrax/kit/records.h"

// What Home does on the form.
enum class PartyHomeKey {
  Ignored,
  StoresWhenFileLoaded,  // the append is called and applies its own rules
  StoresLikeItsItem,     // only when the store item itself would store
};

struct PartyFormLayout {
  PartyRecord* Party;
  const int32_t* TableCount;  // as the last load left it
  int32_t TableLimit;         // a table this full takes no more
  void (*Pick)();
  void (*Append)(const std::string& dataFileName);  // null: the form has no store item
  std::string_view FromTableLabel;                 // item 1
  std::string_view AccountLabel, NipLabel;
  std::string_view NipGap;       // the blanks between the NIP's label and its value
  std::string_view AppendLabel;  // item 6
  int BottomRow;                 // of the frame
  int StopCount;                 // cursor stops; one past the store item has nothing on it
  bool MovesOnAfterNip;
  bool HelpAfterLineBreak;
  PartyHomeKey Home;
};

void PartyForm(const PartyFormLayout& layout);
