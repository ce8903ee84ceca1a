/*
 * Draws the 3D part of a scene: meshes, shadows, particles and lines. draw gathers the visible
 * MeshRenderers, sorts the opaque ones into runs that share state and uploads their placements. It
 * renders those runs into the light's depth map, then in colour, and blends the see-through things
 * on top. The upload methods cache GPU copies of meshes and images by address, and sweep drops the
 * ones whose source is gone. The helper passes share program_ and its uniforms, so each puts uMode
 * back to 0 when it is done.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiveView.h"
#include "engine/render/Mat4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/gl/TextureCache.h"

namespace eng {

namespace {

// One program serves both kinds of draw. With uInstanced at 1 the placement and colour come from
// attributes 4 to 8, otherwise from uniforms. The locations must match those GpuMesh sets up.
// Normals go through the inverse transpose of the model matrix, so uneven scaling doesn't tilt
// them.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uMvp;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform int uInstanced;
uniform vec4 uColor;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  if (uInstanced == 1) {
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vColor = aColor * aTint;
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProj * world;
  } else {
    vNormal = mat3(uNormalMatrix) * aNormal;
    vColor = aColor * uColor;
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uMvp * vec4(aPosition, 1.0);
  }
}
)";

// uMode: 0 lit, 1 unlit round spot (shadows, particles: alpha falls off toward the
// rim of the 0..1 texture square).
const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uMode;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform int uShadowed;
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProj;
out vec4 fragColor;

// 1 lit, 0 in the shadow of the light.
float sunlight(vec3 normal) {
  if (uShadowed == 0) return 1.0;
  vec4 l = uLightViewProj * vec4(vWorld, 1.0);
  vec3 p = l.xyz / l.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - abs(dot(normal, -uLightDir));
  float bias = 0.0015 + 0.004 * slope;
  // One lookup: the linear filter of a depth-compare texture softens the edge.
  return texture(uShadowMap, vec3(p.xy, p.z - bias));
}
void main() {
  vec4 base = vColor;
  if (uTextured == 1) base *= texture(uTexture, vUv);
  vec3 rgb;
  if (uMode == 1) {
    float r = length(vUv * 2.0 - 1.0);
    base.a *= clamp(1.0 - r, 0.0, 1.0) * clamp(1.0 - r, 0.0, 1.0) * 1.6;
    rgb = base.rgb;
  } else {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0) * mix(0.35, 1.0, sunlight(n));
    vec3 light = vec3(uAmbient) + (1.0 - uAmbient) * diffuse * uLightColor;
    rgb = base.rgb * light;
  }
  float fog = clamp((distance(vWorld, uEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(rgb, uFogColor, fog * fog), base.a);
}
)";

// aModel sits at location 4 as in the main shader, so the same instance buffer feeds both passes.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
uniform mat4 uModel;
uniform int uInstanced;
void main() {
  mat4 model = uInstanced == 1 ? aModel : uModel;
  gl_Position = uLightViewProj * model * vec4(aPosition, 1.0);
}
)";

// The shadow frame buffer has no colour buffer, so this output goes nowhere; only the depth is
// kept.
const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// An orthographic box of half-size `half` across and depth near..far along view +Z.
Mat4 orthographic(float half, float n, float f) {
  // Maps depth n to -1 and f to 1. For 1 and 160 the depth terms are 2/159 and -161/159, so a
  // depth of 80 lands just short of 0.
  Mat4 r;
  r.at(0, 0) = 1 / half;
  r.at(1, 1) = 1 / half;
  r.at(2, 2) = 2 / (f - n);
  r.at(2, 3) = -(f + n) / (f - n);
  return r;
}

// Null when the scene has no active, enabled lighting; callers then use a default SceneLighting.
const SceneLighting* lightingOf(const Scene& scene) {
  for (SceneLighting* l : scene.findObjectsOfType<SceneLighting>())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

// Determinant of the rotation and scale part. It is negative when the matrix mirrors, as a scale
// of (-1, 1, 1) does, which reverses the triangles' winding.
float det3(const Mat4& m) {
  return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
         m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
         m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

// Length of the longest axis column. A scale of (1, 2, 3) gives 3 whatever the rotation, so a
// radius multiplied by it still encloses the scaled mesh.
float maxScale(const Mat4& m) {
  float s = 0;
  for (int c = 0; c < 3; ++c)
    s = std::max(s, std::sqrt(m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c)));
  return s;
}

// The six planes of the view volume (normals inward), from the view-projection matrix.
struct Frustum {
  // Left, right, bottom, top, near, far, each as (a, b, c, d) with a*x + b*y + c*z + d >= 0
  // inside.
  std::array<std::array<float, 4>, 6> planes{};
  explicit Frustum(const Mat4& vp) {
    for (int i = 0; i < 3; ++i)
      for (int sign = 0; sign < 2; ++sign) {
        auto& p = planes[size_t(i * 2 + sign)];
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z. So each
        // pair of planes is the matrix's last row plus and minus row i.
        for (int c = 0; c < 4; ++c) p[size_t(c)] = vp.at(3, c) + (sign ? -vp.at(i, c) : vp.at(i, c));
        // Unit normals make the plane equation a distance in world units, which sees compares with
        // a radius.
        float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (len > 0)
          for (float& v : p) v /= len;
      }
  }
  // Rejects a sphere only when it lies wholly behind one plane. One near a corner of the volume
  // may pass though it is out of sight, which costs a draw but hides nothing.
  bool sees(Vec3 c, float radius) const {
    for (const auto& p : planes)
      if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    return true;
  }
};

// Bounding-sphere radius of each unit primitive (MeshShape.h sizes).
float shapeRadius(MeshShape s) {
  // Rounded up so culling never cuts a visible edge: half the diagonal of a unit cube is 0.866,
  // given as 0.87. A value too small would make shapes vanish at the screen's border.
  switch (s) {
    case MeshShape::Box: return 0.87f;
    case MeshShape::Sphere: return 0.5f;
    case MeshShape::Cylinder:
    case MeshShape::Capsule: return 1.12f;
    case MeshShape::Plane: return 7.08f;
    case MeshShape::Cone: return 0.71f;
  }
  return 1;
}

// The square runs from -1 to 1, so scaling it by a shadow's radius gives the right size.
MeshData discMesh() {
  MeshData d;
  // A square on X-Z facing up; the round fall-off is the shader's.
  for (auto [x, z] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
    d.vertices.push_back({{x, 0, z}, {0, 1, 0}, {(x + 1) / 2, (z + 1) / 2}});
  // Clockwise seen from above, the front side under the winding this pass uses.
  d.indices = {0, 2, 1, 0, 3, 2};
  return d;
}

}  // namespace

// Needs a current GL context. Particles and lines start as empty meshes that are refilled each
// frame that has some to draw.
MeshPass::MeshPass(bool es, TextureCache& textures)
    : program_(kVertex, kFragment, es), depthProgram_(kDepthVertex, kDepthFragment, es), textures_(textures) {
  makeShadowTarget();
  for (MeshShape s : kAllMeshShapes) {
    MeshData data = MeshBuilder::build(s);
    shapeTriangles_[size_t(s)] = data.triangleCount();
    meshes_[size_t(s)] = std::make_unique<GpuMesh>(data);
  }
  disc_ = std::make_unique<GpuMesh>(discMesh());
  glGenBuffers(1, &instances_);
  particles_ = std::make_unique<GpuMesh>(MeshData{});
  lines_ = std::make_unique<GpuMesh>(MeshData{});
}

void MeshPass::makeShadowTarget() {
  GLint previous = 0;
  // Remembered so that creating the target doesn't change which frame buffer the caller draws
  // into.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lookups return the result of comparing depths instead of the depth itself; the shader's
  // sampler2DShadow depends on this, and linear filtering then blends neighbouring results.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  // With no colour attachment, the draw and read buffers are switched off so the frame buffer can
  // be complete.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &shadowFbo_);
    shadowFbo_ = 0;  // no shadow map: the scene is drawn without one
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The GpuMesh objects free their own buffers, so the GL context must still be current here.
// Textures obtained from the TextureCache are not in images_ and are left to it.
MeshPass::~MeshPass() {
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowTex_);
  glDeleteBuffers(1, &instances_);
  for (auto& [key, img] : images_)
    if (img.tex) glDeleteTextures(1, &img.tex);
}

Color MeshPass::skyColor(const Scene& scene) {
  const SceneLighting* l = lightingOf(scene);
  return l ? l->skyColor : SceneLighting{}.skyColor;
}

// Returns the GPU copy of a mesh, creating it on first use. The key is an address, which a new
// mesh may reuse after the old one is freed, so an entry counts only while its source is alive. A
// live mesh is not uploaded again: to change its look, hand the renderer a new MeshData.
const MeshPass::Uploaded& MeshPass::upload(const std::shared_ptr<const MeshData>& mesh) {
  auto it = uploaded_.find(mesh.get());
  if (it != uploaded_.end() && !it->second.source.expired()) {
    it->second.lastFrame = frame_;
    return it->second;
  }
  Uploaded u;
  u.source = mesh;
  u.gpu = std::make_unique<GpuMesh>(*mesh);
  u.triangles = mesh->triangleCount();
  u.lastFrame = frame_;
  if (!mesh->vertices.empty()) {
    // The bounding sphere goes round the axis-aligned box. Corners (0, 0, 0) and (2, 4, 4) give
    // centre (1, 2, 2) and radius 3.
    Vec3 lo = mesh->vertices[0].position, hi = lo;
    for (const MeshVertex& v : mesh->vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    u.centre = (lo + hi) * 0.5f;
    u.radius = (hi - lo).length() * 0.5f;
  }
  // Assigning over an expired entry also destroys its old GpuMesh and that mesh's buffers.
  return uploaded_[mesh.get()] = std::move(u);
}

GLuint MeshPass::upload(const std::shared_ptr<const TextureImage>& image) {
  auto it = images_.find(image.get());
  if (it != images_.end() && !it->second.source.expired()) return it->second.tex;
  // A texture name doesn't free itself, so the dead image's texture is deleted before its entry is
  // overwritten.
  if (it != images_.end() && it->second.tex) glDeleteTextures(1, &it->second.tex);
  GLuint tex = 0;
  // An image with no size or too few bytes keeps texture 0 and is drawn untextured. The 0 is
  // cached too, so it isn't tried again while the image lives.
  if (image->width > 0 && image->height > 0 &&
      image->rgba.size() >= size_t(image->width) * size_t(image->height) * 4) {
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->rgba.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The minifying filter below reads mipmaps; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  images_[image.get()] = {image, tex};
  return tex;
}

void MeshPass::sweep() {
  // Every few seconds, drop what no renderer holds any more.
  if (frame_ % 300 != 0) return;
  // An entry is otherwise replaced only if its address comes up again, so GPU memory of dropped
  // meshes would pile up. Erasing it destroys the GpuMesh.
  std::erase_if(uploaded_, [](const auto& kv) { return kv.second.source.expired(); });
  for (auto it = images_.begin(); it != images_.end();) {
    if (it->second.source.expired()) {
      if (it->second.tex) glDeleteTextures(1, &it->second.tex);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
}

// Clears and draws into the frame buffer that is bound on entry; w and h give the aspect ratio.
// The stages depend on their order: opaque depth must be in place before anything blended is
// tested against it.
MeshPassStats MeshPass::draw(const Scene& scene, int w, int h) {
  ++frame_;
  sweep();
  MeshPassStats stats;
  SceneLighting defaults;
  const SceneLighting* light = lightingOf(scene);
  if (!light) light = &defaults;
  Color sky = light->skyColor;
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::optional<LiveView> view = LiveView::of(scene);
  // With no view to draw from, the frame is just the sky colour.
  if (!view) return stats;

  Vec3 dir = light->lightDirection.normalized();
  // A normalized direction has squared length 1; a zero vector falls short, and the light then
  // shines straight down.
  if (dir.sqrLength() < 0.5f) dir = {0, -1, 0};
  Color fog = light->fogColor.a > 0 ? light->fogColor : sky;

  Mat4 viewProj = view->viewProjection(float(w) / float(h));
  Frustum frustum(viewProj);
  Vec3 eyePos = view->position;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  program_.use();
  glUniform3f(program_.uniform("uLightDir"), dir.x, dir.y, dir.z);
  glUniform3f(program_.uniform("uLightColor"), light->lightColor.r, light->lightColor.g, light->lightColor.b);
  // At 0.45, a face turned from the light keeps 0.45 of its colour. One facing it gets 0.45 + 0.55
  // = 1 under white light, or 0.45 + 0.55 * 0.35 = 0.64 in full shadow.
  glUniform1f(program_.uniform("uAmbient"), light->ambient);
  glUniform1i(program_.uniform("uTexture"), 0);
  glUniform1i(program_.uniform("uMode"), 0);
  glUniform1i(program_.uniform("uInstanced"), 0);
  glUniform3f(program_.uniform("uEye"), eyePos.x, eyePos.y, eyePos.z);
  glUniform3f(program_.uniform("uFogColor"), fog.r, fog.g, fog.b);
  // The shader squares the fraction. With 35 and 140, something 87.5 m away is halfway but only
  // 0.25 fogged.
  glUniform2f(program_.uniform("uFog"), light->fogStart, light->fogEnd);
  glActiveTexture(GL_TEXTURE0);

  // What one renderer needs for sorting, shadow tests and drawing, worked out once a frame.
  struct Item {
    const MeshRenderer* r;
    Mat4 model;
    GpuMesh* mesh;
    size_t triangles;
    GLuint tex;
    bool mirrored;
    float radius;  // of its bounding sphere in the world
    Vec3 centre;   // of that sphere
  };
  std::vector<Item> opaque, blended;
  for (const MeshRenderer* r : scene.findObjectsOfType<MeshRenderer>()) {
    if (!r->shown() || r->color.a <= 0) continue;
    // Applied right to left: size first, then offset, then the object's placement. The offset is
    // therefore not scaled by size.
    Mat4 model = Mat4::worldOf(r->transform()) * Mat4::translation(r->offset) * Mat4::scaling(r->size);
    GpuMesh* mesh;
    size_t tris;
    Vec3 centre;
    float radius;
    if (r->mesh) {
      const Uploaded& u = upload(r->mesh);
      mesh = u.gpu.get(), tris = u.triangles, centre = u.centre, radius = u.radius;
    } else {
      mesh = meshes_[size_t(r->shape)].get(), tris = shapeTriangles_[size_t(r->shape)], centre = {},
      radius = shapeRadius(r->shape);
    }
    const float worldRadius = radius * maxScale(model);
    // What fails this enters neither list, so it takes no part in the shadow pass either.
    if (!frustum.sees(model.transformPoint(centre), worldRadius)) continue;
    // An image brought by the renderer wins over a named texture; 0 means plain colour.
    GLuint tex = r->image ? upload(r->image) : r->texture.empty() ? 0 : textures_.get("textures", r->texture);
    (r->color.a < 1 ? blended : opaque)
        .push_back({r, model, mesh, tris, tex, det3(model) < 0, worldRadius, model.transformPoint(centre)});
  }
  // Draws one item from uniforms; expects program_ in use with uInstanced at 0.
  auto drawOne = [&](const Item& it) {
    const MeshRenderer& r = *it.r;
    Mat4 mvp = viewProj * it.model;
    // Our triangles are wound clockwise on screen as seen from outside (the engine's
    // frame is left-handed); a mirroring scale turns them round.
    glFrontFace(it.mirrored ? GL_CCW : GL_CW);
    glUniformMatrix4fv(program_.uniform("uMvp"), 1, GL_FALSE, mvp.m.data());
    glUniformMatrix4fv(program_.uniform("uModel"), 1, GL_FALSE, it.model.m.data());
    glUniformMatrix4fv(program_.uniform("uNormalMatrix"), 1, GL_FALSE, it.model.normalMatrix().m.data());
    glUniform4f(program_.uniform("uColor"), r.color.r, r.color.g, r.color.b, r.color.a);
    glUniform1i(program_.uniform("uTextured"), it.tex ? 1 : 0);
    if (it.tex) glBindTexture(GL_TEXTURE_2D, it.tex);
    if (r.depthBias > 0) {
      glEnable(GL_POLYGON_OFFSET_FILL);
      // Negative offsets pull the surface toward the eye, so a higher layer wins over a coplanar
      // lower one. A bias of 2 gives (-2, -8).
      glPolygonOffset(-1.0f * float(r.depthBias), -4.0f * float(r.depthBias));
    }
    it.mesh->draw();
    if (r.depthBias > 0) glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats.drawn;
    ++stats.drawCalls;
    stats.triangles += it.triangles;
  };
  // Opaque things that share a mesh, a texture, a depth layer and a winding go out
  // in one instanced draw (each copy with its own placement and colour); every
  // copy's placement is uploaded once for both the shadow and the colour pass.
  auto key = [](const Item& i) { return std::tuple(i.mesh, i.tex, i.r->depthBias, i.mirrored); };
  // Equal keys become neighbours. After this the order must not change: runs and the instance
  // buffer both refer to items by their index here.
  std::sort(opaque.begin(), opaque.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
  std::vector<std::pair<size_t, size_t>> runs;
  std::vector<float> data;
  data.reserve(opaque.size() * 20);
  for (size_t first = 0; first < opaque.size();) {
    size_t end = first + 1;
    while (end < opaque.size() && key(opaque[end]) == key(opaque[first])) ++end;
    // Half-open ranges: items with keys A, A, B give (0, 2) and (2, 3).
    runs.emplace_back(first, end);
    first = end;
  }
  for (const Item& it : opaque) {
    // 16 matrix floats and 4 colour floats, the 20 per copy that drawInstanced steps over.
    data.insert(data.end(), it.model.m.begin(), it.model.m.end());
    data.insert(data.end(), {it.r->color.r, it.r->color.g, it.r->color.b, it.r->color.a});
  }
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);

  // The light's depth map, from a box around the ground ahead of the camera.
  const bool shadowed = light->shadows && shadowFbo_;
  if (shadowed) {
    Vec3 ahead = view->rotation * Vec3::forward();
    Vec3 centre = eyePos + ahead * (kShadowHalf * 0.8f);
    // Keeps the box's centre at least 1 below the eye, so looking up doesn't lift it off the
    // ground.
    centre.y = std::min(centre.y, eyePos.y - 1.0f);
    // A nearly vertical light is almost parallel to the up vector, which would leave the rotation
    // undefined, so forward stands in.
    Quat lightRot = Quat::lookRotation(dir, std::fabs(dir.y) > 0.99f ? Vec3::forward() : Vec3::up());
    // The light's viewpoint sits 80 back from the centre, about the middle of the 1 to 160 depth
    // range, so casters on both sides of the centre are caught.
    Mat4 lightVp = orthographic(kShadowHalf, 1, 160) * Mat4::view(centre - dir * 80, lightRot);
    // Saved because the colour pass must go on in the caller's frame buffer and viewport.
    GLint previous = 0, viewport[4];
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);  // thin parts (planes, cards) cast from both sides
    depthProgram_.use();
    glUniformMatrix4fv(depthProgram_.uniform("uLightViewProj"), 1, GL_FALSE, lightVp.m.data());
    glUniform1i(depthProgram_.uniform("uInstanced"), 1);
    // Small parts (eyes, buttons, bottle caps) cast no shadow worth a draw, floors
    // drawn in depth layers lie flat on the ground, and what stands outside the
    // light's box casts into nothing drawn.
    const Mat4 lightView = Mat4::view(centre - dir * 80, lightRot);
    // Tests the bounding sphere against the box's sides in light space; depth is not tested.
    auto casts = [&](const Item& it) {
      if (it.radius < kSmallCaster || it.r->depthBias > 0) return false;
      Vec3 p = lightView.transformPoint(it.centre);
      return std::fabs(p.x) < kShadowHalf + it.radius && std::fabs(p.y) < kShadowHalf + it.radius;
    };
    // A run is drawn whole as soon as one of its copies casts, which keeps it a single call. The
    // others in it then reach the depth map as well.
    for (auto [first, end] : runs) {
      bool any = false;
      for (size_t i = first; i < end && !any; ++i) any = casts(opaque[i]);
      if (!any) continue;
      opaque[first].mesh->drawInstanced(instances_, first, GLsizei(end - first));
      ++stats.drawCalls;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glEnable(GL_CULL_FACE);
    // Uniforms go to the program in use, so the switch back must come before they are set.
    program_.use();
    glUniformMatrix4fv(program_.uniform("uLightViewProj"), 1, GL_FALSE, lightVp.m.data());
    // The shadow map takes unit 1 because unit 0 holds the mesh textures. Unit 0 is made active
    // again below, or later texture binds would replace the shadow map.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glUniform1i(program_.uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE0);
  }
  glUniform1i(program_.uniform("uShadowed"), shadowed ? 1 : 0);
  glDisable(GL_BLEND);
  glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m.data());
  for (auto [first, end] : runs) {
    const Item& head = opaque[first];
    // A lone item goes through drawOne, which also counts it in the stats.
    if (end - first == 1) {
      drawOne(head);
      continue;
    }
    for (size_t i = first; i < end; ++i) {
      stats.triangles += opaque[i].triangles;
      ++stats.drawn;
    }
    // The first item speaks for the whole run: winding, texture and depth bias are all part of the
    // sort key.
    glFrontFace(head.mirrored ? GL_CCW : GL_CW);
    glUniform1i(program_.uniform("uTextured"), head.tex ? 1 : 0);
    if (head.tex) glBindTexture(GL_TEXTURE_2D, head.tex);
    if (head.r->depthBias > 0) {
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(-1.0f * float(head.r->depthBias), -4.0f * float(head.r->depthBias));
    }
    glUniform1i(program_.uniform("uInstanced"), 1);
    head.mesh->drawInstanced(instances_, first, GLsizei(end - first));
    // Reset at once, as drawOne and the later passes place things by uniforms.
    glUniform1i(program_.uniform("uInstanced"), 0);
    if (head.r->depthBias > 0) glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats.drawCalls;
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended things are still hidden by nearer opaque ones but write no depth, so they don't cut
  // holes in each other.
  glDepthMask(GL_FALSE);
  if (light->shadows) drawShadows(scene, viewProj, stats);
  for (const Item& it : blended) drawOne(it);
  Quat rot = view->rotation;
  drawParticles(scene, viewProj, rot * Vec3::right(), rot * Vec3::up(), stats);
  drawLines(scene, viewProj, eyePos, stats);
  // Must be on again before the next frame, since glClear leaves the depth buffer alone while the
  // mask is off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  return stats;
}

// Lays a dark disc under each BlobShadow. It relies on draw having set up blending and switched
// depth writes off.
void MeshPass::drawShadows(const Scene& scene, const Mat4& viewProj, MeshPassStats& stats) {
  glUniform1i(program_.uniform("uMode"), 1);
  glUniform1i(program_.uniform("uTextured"), 0);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the discs toward the eye so they don't flicker against the ground they lie on.
  glPolygonOffset(-2, -8);
  for (const BlobShadow* s : scene.findObjectsOfType<BlobShadow>()) {
    if (!s->isActiveAndEnabled() || s->radius <= 0) continue;
    Vec3 p = s->transform().position();
    // Takes only the object's position, so the disc stays level and keeps its size however the
    // object turns or scales.
    Mat4 model = Mat4::translation({p.x, p.y + s->height, p.z}) * Mat4::scaling(Vec3::one() * s->radius);
    Mat4 mvp = viewProj * model;
    glUniformMatrix4fv(program_.uniform("uMvp"), 1, GL_FALSE, mvp.m.data());
    glUniformMatrix4fv(program_.uniform("uModel"), 1, GL_FALSE, model.m.data());
    glUniformMatrix4fv(program_.uniform("uNormalMatrix"), 1, GL_FALSE, Mat4::identity().m.data());
    // The shader fades this alpha by 1.6 * (1 - r)^2: halfway to the rim it is 0.4 of the
    // darkness, at the rim 0.
    glUniform4f(program_.uniform("uColor"), 0.05f, 0.05f, 0.1f, s->darkness);
    disc_->draw();
    ++stats.drawCalls;
    stats.triangles += 2;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glUniform1i(program_.uniform("uMode"), 0);
}

// Gathers the particles of all active emitters into one mesh, so they cost a single draw call. The
// quads are built in world space from the camera's right and up vectors and so face the viewer.
void MeshPass::drawParticles(const Scene& scene, const Mat4& viewProj, Vec3 right, Vec3 up,
                             MeshPassStats& stats) {
  MeshData batch;
  for (const ParticleEmitter* e : scene.findObjectsOfType<ParticleEmitter>()) {
    if (!e->isActiveAndEnabled()) continue;
    for (const Particle& p : e->particles()) {
      float s = e->sizeOf(p) * 0.5f;
      Color c = e->colorOf(p);
      auto base = uint32_t(batch.vertices.size());
      Vec3 corners[4] = {p.position - right * s - up * s, p.position + right * s - up * s,
                         p.position + right * s + up * s, p.position - right * s + up * s};
      const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], {0, 1, 0}, uvs[i], c});
      // Two triangles per quad, counted from its first vertex. The second particle has base 4 and
      // adds 4, 5, 6 and 4, 6, 7.
      batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  if (batch.indices.empty()) return;
  particles_->update(batch);
  // The corners run counter-clockwise on screen, the reverse of the meshes, so culling could drop
  // them.
  glDisable(GL_CULL_FACE);
  glUniform1i(program_.uniform("uMode"), 1);
  glUniform1i(program_.uniform("uTextured"), 0);
  // The vertices are already in world space, so no model matrix is applied. uModel is still set
  // because the fog distance is measured from it.
  glUniformMatrix4fv(program_.uniform("uMvp"), 1, GL_FALSE, viewProj.m.data());
  glUniformMatrix4fv(program_.uniform("uModel"), 1, GL_FALSE, Mat4::identity().m.data());
  glUniform4f(program_.uniform("uColor"), 1, 1, 1, 1);
  particles_->draw();
  ++stats.drawCalls;
  stats.triangles += batch.indices.size() / 3;
  glUniform1i(program_.uniform("uMode"), 0);
  glEnable(GL_CULL_FACE);
}

// Each segment a quad turned to face the eye, its corners shared with the next
// segment's so the ribbon has no gaps at the bends.
void MeshPass::drawLines(const Scene& scene, const Mat4& viewProj, Vec3 eye, MeshPassStats& stats) {
  MeshData batch;
  for (const LineRenderer* l : scene.findObjectsOfType<LineRenderer>()) {
    // A line needs two points; this also keeps n - 1 from being zero in the division below.
    if (!l->isActiveAndEnabled() || l->positions.size() < 2) continue;
    const size_t n = l->positions.size();
    const auto base = uint32_t(batch.vertices.size());
    for (size_t i = 0; i < n; ++i) {
      const Vec3 p = l->positions[i];
      // The direction runs from the previous point to the next, which bends the ribbon evenly at a
      // joint. At either end the missing neighbour is the point itself, leaving that one segment.
      const Vec3 along =
          (l->positions[std::min(i + 1, n - 1)] - l->positions[i == 0 ? 0 : i - 1]).normalized();
      Vec3 side = cross(along, (eye - p).normalized());
      // The cross product vanishes when the line points at the eye or the neighbours coincide; up
      // replaces it so normalizing has a length to work with.
      if (side.sqrLength() < 1e-8f) side = Vec3::up();
      side = side.normalized();
      // Goes from 0 at the first point to 1 at the last. With 5 points, index 1 has t = 0.25;
      // widths 0.2 to 0.1 then give 0.175, half of it on each side.
      const float t = float(i) / float(n - 1);
      const float half = 0.5f * (l->startWidth + (l->endWidth - l->startWidth) * t);
      const Color& a0 = l->startColor;
      const Color& a1 = l->endColor;
      const Color c{a0.r + (a1.r - a0.r) * t, a0.g + (a1.g - a0.g) * t, a0.b + (a1.b - a0.b) * t,
                    a0.a + (a1.a - a0.a) * t};
      // At the centre the shader's fall-off factor is 1.6, so a line alpha of 0.5 is drawn as 0.8.
      batch.vertices.push_back(
          {p - side * half, {0, 1, 0}, {0.5f, 0.5f}, c});  // uv at the centre: no soft edge
      batch.vertices.push_back({p + side * half, {0, 1, 0}, {0.5f, 0.5f}, c});
    }
    // n points make n - 1 quads, each reusing the vertex pair of the point before. The second
    // segment of the first line has a = 2 and adds 2, 3, 5 and 2, 5, 4.
    for (uint32_t i = 0; i + 1 < uint32_t(n); ++i) {
      const uint32_t a = base + 2 * i;
      batch.indices.insert(batch.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  if (batch.indices.empty()) return;
  lines_->update(batch);
  // Which way a ribbon winds depends on its direction and the eye, so both sides are drawn.
  glDisable(GL_CULL_FACE);
  glUniform1i(program_.uniform("uMode"), 1);
  glUniform1i(program_.uniform("uTextured"), 0);
  glUniformMatrix4fv(program_.uniform("uMvp"), 1, GL_FALSE, viewProj.m.data());
  glUniformMatrix4fv(program_.uniform("uModel"), 1, GL_FALSE, Mat4::identity().m.data());
  glUniform4f(program_.uniform("uColor"), 1, 1, 1, 1);
  lines_->draw();
  ++stats.drawCalls;
  stats.triangles += batch.indices.size() / 3;
  glUniform1i(program_.uniform("uMode"), 0);
  glEnable(GL_CULL_FACE);
}

}  // namespace eng
