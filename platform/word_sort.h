// Sorting items by keys they hold as 64-bit words: the sort both sorters use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

// The sort of a data file's records by keys held in the items, for both sorters. The
// items are ordered as the numbers their words make (word 0 first, each word's most
// significant byte first); wordOf(item, std::integral_constant<unsigned, W>{}) gives word
// W of an item. They are sorted byte by byte from the front and in place, and a bucket of
// items that share their next bytes, as names of one firm's branches do, is split at the
// first byte in which they differ rather than byte by byte. A bucket whose items agree in
// every byte before b keeps the order it has when settled(item, b) holds for them: the
// caller sorts such a bucket later by other keys.
template <unsigned Words, class Item, class WordOf, class Settled>
void SortByWords(Item* items, std::size_t n, const WordOf& wordOf, const Settled& settled);

// The template declared above.

namespace word_sort_detail {

template <unsigned W>
using Word = std::integral_constant<unsigned, W>;

template <unsigned W, unsigned Words, class Item, class WordOf>
bool Below(const Item& a, const Item& b, const WordOf& wordOf) {
  if constexpr (W == Words) {
    return false;
  } else {
    const std::uint64_t x = wordOf(a, Word<W>{}), y = wordOf(b, Word<W>{});
    if (x != y) return x < y;
    return Below<W + 1, Words>(a, b, wordOf);
  }
}

template <class Item, class WordOf, unsigned... W>
void OrDifferences(const Item& item, const Item& first, const WordOf& wordOf, std::uint64_t* differ,
                   std::integer_sequence<unsigned, W...>) {
  ((differ[W] |= wordOf(item, Word<W>{}) ^ wordOf(first, Word<W>{})), ...);
}

// The first byte from `b` on in which some item differs from the first one; 8 * Words
// when none does. The last word (an item's place, as the sorters use it) is looked at
// only where all the others agree; items that differ in it alone and stand in its order
// already (as a run of equal names does, from one offset to the next) need no sorting.
template <unsigned Words, class Item, class WordOf>
unsigned FirstDifference(const Item* items, std::size_t n, unsigned b, const WordOf& wordOf) {
  std::uint64_t differ[Words] = {};
  for (std::size_t i = 1; i < n; ++i)
    OrDifferences(items[i], items[0], wordOf, differ, std::make_integer_sequence<unsigned, Words - 1>{});
  std::uint64_t any = 0;
  for (unsigned w = 0; w + 1 < Words; ++w) any |= differ[w];
  if (any == 0) {
    const auto last = [&](std::size_t i) { return wordOf(items[i], Word<Words - 1>{}); };
    bool ascending = true;
    for (std::size_t i = 1; i < n; ++i) {
      differ[Words - 1] |= last(i) ^ last(0);
      ascending = ascending && last(i - 1) < last(i);
    }
    if (ascending) return 8 * Words;
  }
  differ[b / 8] &= ~std::uint64_t{0} >> (8 * (b % 8));
  for (unsigned w = b / 8; w < Words; ++w)
    if (differ[w]) return 8 * w + static_cast<unsigned>(__builtin_clzll(differ[w])) / 8;
  return 8 * Words;
}

// The buckets of one split: where each digit's items end, for the digits Low..High that
// occur (names use few of the 256).
struct Buckets {
  std::size_t End[256];
  unsigned Low, High;
};

// Counts the items by the digit each has, then carries each straight to its bucket and
// the item found there onward to its own.
template <class Item, class Digit>
void SplitByDigit(Item* items, std::size_t n, const Digit& digit, Buckets& buckets) {
  std::size_t count[256] = {};
  unsigned low = 255, high = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned d = digit(items[i]);
    ++count[d];
    low = d < low ? d : low;
    high = d > high ? d : high;
  }
  std::size_t next[256];
  std::size_t at = 0;
  for (unsigned k = low; k <= high; ++k) {
    next[k] = at;
    at += count[k];
    buckets.End[k] = at;
  }
  for (unsigned k = low; k <= high; ++k) {
    while (next[k] < buckets.End[k]) {
      Item item = items[next[k]];
      for (unsigned to = digit(item); to != k; to = digit(item)) std::swap(item, items[next[to]++]);
      items[next[k]++] = item;
    }
  }
  buckets.Low = low;
  buckets.High = high;
}

template <unsigned W, unsigned Words, class Then>
void WithWord(unsigned w, const Then& then) {
  if constexpr (W < Words) {
    if (w == W) then(Word<W>{});
    else WithWord<W + 1, Words>(w, then);
  }
}

// Below this many items a bucket is sorted by insertion.
inline constexpr std::size_t SmallBucket = 32;

// Items alike in their bytes before `b`.
template <unsigned Words, class Item, class WordOf, class Settled>
void SortFrom(Item* items, std::size_t n, unsigned b, const WordOf& wordOf, const Settled& settled) {
  if (n <= SmallBucket) {
    for (std::size_t i = 1; i < n; ++i) {
      const Item item = items[i];
      std::size_t j = i;
      for (; j > 0 && Below<0, Words>(item, items[j - 1], wordOf); --j) items[j] = items[j - 1];
      items[j] = item;
    }
    return;
  }
  b = FirstDifference<Words>(items, n, b, wordOf);
  if (b == 8 * Words || settled(items[0], b)) return;
  Buckets buckets{};
  const unsigned shift = 56 - 8 * (b % 8);
  WithWord<0, Words>(b / 8, [&](auto word) {
    SplitByDigit(items, n, [&](const Item& item) { return static_cast<unsigned>(wordOf(item, word) >> shift) & 0xFF; },
                 buckets);
  });
  for (std::size_t k = buckets.Low, begin = 0; k <= buckets.High; begin = buckets.End[k], ++k)
    if (buckets.End[k] - begin > 1) SortFrom<Words>(items + begin, buckets.End[k] - begin, b + 1, wordOf, settled);
}

}  // namespace word_sort_detail

template <unsigned Words, class Item, class WordOf, class Settled>
void SortByWords(Item* items, std::size_t n, const WordOf& wordOf, const Settled& settled) {
  word_sort_detail::SortFrom<Words>(items, n, 0, wordOf, settled);
}
