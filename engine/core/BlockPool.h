#pragma once
// Engine-owned memory for scene objects, their transforms and components, and
// sequences. Blocks of one size come from the same chunks, handed out in the order
// they are asked for, so a scene's objects, its transforms and its components each
// lie one after another in creation order and a frame's walk over them reads memory
// in sequence. Freed blocks are reused by the next block of their size.
//
// Weak handles keep a block until they go, and may outlive the engine: the pool goes
// once its owner has released it and the last block is back. Single-threaded, like
// the scene. Address-sanitised builds hand every block to the system allocator so
// use-after-free is still caught.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class BlockPool {
 public:
  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargest = 1024;  // bigger blocks come from the system

  struct Release {
    void operator()(BlockPool* p) const { p->release(); }
  };
  using Owner = std::unique_ptr<BlockPool, Release>;
  static Owner make();

  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* allocate(size_t bytes, size_t align);
  void deallocate(void* p, size_t bytes, size_t align);
  size_t liveBlocks() const { return live_; }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    size_t chunkBytes = 0;
  };
  struct ChunkDelete {
    void operator()(char* p) const;
  };

  BlockPool() = default;
  ~BlockPool() = default;
  void release();
  static bool pooled(size_t bytes, size_t align);
  void refill(SizeClass& c, size_t blockBytes);

  std::array<SizeClass, kLargest / kGrain> classes_{};
  std::vector<std::unique_ptr<char, ChunkDelete>> chunks_;
  size_t live_ = 0;
  bool released_ = false;
};

// A standard allocator over a pool, for std::allocate_shared and containers.
template <class T>
class PoolAllocator {
 public:
  using value_type = T;
  explicit PoolAllocator(BlockPool& pool) : pool_(&pool) {}
  template <class U>
  PoolAllocator(const PoolAllocator<U>& other) : pool_(other.pool()) {}

  T* allocate(size_t n) { return static_cast<T*>(pool_->allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, size_t n) { pool_->deallocate(p, n * sizeof(T), alignof(T)); }
  BlockPool* pool() const { return pool_; }

  template <class U>
  bool operator==(const PoolAllocator<U>& other) const {
    return pool_ == other.pool();
  }

 private:
  BlockPool* pool_;
};

}  // namespace eng
