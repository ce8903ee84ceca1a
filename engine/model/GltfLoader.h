#pragma once
// Reads a glTF 2.0 file (.glb with embedded buffers, or .gltf with its buffers and
// PNG/JPEG images beside it) into a Model: node names and TRS (a node's matrix is
// split into TRS), triangle primitives with POSITION, NORMAL (computed smooth when
// absent), TEXCOORD_0 and COLOR_0, materials with baseColorFactor and
// baseColorTexture, and animations as per-node TRS channels (weights are ignored).
// Skins, cameras and morph targets are not read.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/model/Model.h"

namespace eng {

struct GltfResult {
  std::shared_ptr<const Model> model;  // null on failure
  std::string error;                   // why, when model is null
  std::string warning;                 // the loader's warnings, may be empty
};

GltfResult loadGltf(const std::filesystem::path& file);

}  // namespace eng
