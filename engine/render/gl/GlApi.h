#pragma once
// The one place the renderer includes OpenGL from: the GL 3.3 core / GLES 3.0
// subset it uses, with prototypes (Mesa and the desktop GL libraries export them).

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <SDL2/SDL_opengl.h>
