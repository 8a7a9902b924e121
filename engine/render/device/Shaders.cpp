/*
 * Holds the GLSL text of the lit, depth and blob programs and turns such text into linked
 * programs. The lit vertex stage splits light into the sky's share and the sun's; the fragment
 * stage dims only the sun's share by the shadow map, whose depths the depth pair draws.
 * LinkProgram passes both stages through Compile, which puts the version line and the caller's
 * defines in front. The setters find uniforms by name and write to the program in use, so the
 * order is link, glUseProgram, then set.
 */
#include "engine/render/device/Shaders.h"

#include <string>

#include "engine/render/device/GL.h"

namespace engine {

// Lighting and fog are worked out per vertex, so that a software rasteriser
// draws it fast too: a pixel costs one filtered shadow lookup (a 2x2
// comparison the texture unit blends) in the shadowed variant, and nothing
// in the other. On flat faces the sun and the sky are the same at every
// point; the view-dependent sheen and rim light are only given to round
// shapes, whose vertices lie close together. Every shape comes as an
// instance: its matrices, colour and kind are vertex attributes.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;  // rgb, and the kind: 0 flat, 1 round, 2 unlit
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;  // world to shadow map texture space
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
out vec3 vBase;      // lit by the sky alone, fogged
out vec3 vSun;       // what the sun adds where it is not shadowed
#ifdef SHADOWS
out vec3 vShadow;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    float fog = clamp((length(uEye - world.xyz) - 40.0) / 120.0, 0.0, 0.6);
    vec3 color = aColor.rgb;
    float facing = 1.0;
    if (aColor.a > 1.5) {
        vBase = mix(color, uFogColor, fog);
        vSun = vec3(0.0);
    } else {
        vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
        vec3 toLight = -uLightDirection;
        vec3 view = normalize(uEye - world.xyz);
        facing = dot(n, toLight);
        float diffuse = max(facing, 0.0);
        // Warm sky above, a darker bounce from the floor below.
        vec3 ambient = uAmbient * mix(vec3(0.76, 0.70, 0.68), vec3(1.06, 1.01, 0.96), n.y * 0.5 + 0.5);
        vec3 base = color * ambient;
        vec3 sun = color * uLightColor * diffuse * 0.6;
        if (aColor.a > 0.5) {
            sun += uLightColor * pow(max(dot(n, normalize(toLight + view)), 0.0), 32.0) * 0.18;
            // A warm rim where the surface turns away: characters stand out from the floor.
            base += vec3(1.0, 0.93, 0.82) * pow(1.0 - max(dot(n, view), 0.0), 2.5) * 0.28;
        }
        vBase = mix(base, uFogColor, fog);
        vSun = facing > 0.0 ? sun * (1.0 - fog) : vec3(0.0);
    }
#ifdef SHADOWS
    vec4 p = uShadowMatrix * world;
    float bias = max(0.0025 * (1.0 - facing), 0.0008);
    vShadow = vec3(p.xy, min(p.z - bias, 1.0));
#endif
}
)";

// Shadow takes away only the sun's part: with two of the four lookups fully lit and two dark, lit
// is 2 and the pixel gets vBase plus half of vSun, so a shadowed floor keeps its sky light and
// fog. The sampler2DShadow lookup compares vShadow.z with the stored depth, which needs the map's
// texture to have depth comparison switched on. SHADOWS has to be set for both stages or neither,
// as vShadow passes between them.
const char* const kLitFragment = R"(
in vec3 vBase;
in vec3 vSun;
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;  // one texel of the map, in texture space
#endif
out vec4 fragColor;
void main() {
#ifdef SHADOWS
    // Four filtered lookups a texel apart, each a blended 2x2 comparison:
    // a smooth edge three texels wide instead of the texels' steps.
    vec2 d = uShadowTexel;
    float lit = texture(uShadowMap, vec3(vShadow.xy + vec2(-d.x, -d.y), vShadow.z)) +
                texture(uShadowMap, vec3(vShadow.xy + vec2(d.x, -d.y), vShadow.z)) +
                texture(uShadowMap, vec3(vShadow.xy + vec2(-d.x, d.y), vShadow.z)) +
                texture(uShadowMap, vec3(vShadow.xy + vec2(d.x, d.y), vShadow.z));
    fragColor = vec4(vBase + vSun * (lit * 0.25), 1.0);
#else
    fragColor = vec4(vBase + vSun, 1.0);
#endif
}
)";

// Takes the position and model matrix at the same attribute locations as the lit shader, leaving
// out normals and colour, so one vertex layout can feed both. The matrix here and uShadowMatrix
// must describe the same light view, or shadows land away from their casters.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0); }
)";

// The depth buffer is filled without any fragment output, so there is no colour to work out.
const char* const kDepthFragment = R"(
void main() {}
)";

// Blob shadows: one quad on the floor per instance, its corner picked by the
// vertex's number (a strip of four), darkest in the middle and fading to
// nothing at the rim, blended over the floor without writing depth.
const char* const kBlobVertex = R"(
layout(location = 0) in vec4 aPlace;  // centre x and z, the blob's x axis on the floor (unit)
layout(location = 1) in vec4 aShape;  // half width, half depth, opacity
uniform mat4 uViewProjection;
uniform float uFloorHeight;
out vec2 vCorner;
out float vOpacity;
void main() {
    vec2 corner = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, (gl_VertexID & 2) == 0 ? -1.0 : 1.0);
    vec2 xAxis = aPlace.zw;
    vec2 zAxis = vec2(-xAxis.y, xAxis.x);
    vec2 at = aPlace.xy + xAxis * (corner.x * aShape.x) + zAxis * (corner.y * aShape.y);
    gl_Position = uViewProjection * vec4(at.x, uFloorHeight, at.y, 1.0);
    vCorner = corner;
    vOpacity = aShape.z;
}
)";

// vCorner runs from -1 to 1 on both axes, so r is 1 at the middle of each side and about 1.41 in
// the corners, which are discarded; unequal half sizes turn the circle into an ellipse. Opacity is
// full up to r = 0.45 and halved at 0.725, midway to the rim. The colour is not multiplied by a,
// so blending has to weight it by the source alpha.
const char* const kBlobFragment = R"(
in vec2 vCorner;
in float vOpacity;
uniform vec3 uShadowColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vOpacity * (1.0 - smoothstep(0.45, 1.0, r));
    if (a <= 0.003) discard;
    fragColor = vec4(uShadowColor, a);
}
)";

namespace {

// The three parts are joined with nothing between them. The version line must come first in GLSL,
// so the sources carry none, and the defines follow it. Each source starts with a line break,
// which ends a define that lacks its own. `defines` may be empty but not null. Returns 0 with the
// driver's log in `error`, cut to 1023 characters.
unsigned Compile(GLenum kind, const char* source, const char* defines, std::string& error) {
    const unsigned shader = glCreateShader(kind);
    const char* parts[] = {"#version 330 core\n", defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = std::string("shader did not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Gives both stages the same defines, so that their `in` and `out` variables agree. `error` is
// written only on failure, and the program returned belongs to the caller.
unsigned LinkProgram(const char* vertex, const char* fragment, const char* defines, std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, defines, error);
    if (!vs) return 0;
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment, defines, error);
    if (!fs) return 0;
    const unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached is only marked here; the driver frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        error = std::string("shader did not link: ") + log;
        return 0;
    }
    return program;
}

// Writes to the program in use, so `program` must be that one. A name the linker dropped, such as
// uShadowMatrix in the variant without shadows, gives location -1, which OpenGL ignores silently.
// GL_FALSE means the 16 numbers are read column by column.
void SetMatrix(unsigned program, const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, m.Data());
}
void SetVector(unsigned program, const char* name, Vector3 v) {
    glUniform3f(glGetUniformLocation(program, name), v.x, v.y, v.z);
}
// Alpha is left out, and the scaled channels are not clamped: 0.8 at scale 1.5 arrives as 1.2, so
// a light can be brighter than white.
void SetColor(unsigned program, const char* name, Color c, float scale) {
    glUniform3f(glGetUniformLocation(program, name), c.r * scale, c.g * scale, c.b * scale);
}

}  // namespace engine
