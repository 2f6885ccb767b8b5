// The data file as every reader of VELTRAX sees it: a record starts at a line that is
// exactly one code character, and a fixed number of field lines follow it.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/textfile.h"
#include "veltrax/kit/invoice_document.h"

inline constexpr char SellerCode = '#';
inline constexpr char BuyerCode = '@';
inline constexpr char GoodsCode = '&';
inline constexpr char CreditorCode = '$';

inline constexpr int PartyFieldCount = 4;
inline constexpr int GoodsFieldCount = 3;  // name, SWW/KU code, rate line

// The placeholder that stands for an empty field in an appended record.
inline constexpr std::string_view EmptyFieldMark = "-";

inline bool IsCodeLine(std::string_view line, char code) { return line.size() == 1 && line[0] == code; }
// One of the four codes, or 0 when the line is not a code line.
inline char CodeOfLine(std::string_view line) {
  if (line.size() != 1) return 0;
  const char c = line[0];
  return c == SellerCode || c == BuyerCode || c == GoodsCode || c == CreditorCode ? c : 0;
}

// The four texts of a party record in file order.
std::array<std::string*, PartyFieldCount> FieldsOf(PartyRecord& party);
std::array<std::string*, PartyFieldCount> FieldsOf(BuyerRecord& buyer);

// Reads lines up to and including the next code line of that kind; false when the file
// ended first.
bool SeekRecord(TextReader& r, char code, std::string& line);
// Reads `count` field lines, each cut to `cut` characters; past the end of the file a
// field is empty.
void ReadFieldLines(TextReader& r, std::string* const* fields, int count,
                    std::size_t cut = MaxFieldLength);
// Finds the next record of that kind and reads its fields (the search of every list).
void ReadNextRecord(TextReader& r, char code, std::string* const* fields, int count,
                    std::string& line);
// Goes past `records` records of that kind (each a code line and its fields).
void SkipRecords(TextReader& r, char code, int fieldCount, long records, std::string& line);

// A goods rate line as the run-time converted a number: blanks before it, a sign and
// decimal digits; anything else gives 0. The rate is the value's low 8 bits.
uint8_t ParseRateLine(std::string_view line);

// The data file as DOS looked it up: an existing regular file, whatever the letter case
// of its name; its host path.
std::optional<std::string> FindDataFile(std::string_view name);
// Opens the named data file for reading from its start; a file that can't be opened
// ends the program with the run-time error report, as any failed reset did.
void OpenDataFile(TextReader& r, const std::string& name);
// The same for a reader that reports the failure itself: the DOS error, 0 when open.
int OpenDataFileReporting(TextReader& r, const std::string& name);
// Closes it; a read that failed on the way ends the program the same way.
void CloseDataFile(TextReader& r, const std::string& name);
