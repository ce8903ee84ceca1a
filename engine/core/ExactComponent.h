#pragma once
// Component lookups by exact type, for types nothing derives from: each component's
// hook table is its concrete type's own, so a pointer compare stands in for the
// dynamic_cast of getComponent (keep that one where a base class is asked for).

#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

template <class T>
bool isExactly(const Component& c) {
  return c.hookRuns() == &kHookRunsOf<T>;
}

// The first live component made as exactly T, or null.
template <class T>
T* exactComponent(const GameObject& obj) {
  for (const auto& c : obj.components())
    if (isExactly<T>(*c) && !c->isDestroyed()) return static_cast<T*>(c.get());
  return nullptr;
}

template <class T>
std::vector<T*> exactComponents(const GameObject& obj) {
  std::vector<T*> out;
  for (const auto& c : obj.components())
    if (isExactly<T>(*c) && !c->isDestroyed()) out.push_back(static_cast<T*>(c.get()));
  return out;
}

}  // namespace eng
