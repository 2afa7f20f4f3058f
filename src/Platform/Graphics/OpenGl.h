#pragma once

// For the renderer's sources only. Functions are bound by the linker, so there is no loader to run.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
