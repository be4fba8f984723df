// The memory of quendle's search index: the listed numbers and the shells
// that carry them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <vector>

// The index grows with the list and with the shells that carry its numbers:
// a long list, or a number that many shells carry, may not fit in memory.
// Then the run ends with "Failed to get memory for the shells of fout (.k)
// file" and status -10; nothing has been edited yet, and the -o copy was
// written and checked.
[[noreturn]] void failIndexMemory();

// The index's memory, from malloc, so that a failure is seen as such.
template <typename T>
struct IndexAllocator {
  using value_type = T;
  IndexAllocator() = default;
  template <typename U>
  IndexAllocator(const IndexAllocator<U>&) {}
  T* allocate(std::size_t count) {
    void* memory = count <= SIZE_MAX / sizeof(T) ? std::malloc(count * sizeof(T)) : nullptr;
    if (memory == nullptr) failIndexMemory();
    return static_cast<T*>(memory);
  }
  void deallocate(T* memory, std::size_t) { std::free(memory); }
  template <typename U>
  bool operator==(const IndexAllocator<U>&) const {
    return true;
  }
  template <typename U>
  bool operator!=(const IndexAllocator<U>&) const {
    return false;
  }
};

template <typename T>
using IndexVector = std::vector<T, IndexAllocator<T>>;
// For what grows one element at a time to an unknown size: no spare
// capacity and no copy of the whole when it grows.
template <typename T>
using IndexDeque = std::deque<T, IndexAllocator<T>>;
template <typename T>
using IndexSet = std::set<T, std::less<T>, IndexAllocator<T>>;
