#pragma once
// A cheap fingerprint of an object's place in the hierarchy, to notice transforms
// moved by code. Internal to engine/physics.

#include <cstdint>

#include "engine/core/GameObject.h"

namespace eng::detail {

// Where an object sits and how often its chain of transforms changed: a different
// stamp means code moved it (or re-parented it) since the stamp was taken.
struct ChainStamp {
  uint64_t changes = ~0ull;
  uintptr_t parents = 0;
  bool operator==(const ChainStamp&) const = default;
};

// Stamp of `obj` and its parents, stopping before `stop` (excluded) when given.
inline ChainStamp chainStamp(const GameObject& obj, const GameObject* stop = nullptr) {
  ChainStamp s{0, 0};
  for (const GameObject* o = &obj; o && o != stop; o = o->parent()) {
    s.changes += o->transform().changeCount();
    s.parents = s.parents * 31u + reinterpret_cast<uintptr_t>(o->parent());
  }
  return s;
}

}  // namespace eng::detail
