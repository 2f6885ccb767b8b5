// Large blocks of memory made present in one go.
#pragma once
#include <cstddef>
#include <vector>

// Makes a large block of memory that is about to be filled present at once, which costs
// a fraction of what taking in each of its pages at the first touch does. Only a hint.
void MakeMemoryPresent(void* data, std::size_t bytes);
// Room for `count` elements in `block`, made present; its contents and size stay.
template <class T>
void ReserveMemory(std::vector<T>& block, std::size_t count) {
  if (block.capacity() >= count) return;
  block.reserve(count);
  MakeMemoryPresent(block.data() + block.size(), (block.capacity() - block.size()) * sizeof(T));
}

