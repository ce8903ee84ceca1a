#pragma once
// A linked GLSL program. Sources are written in the common subset of GLSL 3.30 core
// and GLSL ES 3.00 and carry no #version line: the header for the context in use
// (desktop or ES) is put in front at compile time. Uniform locations are looked up
// once and cached. Needs a current GL context for its whole life.

#include <string>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace eng {

class ShaderProgram {
 public:
  // The #version line and precision preamble for desktop GL 3.3 core or GLES 3.0.
  static std::string header(bool es);

  // Throws std::runtime_error with the compiler's or linker's log on failure.
  ShaderProgram(const std::string& vertex, const std::string& fragment, bool es);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void use() const { glUseProgram(program_); }
  GLint uniform(const char* name);
  GLuint id() const { return program_; }

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace eng
