// The records of a data file in memory, in file order: each one kept as the bytes it is
// written back as (its code line and field lines, each with CR LF). A record whose lines
// stand so in the file is those bytes of the file, which the list holds; any other is
// copied into a growing arena of large blocks. A million records cost little beyond the
// file's own size.
#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/memory.h"

inline constexpr int GoodsFieldCount = 3;
inline constexpr int PartyFieldCount = 4;

// Its bytes always hold the code line and the name, each ended by CR LF, and no line
// holds a line feed: field 1 is found from the bytes, not stored twice.
struct WorkRecord {
  const char* Bytes = nullptr;
  std::size_t Length = 0;
};

struct RecordList {
  FillLaterBytes FileBytes;  // the data file as read, when the list was read from it
  std::vector<std::unique_ptr<char[]>> Blocks;
  std::size_t BlockUsed = 0;
  std::size_t BlockSize = 0;
  std::vector<WorkRecord> Records;
};

// '#', '@', '&' or '$' in the first place.
bool StartsWithCode(std::string_view line);
// '#' 0, '@' 1, '&' 2, '$' 3 (the kind of a record is the first character of its code line).
int KindRank(char code);
int FieldCount(char code);

// Copies a finished record (its bytes as written back).
void AppendRecord(RecordList& list, std::string_view bytes);
// A record that is a stretch of the list's FileBytes, kept without a copy.
void AppendRecordInFile(RecordList& list, std::string_view bytes);
// True when the text lies in the list's FileBytes with at least one byte after it there.
bool FollowedInFileBytes(const RecordList& list, std::string_view text);
void FreeRecordList(RecordList& list);

inline std::string_view RecordBytes(const WorkRecord& r) { return {r.Bytes, r.Length}; }
// Field 1.
std::string_view RecordName(const WorkRecord& r);
