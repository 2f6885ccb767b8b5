/*
 * Turns the lines of the data file into records: FieldsOf gives pointers to a record's texts, and
 * the field lines are read straight into them. Reading goes on from the reader's current place and
 * never back, so a caller that wants an earlier record must rewind first.
 */
#include "veltrax/database/data_file_format.h"

#include "platform/dos.h"
#include "platform/numbers.h"

std::array<std::string*, PartyFieldCount> FieldsOf(PartyRecord& party) {
  return {&party.Name, &party.Address, &party.BankAccount, &party.Nip};
}

// The third line is PaymentTerms here, where the other party records have BankAccount.
std::array<std::string*, PartyFieldCount> FieldsOf(BuyerRecord& buyer) {
  return {&buyer.Name, &buyer.Address, &buyer.PaymentTerms, &buyer.Nip};
}

bool SeekRecord(TextReader& r, char code, std::string& line) {
  while (!TextEof(r)) {
    ReadTextLine(r, line, MaxTextLength);
    if (IsCodeLine(line, code)) return true;
  }
  return false;
}

void ReadFieldLines(TextReader& r, std::string* const* fields, int count, std::size_t cut) {
  for (int i = 0; i < count; ++i) ReadTextLine(r, *fields[i], cut);
}

void ReadNextRecord(TextReader& r, char code, std::string* const* fields, int count,
                    std::string& line) {
  // The result can be ignored: with no record left, the fields are read past the end and come out
  // empty.
  SeekRecord(r, code, line);
  ReadFieldLines(r, fields, count);
}

void SkipRecords(TextReader& r, char code, int fieldCount, long records, std::string& line) {
  for (long k = 0; k < records; ++k) {
    SeekRecord(r, code, line);
    // Field lines are passed over unchecked, so a field that is just "@" isn't taken for a new
    // buyer.
    for (int i = 0; i < fieldCount; ++i) ReadTextLine(r, line, MaxTextLength);
  }
}

uint8_t ParseRateLine(std::string_view line) {
  long value = 0;
  ConvertInteger(line, value);  // a line that isn't a number reads as 0
  // For example 278 gives 22 and -1 gives 255.
  return static_cast<uint8_t>(value & 0xFF);  // only the low 8 bits are kept
}

std::optional<std::string> FindDataFile(std::string_view name) {
  if (name.empty() || !RegularFileExists(name)) return std::nullopt;
  return FindExisting(name);
}

int OpenDataFileReporting(TextReader& r, const std::string& name) {
  auto host = FindExisting(name);
  // Anything but a regular file (a FIFO, a device) is a file that can't be read.
  return host ? OpenRegularTextReader(r, *host) : DosFileNotFound;
}

void OpenDataFile(TextReader& r, const std::string& name) {
  if (int err = OpenDataFileReporting(r, name)) RunTimeError(err, name);
}

void CloseDataFile(TextReader& r, const std::string& name) {
  // Taken before the close, so the report doesn't depend on what closing leaves in the reader.
  const int err = r.Error;
  CloseTextReader(r);
  if (err) RunTimeError(err, name);
}
