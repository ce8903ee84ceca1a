#pragma once
// "Sandbox": a tiny built-in scene that exercises the engine without game content
// (a spinning block, a timed sequence, a button). Used by --scene Sandbox and tests.

namespace eng {
class Engine;
}

namespace app {

inline constexpr const char* kSandboxScene = "Sandbox";
void registerSandboxScene(eng::Engine& engine);

}  // namespace app
