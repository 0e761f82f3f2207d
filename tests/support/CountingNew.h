// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces the global operator new and delete with ones that count the heap
// allocations, so a program can tell how many a call makes. Include it from
// exactly one source file of a program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> HeapAllocations{0};

namespace counting_new {
// Out of line, so the compiler does not pair malloc and free across the
// replaced operators and warn about a mismatch.
[[gnu::noinline]] inline void Release(void *p) noexcept {
  std::free(p);
}
} // namespace counting_new

void *operator new(std::size_t size) {
  HeapAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void *p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}
void *operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void *p) noexcept {
  counting_new::Release(p);
}
void operator delete[](void *p) noexcept {
  counting_new::Release(p);
}
void operator delete(void *p, std::size_t) noexcept {
  counting_new::Release(p);
}
void operator delete[](void *p, std::size_t) noexcept {
  counting_new::Release(p);
}
