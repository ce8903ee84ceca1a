/*
 * Serves small blocks from size classes 16 bytes apart, each with its own free list and a chunk it
 * cuts from front to back; other requests go to the system. The pool owns itself: it is deleted
 * once it has been released and no pooled block is live, whichever happens last.
 */
#include "engine/core/BlockPool.h"

#include <algorithm>
#include <new>

namespace eng {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr size_t kFirstChunk = 4096;
constexpr size_t kMaxChunk = 256 * 1024;
constexpr std::align_val_t kChunkAlign{64};
}  // namespace

BlockPool::Owner BlockPool::make() { return Owner(new BlockPool()); }

void BlockPool::ChunkDelete::operator()(char* p) const { ::operator delete(p, kChunkAlign); }

void BlockPool::release() {
  released_ = true;
  if (live_ == 0) delete this;
}

// Allocation and deallocation both ask this, so a block must be given back with the size and
// alignment it was requested with, or it would go to the wrong place.
bool BlockPool::pooled(size_t bytes, size_t align) {
  // Chunks are 64-byte aligned, so blocks of a multiple of 64 bytes are too.
  bool aligned = align <= kGrain || (align <= 64 && bytes % align == 0);
  return !kSanitized && bytes > 0 && bytes <= kLargest && aligned;
}

void BlockPool::refill(SizeClass& c, size_t blockBytes) {
  // Chunks grow with use, so a small scene keeps a small footprint.
  c.chunkBytes = c.chunkBytes == 0 ? kFirstChunk : std::min(c.chunkBytes * 2, kMaxChunk);
  size_t bytes = std::max(c.chunkBytes, blockBytes);
  char* chunk = static_cast<char*>(::operator new(bytes, kChunkAlign));
  chunks_.emplace_back(chunk);
  c.next = chunk;
  // The end is rounded down to whole blocks: 4096 bytes hold 85 blocks of 48, ending at 4080. That
  // lets allocate() test for a full chunk with plain equality.
  c.end = chunk + bytes / blockBytes * blockBytes;
}

void* BlockPool::allocate(size_t bytes, size_t align) {
  if (!pooled(bytes, align))
    return ::operator new(bytes, std::align_val_t(std::max(align, alignof(std::max_align_t))));
  // 1 to 16 bytes give class 0 and 1024 gives 63; 40 bytes give class 2, with blocks of 48.
  const size_t index = (bytes - 1) / kGrain;
  const size_t blockBytes = (index + 1) * kGrain;
  SizeClass& c = classes_[index];
  ++live_;
  if (c.free) {
    FreeBlock* b = c.free;
    c.free = b->next;
    return b;
  }
  if (c.next == c.end) refill(c, blockBytes);
  void* p = c.next;
  c.next += blockBytes;
  return p;
}

void BlockPool::deallocate(void* p, size_t bytes, size_t align) {
  if (!p) return;
  if (!pooled(bytes, align)) {
    ::operator delete(p, std::align_val_t(std::max(align, alignof(std::max_align_t))));
    return;
  }
  SizeClass& c = classes_[(bytes - 1) / kGrain];
  auto* b = static_cast<FreeBlock*>(p);
  b->next = c.free;
  c.free = b;
  // Must stay the last step, as the members are gone after the delete.
  if (--live_ == 0 && released_) delete this;
}

}  // namespace eng
