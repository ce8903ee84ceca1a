#include "engine/render/gl/MeshPass.h"

#include <vector>

#include "engine/core/Camera.h"
#include "engine/kits/CameraRig.h"
#include "engine/kits/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/render/Mat4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/gl/TextureCache.h"

namespace eng {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uTextured;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = uColor;
  if (uTextured == 1) base *= texture(uTexture, vUv);
  float diffuse = max(dot(normalize(vNormal), -uLightDir), 0.0);
  vec3 light = vec3(uAmbient) + (1.0 - uAmbient) * diffuse * uLightColor;
  fragColor = vec4(base.rgb * light, base.a);
}
)";

const SceneLighting* lightingOf(const Scene& scene) {
  for (SceneLighting* l : scene.findObjectsOfType<SceneLighting>())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

float det3(const Mat4& m) {
  return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
         m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
         m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

}  // namespace

MeshPass::MeshPass(bool es, TextureCache& textures)
    : program_(kVertex, kFragment, es), textures_(textures) {
  for (MeshShape s : kAllMeshShapes) meshes_[size_t(s)] = std::make_unique<GpuMesh>(MeshBuilder::build(s));
}

Color MeshPass::skyColor(const Scene& scene) {
  const SceneLighting* l = lightingOf(scene);
  return l ? l->skyColor : SceneLighting{}.skyColor;
}

MeshPassStats MeshPass::draw(const Scene& scene, int w, int h) {
  MeshPassStats stats;
  Color sky = skyColor(scene);
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The main camera's view; when a cutscene has switched the main camera off, the
  // live virtual camera's own view, so the shot still shows.
  const Camera* cam = Camera::main(scene);
  const Transform* eye = cam ? &cam->transform() : nullptr;
  float fov = cam ? cam->fieldOfView : 60, nearClip = cam ? cam->nearClip : 0.3f,
        farClip = cam ? cam->farClip : 1000;
  if (!cam)
    if (const CameraRig* rig = scene.findSystem<CameraRig>())
      if (const VirtualCamera* live = rig->live()) {
        eye = &live->transform();
        fov = live->fieldOfView;
      }
  if (!eye) return stats;

  SceneLighting defaults;
  const SceneLighting* light = lightingOf(scene);
  if (!light) light = &defaults;
  Vec3 dir = light->lightDirection.normalized();
  if (dir.sqrLength() < 0.5f) dir = {0, -1, 0};

  Mat4 viewProj = Mat4::perspective(fov, float(w) / float(h), nearClip, farClip) *
                  Mat4::view(eye->position(), eye->rotation());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  program_.use();
  glUniform3f(program_.uniform("uLightDir"), dir.x, dir.y, dir.z);
  glUniform3f(program_.uniform("uLightColor"), light->lightColor.r, light->lightColor.g,
              light->lightColor.b);
  glUniform1f(program_.uniform("uAmbient"), light->ambient);
  glUniform1i(program_.uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);

  std::vector<const MeshRenderer*> opaque, blended;
  for (const MeshRenderer* r : scene.findObjectsOfType<MeshRenderer>()) {
    if (!r->shown() || r->color.a <= 0) continue;
    (r->color.a < 1 ? blended : opaque).push_back(r);
  }
  auto drawOne = [&](const MeshRenderer& r) {
    Mat4 model = Mat4::worldOf(r.transform()) * Mat4::translation(r.offset) * Mat4::scaling(r.size);
    Mat4 mvp = viewProj * model;
    // Our triangles are wound clockwise on screen as seen from outside (the engine's
    // frame is left-handed); a mirroring scale turns them round.
    glFrontFace(det3(model) < 0 ? GL_CCW : GL_CW);
    glUniformMatrix4fv(program_.uniform("uMvp"), 1, GL_FALSE, mvp.m.data());
    glUniformMatrix4fv(program_.uniform("uNormalMatrix"), 1, GL_FALSE, model.normalMatrix().m.data());
    glUniform4f(program_.uniform("uColor"), r.color.r, r.color.g, r.color.b, r.color.a);
    GLuint tex = r.texture.empty() ? 0 : textures_.get("textures", r.texture);
    glUniform1i(program_.uniform("uTextured"), tex ? 1 : 0);
    if (tex) glBindTexture(GL_TEXTURE_2D, tex);
    meshes_[size_t(r.shape)]->draw();
    ++stats.drawn;
  };
  glDisable(GL_BLEND);
  for (const MeshRenderer* r : opaque) drawOne(*r);
  if (!blended.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const MeshRenderer* r : blended) drawOne(*r);
    glDepthMask(GL_TRUE);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  return stats;
}

}  // namespace eng
