/*
 * Turns a vertex and a fragment source into one linked GL program, or throws with the GL log. The
 * constructor puts the version header before each source, compiles both, links them and lets the
 * shader objects go, so a finished object owns just the program. Later uniform lookups ask GL once
 * per name and then answer from a map.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace eng {

namespace {

GLuint compile(GLenum type, const std::string& source) {
  GLuint s = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(size_t(len > 0 ? len : 1));
    glGetShaderInfoLog(s, GLsizei(log.size()), nullptr, log.data());
    glDeleteShader(s);
    throw std::runtime_error(std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader: " + log.data());
  }
  return s;
}

}  // namespace

std::string ShaderProgram::header(bool es) {
  return es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

ShaderProgram::ShaderProgram(const std::string& vertex, const std::string& fragment, bool es) {
  GLuint vs = compile(GL_VERTEX_SHADER, header(es) + vertex);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, header(es) + fragment);
  } catch (...) {
    // The destructor doesn't run for a constructor that throws, so GL objects made so far are
    // deleted by hand, here and after a failed link.
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader link: ") + log);
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

GLint ShaderProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint loc = glGetUniformLocation(program_, name);
  // A name GL doesn't find gives -1, which is cached too; glUniform calls ignore that location.
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace eng
