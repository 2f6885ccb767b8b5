/*
 * Computes a hash over the loadable segments of an ELF file and checks that the file ends where
 * its own headers say. LoadedImageHash checks the identification bytes and picks the 32-bit or
 * 64-bit layout; HashOf then walks the program headers, feeding the segments to the Hasher, and
 * the section headers, which only help to find the end.
 */
#include "platform/elf_image.h"

#include <elf.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

struct Elf32 {
  using Ehdr = Elf32_Ehdr;
  using Phdr = Elf32_Phdr;
  using Shdr = Elf32_Shdr;
};
struct Elf64 {
  using Ehdr = Elf64_Ehdr;
  using Phdr = Elf64_Phdr;
  using Shdr = Elf64_Shdr;
};

template <class T>
bool Read(std::string_view bytes, std::size_t at, T& out) {
  // The remaining length is compared by subtraction, because at + sizeof out could wrap round for
  // a huge offset. The copy by memcpy needs no alignment.
  if (at > bytes.size() || bytes.size() - at < sizeof out) return false;
  std::memcpy(&out, bytes.data() + at, sizeof out);
  return true;
}

// FNV-1a over file offsets, with some bytes replaced on the way. Offsets are those of the whole
// file, so the skipped ranges hold whichever segment contains them.
struct Hasher {
  uint64_t Value = 14695981039346656037ull;
  std::size_t StampFrom, StampTo;
  std::size_t HeaderSkips[3][2];  // the section table's offset, count and name index

  unsigned char ByteAt(std::string_view bytes, std::size_t at) const {
    // The stamp counts as the character '0', the header fields below as the byte 0; changing
    // either substitute changes every hash that covers those bytes.
    if (at >= StampFrom && at < StampTo) return '0';
    for (const auto& skip : HeaderSkips)
      if (at >= skip[0] && at < skip[0] + skip[1]) return 0;
    return static_cast<unsigned char>(bytes[at]);
  }
  void Add(std::string_view bytes, std::size_t from, std::size_t length) {
    // The byte is mixed in before the multiplication, which is what makes it FNV-1a; the product
    // wraps at 64 bits.
    for (std::size_t at = from; at < from + length; ++at) Value = (Value ^ ByteAt(bytes, at)) * 1099511628211ull;
  }
};

template <class E>
std::optional<uint64_t> HashOf(std::string_view bytes, std::size_t skipFrom, std::size_t skipLength) {
  typename E::Ehdr h;
  if (!Read(bytes, 0, h) || h.e_phentsize != sizeof(typename E::Phdr)) return std::nullopt;
  // Stripping rewrites the section table and what points to it; the rest stays.
  Hasher hasher{.StampFrom = skipFrom, .StampTo = skipFrom + skipLength,
                .HeaderSkips = {{offsetof(typename E::Ehdr, e_shoff), sizeof h.e_shoff},
                                {offsetof(typename E::Ehdr, e_shnum), sizeof h.e_shnum},
                                {offsetof(typename E::Ehdr, e_shstrndx), sizeof h.e_shstrndx}}};
  // The end is the furthest point any header accounts for. A 64-bit file with two program headers
  // at offset 64 starts from 64 + 2 * 56 = 176, and the tables, segments and sections below can
  // only raise it.
  std::size_t end = std::max<std::size_t>(sizeof h, h.e_phoff + std::size_t{h.e_phnum} * h.e_phentsize);
  if (h.e_shnum > 0) end = std::max<std::size_t>(end, h.e_shoff + std::size_t{h.e_shnum} * h.e_shentsize);
  bool loads = false;
  for (std::size_t i = 0; i < h.e_phnum; ++i) {
    typename E::Phdr p;
    if (!Read(bytes, h.e_phoff + i * h.e_phentsize, p)) return std::nullopt;
    if (p.p_type != PT_LOAD) continue;
    if (p.p_offset > bytes.size() || bytes.size() - p.p_offset < p.p_filesz) return std::nullopt;
    hasher.Add(bytes, p.p_offset, p.p_filesz);
    end = std::max<std::size_t>(end, p.p_offset + p.p_filesz);
    loads = true;
  }
  for (std::size_t i = 0; i < h.e_shnum; ++i) {
    typename E::Shdr s;
    if (!Read(bytes, h.e_shoff + i * h.e_shentsize, s)) return std::nullopt;
    // A SHT_NOBITS section (such as .bss) has a size but takes no room in the file, so counting it
    // would put the end too far out.
    if (s.sh_type != SHT_NOBITS) end = std::max<std::size_t>(end, s.sh_offset + s.sh_size);
  }
  // Bytes added after everything the file holds (how a file is most simply infected).
  if (!loads || bytes.size() > end) return std::nullopt;
  return hasher.Value;
}

}  // namespace

std::optional<uint64_t> LoadedImageHash(std::string_view bytes, std::size_t skipFrom, std::size_t skipLength) {
  if (bytes.size() < EI_NIDENT || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) return std::nullopt;
  const bool little = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
  // The headers are copied into structs without swapping bytes, so only this machine's byte order
  // can be read.
  if (bytes[EI_DATA] != (little ? ELFDATA2LSB : ELFDATA2MSB)) return std::nullopt;
  if (bytes[EI_CLASS] == ELFCLASS64) return HashOf<Elf64>(bytes, skipFrom, skipLength);
  if (bytes[EI_CLASS] == ELFCLASS32) return HashOf<Elf32>(bytes, skipFrom, skipLength);
  return std::nullopt;
}
