#pragma once
// The scene's shader programs: their sources, and building and feeding them.
#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

// Lit shapes (with "#define SHADOWS 1" for the shadowed variant) and the
// shadow map's depth pass. Every shape is an instance: its matrices, colour
// and kind are vertex attributes.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Blob shadows on the floor, one quad per instance (the low graphics preset).
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;

// Compiles and links a program for GLSL 3.30 with `defines` before the
// sources. Returns 0 and says why in `error` if the driver refuses it.
unsigned LinkProgram(const char* vertex, const char* fragment, const char* defines, std::string& error);

void SetMatrix(unsigned program, const char* name, const Matrix4x4& m);
void SetVector(unsigned program, const char* name, Vector3 v);
void SetColor(unsigned program, const char* name, Color c, float scale = 1);

}  // namespace engine
