/*
 * Reads a glTF file with tinygltf and converts it into a Model in the engine's mirrored frame.
 * loadGltf works through materials, nodes with their primitives, a loop check, roots and clips,
 * and hands out the model only when all of that succeeded. The helpers check accessor, view and
 * buffer indices before touching bytes and answer nullopt when the data cannot be used. Vertices,
 * node transforms and animation keys are each mirrored where they are read, and these must agree,
 * or an animated node would leave the frame of its rest pose.
 */
#include "engine/model/GltfLoader.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <optional>

namespace eng {

namespace {

namespace tg = tinygltf;

// Reads an accessor as floats, `comps` a element (normalised integers become 0..1);
// nullopt when it is missing, sparse-only or points outside its buffer.
std::optional<std::vector<float>> readFloats(const tg::Model& m, int index, int comps) {
  if (index < 0 || index >= int(m.accessors.size())) return std::nullopt;
  const tg::Accessor& a = m.accessors[size_t(index)];
  if (a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size())) return std::nullopt;
  const int have = tg::GetNumComponentsInType(uint32_t(a.type));
  // More components than asked for is fine, the extra ones are skipped; fewer is refused, except
  // for RGB asked for as RGBA.
  if (have < comps && !(comps == 4 && have == 3)) return std::nullopt;
  const tg::BufferView& view = m.bufferViews[size_t(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= int(m.buffers.size())) return std::nullopt;
  const tg::Buffer& buf = m.buffers[size_t(view.buffer)];
  const int compSize = tg::GetComponentSizeInBytes(uint32_t(a.componentType));
  if (compSize <= 0) return std::nullopt;
  const size_t stride = view.byteStride ? view.byteStride : size_t(compSize * have);
  const size_t start = view.byteOffset + a.byteOffset;
  // The last element needs only its own bytes, not a full stride: two float triples at stride 32
  // need 32 + 12 = 44 bytes, not 64.
  if (a.count > 0 && start + stride * (a.count - 1) + size_t(compSize * have) > buf.data.size())
    return std::nullopt;
  std::vector<float> out;
  out.reserve(a.count * size_t(comps));
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* p = buf.data.data() + start + stride * i;
    for (int c = 0; c < comps; ++c) {
      if (c >= have) {  // RGB colour read as RGBA
        out.push_back(1);
        continue;
      }
      const unsigned char* q = p + c * compSize;
      float v = 0;
      switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, q, 4); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = float(*q) / 255.0f; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t s;
          std::memcpy(&s, q, 2);
          v = float(s) / 65535.0f;
          break;
        }
        default: return std::nullopt;
      }
      out.push_back(v);
    }
  }
  return out;
}

// Widens indices of 1, 2 or 4 bytes to 32 bits. Each one read is checked against the vertex count,
// which lets smoothNormals use them without a check of its own.
std::optional<std::vector<uint32_t>> readIndices(const tg::Model& m, int index, size_t vertices) {
  std::vector<uint32_t> out;
  if (index < 0) {  // unindexed: every three vertices a triangle
    for (uint32_t i = 0; i < vertices; ++i) out.push_back(i);
    return out;
  }
  if (index >= int(m.accessors.size())) return std::nullopt;
  const tg::Accessor& a = m.accessors[size_t(index)];
  if (a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size())) return std::nullopt;
  const tg::BufferView& view = m.bufferViews[size_t(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= int(m.buffers.size())) return std::nullopt;
  const tg::Buffer& buf = m.buffers[size_t(view.buffer)];
  const int size = tg::GetComponentSizeInBytes(uint32_t(a.componentType));
  if (size != 1 && size != 2 && size != 4) return std::nullopt;
  const size_t stride = view.byteStride ? view.byteStride : size_t(size);
  const size_t start = view.byteOffset + a.byteOffset;
  if (a.count > 0 && start + stride * (a.count - 1) + size_t(size) > buf.data.size()) return std::nullopt;
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* p = buf.data.data() + start + stride * i;
    uint32_t v = 0;
    if (size == 1) v = *p;
    if (size == 2) {
      uint16_t s;
      std::memcpy(&s, p, 2);
      v = s;
    }
    if (size == 4) std::memcpy(&v, p, 4);
    if (v >= vertices) return std::nullopt;
    out.push_back(v);
  }
  return out;
}

// Sums the unnormalised cross products of the triangles around each vertex, so a large triangle
// weighs more than a small one, then normalises. Expects corners already mirrored and rewound. A
// vertex in no triangle, or one whose sum cancels out, gets up. Only corners that share an index
// are smoothed together, so an unindexed mesh comes out flat-shaded.
void smoothNormals(MeshData& mesh) {
  for (MeshVertex& v : mesh.vertices) v.normal = {};
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    MeshVertex& a = mesh.vertices[mesh.indices[i]];
    MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    Vec3 n = cross(b.position - a.position, c.position - a.position);
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (MeshVertex& v : mesh.vertices)
    v.normal = v.normal.sqrLength() > 0 ? v.normal.normalized() : Vec3::up();
}

// The file's frame mirrored on X (see Model.h).
Vec3 mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// A mirror on X keeps turns about X and reverses those about Y and Z: a quarter turn about Y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Quat mirror(Quat q) { return {q.x, -q.y, -q.z, q.w}; }

// Answers one of three things: nullopt with error set, a primitive with a null mesh for modes
// other than plain triangles (strips and fans too), which loadGltf drops, or a filled primitive.
std::optional<ModelPrimitive> readPrimitive(const tg::Model& m, const tg::Primitive& prim,
                                            std::string& error) {
  if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) return ModelPrimitive{};  // lines, points
  auto attr = [&](const char* name) {
    auto it = prim.attributes.find(name);
    return it == prim.attributes.end() ? -1 : it->second;
  };
  auto positions = readFloats(m, attr("POSITION"), 3);
  if (!positions) {
    error = "a mesh has no readable POSITION";
    return std::nullopt;
  }
  const size_t count = positions->size() / 3;
  auto mesh = std::make_shared<MeshData>();
  mesh->vertices.resize(count);
  for (size_t i = 0; i < count; ++i)
    mesh->vertices[i].position =
        mirror(Vec3{(*positions)[i * 3], (*positions)[i * 3 + 1], (*positions)[i * 3 + 2]});
  // An attribute that is absent and one that readFloats refuses both end as nullopt here: normals
  // are then computed, uvs and colours keep the MeshVertex defaults.
  auto normals = attr("NORMAL") >= 0 ? readFloats(m, attr("NORMAL"), 3) : std::nullopt;
  auto uvs = attr("TEXCOORD_0") >= 0 ? readFloats(m, attr("TEXCOORD_0"), 2) : std::nullopt;
  auto colours = attr("COLOR_0") >= 0 ? readFloats(m, attr("COLOR_0"), 4) : std::nullopt;
  if ((normals && normals->size() != count * 3) || (uvs && uvs->size() != count * 2) ||
      (colours && colours->size() != count * 4)) {
    error = "a mesh's attributes differ in length";
    return std::nullopt;
  }
  for (size_t i = 0; i < count; ++i) {
    MeshVertex& v = mesh->vertices[i];
    if (normals) v.normal = mirror(Vec3{(*normals)[i * 3], (*normals)[i * 3 + 1], (*normals)[i * 3 + 2]});
    if (uvs) v.uv = {(*uvs)[i * 2], (*uvs)[i * 2 + 1]};
    if (colours)
      v.color = {(*colours)[i * 4], (*colours)[i * 4 + 1], (*colours)[i * 4 + 2], (*colours)[i * 4 + 3]};
  }
  auto indices = readIndices(m, prim.indices, count);
  if (!indices || indices->size() % 3 != 0) {
    error = "a mesh has unreadable indices";
    return std::nullopt;
  }
  // Mirroring turns every triangle inside out: swap two corners back.
  for (size_t i = 0; i + 2 < indices->size(); i += 3) std::swap((*indices)[i + 1], (*indices)[i + 2]);
  mesh->indices = std::move(*indices);
  // Comes after the swap above, because the cross products take their direction from the corner
  // order.
  if (!normals) smoothNormals(*mesh);
  ModelPrimitive out;
  out.mesh = std::move(mesh);
  out.material = prim.material >= 0 && prim.material < int(m.materials.size()) ? prim.material : -1;
  return out;
}

// Converts an image to RGBA once and keeps it in images under its image index, so textures that
// share an image share one copy. The caller sizes images to m.images. A null result does not fail
// the load: the material just has no texture.
std::shared_ptr<const TextureImage> readImage(const tg::Model& m, int textureIndex,
                                              std::vector<std::shared_ptr<const TextureImage>>& images) {
  if (textureIndex < 0 || textureIndex >= int(m.textures.size())) return nullptr;
  int source = m.textures[size_t(textureIndex)].source;
  if (source < 0 || source >= int(m.images.size())) return nullptr;
  if (images[size_t(source)]) return images[size_t(source)];
  const tg::Image& img = m.images[size_t(source)];
  if (img.width <= 0 || img.height <= 0 || img.bits != 8 || img.component < 3) return nullptr;
  auto out = std::make_shared<TextureImage>();
  out->name = img.name.empty() ? img.uri : img.name;
  out->width = img.width;
  out->height = img.height;
  const size_t pixels = size_t(img.width) * size_t(img.height);
  if (img.image.size() < pixels * size_t(img.component)) return nullptr;
  out->rgba.resize(pixels * 4);
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < 4; ++c)
      out->rgba[i * 4 + size_t(c)] =
          c < img.component ? img.image[i * size_t(img.component) + size_t(c)] : 255;
  images[size_t(source)] = out;
  return out;
}

// Fields the file leaves out keep the ModelNode defaults, and a matrix wins over separate TRS.
// Scale is not mirrored, as negating X on both sides of it cancels out.
void readNodeTrs(const tg::Node& n, ModelNode& out) {
  if (n.matrix.size() == 16) {
    // Column-major; split into translation, rotation and (positive) scale.
    const auto& c = n.matrix;
    out.translation = mirror(Vec3{float(c[12]), float(c[13]), float(c[14])});
    Vec3 cols[3];
    for (int i = 0; i < 3; ++i)
      cols[i] = {float(c[size_t(i * 4)]), float(c[size_t(i * 4 + 1)]), float(c[size_t(i * 4 + 2)])};
    // Column lengths are the scale; dividing them out leaves the pure rotation that the formulas
    // below need.
    out.scale = {cols[0].length(), cols[1].length(), cols[2].length()};
    for (int i = 0; i < 3; ++i)
      cols[i] = cols[i] / (i == 0 ? out.scale.x : i == 1 ? out.scale.y : out.scale.z);
    // Rotation matrix to quaternion.
    float m00 = cols[0].x, m11 = cols[1].y, m22 = cols[2].z;
    // The diagonal gives the size of each part, the off-diagonal differences below give the signs
    // of x, y and z, and max stops rounding from putting a negative under the root. A quarter turn
    // about Z has the diagonal 0, 0, 1, so w and z are sqrt(2) / 2 and x and y are 0.
    float w = std::sqrt(std::max(0.0f, 1 + m00 + m11 + m22)) / 2;
    float x = std::sqrt(std::max(0.0f, 1 + m00 - m11 - m22)) / 2;
    float y = std::sqrt(std::max(0.0f, 1 - m00 + m11 - m22)) / 2;
    float z = std::sqrt(std::max(0.0f, 1 - m00 - m11 + m22)) / 2;
    x = std::copysign(x, cols[1].z - cols[2].y);
    y = std::copysign(y, cols[2].x - cols[0].z);
    z = std::copysign(z, cols[0].y - cols[1].x);
    out.rotation = mirror(Quat{x, y, z, w}.normalized());
    return;
  }
  if (n.translation.size() == 3)
    out.translation = mirror(Vec3{float(n.translation[0]), float(n.translation[1]), float(n.translation[2])});
  if (n.rotation.size() == 4)
    out.rotation =
        mirror(Quat{float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2]), float(n.rotation[3])});
  if (n.scale.size() == 3) out.scale = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
}

// Channels for missing nodes or morph weights are skipped, but a channel with a bad sampler or
// unreadable keys fails the clip, and with it the load.
std::optional<ModelClip> readClip(const tg::Model& m, const tg::Animation& anim, size_t nodeCount) {
  ModelClip clip;
  clip.name = anim.name;
  for (const tg::AnimationChannel& ch : anim.channels) {
    if (ch.target_node < 0 || size_t(ch.target_node) >= nodeCount) continue;
    if (ch.sampler < 0 || ch.sampler >= int(anim.samplers.size())) return std::nullopt;
    const tg::AnimationSampler& s = anim.samplers[size_t(ch.sampler)];
    ModelChannel out;
    out.node = ch.target_node;
    int comps = 3;
    if (ch.target_path == "translation")
      out.path = ModelChannel::Path::Translation;
    else if (ch.target_path == "rotation")
      out.path = ModelChannel::Path::Rotation, comps = 4;
    else if (ch.target_path == "scale")
      out.path = ModelChannel::Path::Scale;
    else
      continue;  // morph weights
    // Cubic splines count as not stepped, so they are later blended from key to key without their
    // tangents.
    out.step = s.interpolation == "STEP";
    auto times = readFloats(m, s.input, 1);
    auto values = readFloats(m, s.output, comps);
    if (!times || !values) return std::nullopt;
    const size_t keys = times->size();
    // Cubic splines carry in- and out-tangents around each value: keep the values.
    if (s.interpolation == "CUBICSPLINE" && values->size() == keys * size_t(comps) * 3) {
      // Each key is in-tangent, value, out-tangent. Two translation keys make 18 floats, and the
      // value of key 1 starts at (1 * 3 + 1) * 3 = 12.
      std::vector<float> mid;
      for (size_t k = 0; k < keys; ++k)
        for (int c = 0; c < comps; ++c) mid.push_back((*values)[(k * 3 + 1) * size_t(comps) + size_t(c)]);
      *values = std::move(mid);
    }
    // Also catches splines of the wrong length. Having at least one key is what makes times.back()
    // below valid.
    if (keys == 0 || values->size() != keys * size_t(comps)) return std::nullopt;
    for (size_t k = 0; k < keys; ++k) {
      float* v = values->data() + k * size_t(comps);
      if (out.path == ModelChannel::Path::Translation) v[0] = -v[0];
      if (out.path == ModelChannel::Path::Rotation) v[1] = -v[1], v[2] = -v[2];
    }
    out.times = std::move(*times);
    out.values = std::move(*values);
    // Needs the mirrored values already in out, since it stores the held value from them. The
    // duration must be read before out is moved away.
    markConstant(out);
    clip.duration = std::max(clip.duration, out.times.back());
    clip.channels.push_back(std::move(out));
  }
  return clip;
}

}  // namespace

// Every early return leaves result.model null, since it is assigned only at the very end.
GltfResult loadGltf(const std::filesystem::path& file) {
  GltfResult result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    result.error = "no such file";
    return result;
  }
  tg::TinyGLTF loader;
  tg::Model src;
  std::string err, warn;
  const bool binary = file.extension() == ".glb";
  bool ok = binary ? loader.LoadBinaryFromFile(&src, &err, &warn, file.string())
                   : loader.LoadASCIIFromFile(&src, &err, &warn, file.string());
  result.warning = warn;
  if (!ok) {
    result.error = err.empty() ? "not a glTF file" : err;
    // Makes the message one line: trailing breaks and spaces go, inner breaks become spaces.
    while (!result.error.empty() && (result.error.back() == '\n' || result.error.back() == ' '))
      result.error.pop_back();
    for (char& c : result.error)
      if (c == '\n') c = ' ';
    return result;
  }

  auto model = std::make_shared<Model>();
  model->source = file.string();
  std::vector<std::shared_ptr<const TextureImage>> images(src.images.size());
  for (const tg::Material& mat : src.materials) {
    ModelMaterial out;
    out.name = mat.name;
    const auto& f = mat.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) out.baseColor = {float(f[0]), float(f[1]), float(f[2]), float(f[3])};
    out.texture = readImage(src, mat.pbrMetallicRoughness.baseColorTexture.index, images);
    out.blend = mat.alphaMode == "BLEND";
    model->materials.push_back(std::move(out));
  }

  // Sized up front, because a child's parent is written whether the child comes before or after
  // this node in the list, and out must stay valid meanwhile.
  model->nodes.resize(src.nodes.size());
  for (size_t i = 0; i < src.nodes.size(); ++i) {
    const tg::Node& n = src.nodes[i];
    ModelNode& out = model->nodes[i];
    out.name = n.name.empty() ? "Node" + std::to_string(i) : n.name;
    readNodeTrs(n, out);
    for (int c : n.children) {
      // A parent that is already set means a second one: if nodes 0 and 1 both list 3, the load
      // fails at node 1. A loop of two or more nodes passes here and is caught further down.
      if (c < 0 || size_t(c) >= src.nodes.size() || model->nodes[size_t(c)].parent >= 0 || size_t(c) == i) {
        result.error = "node " + out.name + " has a bad child";
        return result;
      }
      model->nodes[size_t(c)].parent = int(i);
      out.children.push_back(c);
    }
    if (n.mesh >= 0) {
      if (n.mesh >= int(src.meshes.size())) {
        result.error = "node " + out.name + " names a missing mesh";
        return result;
      }
      for (const tg::Primitive& prim : src.meshes[size_t(n.mesh)].primitives) {
        auto p = readPrimitive(src, prim, result.error);
        if (!p) return result;
        if (p->mesh) out.primitives.push_back(std::move(*p));
      }
    }
  }
  // A child chain that loops back has no root and would never be reached.
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    // A chain without a loop has fewer steps than there are nodes. With two nodes that are each
    // other's child, the walk from 0 goes 1, 0, 1, and the third step exceeds 2.
    size_t steps = 0;
    for (int p = model->nodes[i].parent; p >= 0; p = model->nodes[size_t(p)].parent)
      if (++steps > model->nodes.size()) {
        result.error = "the node tree loops";
        return result;
      }
  }

  // No default scene means the first one; if that does not exist, every parentless node is a root.
  // Scene nodes that have a parent are left out, since they are reached through it.
  int scene = src.defaultScene >= 0 ? src.defaultScene : 0;
  if (scene < int(src.scenes.size())) {
    for (int n : src.scenes[size_t(scene)].nodes)
      if (n >= 0 && size_t(n) < model->nodes.size() && model->nodes[size_t(n)].parent < 0)
        model->roots.push_back(n);
  } else {
    for (size_t i = 0; i < model->nodes.size(); ++i)
      if (model->nodes[i].parent < 0) model->roots.push_back(int(i));
  }

  for (const tg::Animation& anim : src.animations) {
    auto clip = readClip(src, anim, model->nodes.size());
    if (!clip) {
      result.error = "animation " + anim.name + " is unreadable";
      return result;
    }
    model->clips.push_back(std::move(*clip));
  }
  result.model = std::move(model);
  return result;
}

}  // namespace eng
