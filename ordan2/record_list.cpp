#include "ordan2/record_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// Blocks grow from small to large, so a small file costs little and a big one few blocks.
constexpr std::size_t FirstBlockSize = std::size_t{64} << 10;
constexpr std::size_t LargestBlockSize = std::size_t{8} << 20;
}

bool StartsWithCode(std::string_view line) {
  if (line.empty()) return false;
  char c = line.front();
  return c == '#' || c == '@' || c == '&' || c == '$';
}

int KindRank(char code) {
  switch (code) {
    case '#': return 0;
    case '@': return 1;
    case '&': return 2;
    default: return 3;
  }
}

int FieldCount(char code) { return code == '&' ? GoodsFieldCount : PartyFieldCount; }

void AppendRecord(RecordList& list, std::string_view bytes) {
  if (list.Blocks.empty() || list.BlockSize - list.BlockUsed < bytes.size()) {
    // A record never spans two blocks; one longer than a block gets a block of its own.
    std::size_t next = list.Blocks.empty() ? FirstBlockSize : std::min(LargestBlockSize, list.BlockSize * 2);
    list.BlockSize = std::max(next, bytes.size());
    list.Blocks.push_back(std::make_unique_for_overwrite<char[]>(list.BlockSize));
    list.BlockUsed = 0;
  }
  char* at = list.Blocks.back().get() + list.BlockUsed;
  if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
  list.BlockUsed += bytes.size();
  list.Records.push_back({at, bytes.size()});
}

void AppendRecordInFile(RecordList& list, std::string_view bytes) { list.Records.push_back({bytes.data(), bytes.size()}); }

bool FollowedInFileBytes(const RecordList& list, std::string_view text) {
  const char* begin = list.FileBytes.data();
  const char* end = begin + list.FileBytes.size();
  // Compared as addresses: a text elsewhere (a copy, another buffer) is never inside.
  const auto at = reinterpret_cast<std::uintptr_t>(text.data());
  return at >= reinterpret_cast<std::uintptr_t>(begin) &&
         at + text.size() < reinterpret_cast<std::uintptr_t>(end);
}

std::string_view RecordName(const WorkRecord& r) {
  const char* end = r.Bytes + r.Length;
  // Nearly every code line is the code alone.
  const char* name = r.Bytes[1] == '\r' && r.Bytes[2] == '\n'
                         ? r.Bytes + 3
                         : static_cast<const char*>(std::memchr(r.Bytes, '\n', r.Length)) + 1;
  const char* lf = static_cast<const char*>(std::memchr(name, '\n', static_cast<std::size_t>(end - name)));
  return {name, static_cast<std::size_t>(lf - 1 - name)};
}

void FreeRecordList(RecordList& list) { list = RecordList{}; }
