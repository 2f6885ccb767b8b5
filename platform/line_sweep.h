// The lines of a text file found in one sweep over its buffer, for readers of whole files
// that would otherwise spend more time on the search of each line's end than on the line.
#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/textfile.h"

// Every line that ends in the buffer, handed to take(std::string_view) as
// ReadTextLineView would give it; a line that runs past the buffer's end is left for the
// next read.
template <class Take>
void TakeBufferedLines(TextReader& r, std::size_t maxLength, Take&& take);

// The template declared above.

namespace line_sweep_detail {

#if defined(__SSE2__)
inline unsigned LineFeedsIn16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
}
#endif

}  // namespace line_sweep_detail

template <class Take>
void TakeBufferedLines(TextReader& r, std::size_t maxLength, Take&& take) {
  const char* const base = r.Buffer.data();
  const std::size_t end = r.End;
  std::size_t pos = r.Pos;
  // Taken in where it is used: a line is too short to pay for a call.
  auto hand = [&](std::size_t lf) __attribute__((always_inline)) {
    std::size_t len = lf - pos;
    if (len > 0 && base[lf - 1] == '\r') --len;
    take(std::string_view(base + pos, len < maxLength ? len : maxLength));
    pos = lf + 1;
  };
  std::size_t scanned = pos;  // the line feeds before this have been handed on
#if defined(__SSE2__)
  for (; scanned + 16 <= end; scanned += 16) {
    for (unsigned feeds = line_sweep_detail::LineFeedsIn16(base + scanned); feeds != 0; feeds &= feeds - 1)
      hand(scanned + static_cast<std::size_t>(__builtin_ctz(feeds)));
  }
#endif
  while (scanned < end) {
    const void* lf = std::memchr(base + scanned, '\n', end - scanned);
    if (!lf) break;
    hand(static_cast<std::size_t>(static_cast<const char*>(lf) - base));
    scanned = pos;
  }
  r.Pos = pos;
}
