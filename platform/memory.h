// Large blocks of memory made present in one go.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// An allocator that leaves the elements a vector grows by as they are instead of
// clearing them: for a large block that is filled right after it is made, which would
// otherwise be written twice.
template <class T>
struct FillLaterAllocator : std::allocator<T> {
  using std::allocator<T>::allocator;
  template <class U>
  struct rebind {
    using other = FillLaterAllocator<U>;
  };
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};
// Bytes of such a block.
using FillLaterBytes = std::vector<char, FillLaterAllocator<char>>;

// Makes a large block of memory that is about to be filled present at once, which costs
// a fraction of what taking in each of its pages at the first touch does. Only a hint.
void MakeMemoryPresent(void* data, std::size_t bytes);
// Room for `count` elements in `block`, made present; its contents and size stay.
template <class T, class Allocator>
void ReserveMemory(std::vector<T, Allocator>& block, std::size_t count) {
  if (block.capacity() >= count) return;
  block.reserve(count);
  MakeMemoryPresent(block.data() + block.size(), (block.capacity() - block.size()) * sizeof(T));
}

