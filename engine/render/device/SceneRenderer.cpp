#include "engine/render/device/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PoseFromAnimator.h"
#include "engine/render/device/GL.h"
#include "engine/render/device/PrimitiveMeshes.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Lighting is worked out per vertex and only the shadow and the fog per
// pixel, so that a software rasteriser draws it fast too. On flat faces the
// sun and the sky are the same at every point; the view-dependent sheen and
// rim light are only given to round shapes, whose vertices lie close together.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uUnlit;
uniform int uRound;
out vec3 vBase;      // lit by the sky alone
out vec3 vSun;       // what the sun adds where it is not shadowed
out vec3 vWorld;
out vec4 vLightSpace;
out float vFacing;   // how squarely the surface faces the sun
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vLightSpace = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
    vWorld = world.xyz;
    if (uUnlit == 1) {
        vBase = uColor;
        vSun = vec3(0.0);
        vFacing = 1.0;
        return;
    }
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 toLight = -uLightDirection;
    vec3 view = normalize(uEye - world.xyz);
    float diffuse = max(dot(n, toLight), 0.0);
    // Warm sky above, a darker bounce from the floor below.
    vec3 ambient = uAmbient * mix(vec3(0.78, 0.72, 0.70), vec3(1.05, 1.0, 0.95), n.y * 0.5 + 0.5);
    float specular = 0.0, rim = 0.0;
    if (uRound == 1) {
        specular = pow(max(dot(n, normalize(toLight + view)), 0.0), 32.0) * 0.18;
        rim = pow(1.0 - max(dot(n, view), 0.0), 3.0) * 0.12;
    }
    vBase = uColor * ambient + rim;
    vSun = uColor * uLightColor * diffuse * 0.6 + uLightColor * specular;
    vFacing = dot(n, toLight);
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vBase;
in vec3 vSun;
in vec3 vWorld;
in vec4 vLightSpace;
in float vFacing;
uniform vec3 uFogColor;
uniform vec3 uEye;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float Lit() {
    if (uShadows == 0) return 1.0;
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = max(0.0025 * (1.0 - vFacing), 0.0008);
    // Two filtered lookups (each a 2x2 compare) soften the edge.
    vec2 texel = 0.5 / vec2(textureSize(uShadowMap, 0));
    float sum = texture(uShadowMap, vec3(p.xy - texel, p.z - bias));
    sum += texture(uShadowMap, vec3(p.xy + texel, p.z - bias));
    return sum * 0.5;
}

void main() {
    vec3 color = vBase + vSun * (vFacing > 0.0 ? Lit() : 0.0);
    float fog = clamp((length(uEye - vWorld) - 40.0) / 120.0, 0.0, 0.6);
    fragColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

unsigned Compile(GLenum kind, const char* source, std::string& error) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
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

unsigned Link(const char* vertex, const char* fragment, std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) return 0;
    const unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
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

void SetMatrix(unsigned program, const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, m.Data());
}
void SetVector(unsigned program, const char* name, Vector3 v) { glUniform3f(glGetUniformLocation(program, name), v.x, v.y, v.z); }
void SetColor(unsigned program, const char* name, Color c, float scale = 1) {
    glUniform3f(glGetUniformLocation(program, name), c.r * scale, c.g * scale, c.b * scale);
}

// Round shapes come in three levels of detail, by their size on the screen.
constexpr int kSlices[] = {32, 16, 10};
constexpr int kCapStacks[] = {8, 4, 3};
constexpr float kLevelPixels[] = {90, 30};  // at least this many pixels across for levels 0 and 1

// A point of the floor the camera looks at: shadows are sharpest around it.
Vector3 FocusPoint(Vector3 eye, Vector3 forward) {
    if (forward.y < -0.05f) return eye + forward * (-eye.y / forward.y);
    return eye + forward * 20.0f;
}

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
float Unit(std::uint32_t x) { return static_cast<float>(Hash(x) & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

}  // namespace

SceneRenderer::~SceneRenderer() {
    auto drop = [](Mesh& mesh) {
        if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
        if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
        if (mesh.ebo) glDeleteBuffers(1, &mesh.ebo);
    };
    for (auto& level : _meshes) {
        for (Mesh& mesh : level) drop(mesh);
    }
    for (auto& [key, mesh] : _capsules) drop(mesh);
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowDepth) glDeleteTextures(1, &_shadowDepth);
    if (_msaaFbo) glDeleteFramebuffers(1, &_msaaFbo);
    if (_msaaColor) glDeleteRenderbuffers(1, &_msaaColor);
    if (_msaaDepth) glDeleteRenderbuffers(1, &_msaaDepth);
    if (_litProgram) glDeleteProgram(_litProgram);
    if (_depthProgram) glDeleteProgram(_depthProgram);
}

SceneRenderer::Mesh SceneRenderer::Upload(const MeshData& data) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    mesh.count = static_cast<int>(data.indices.size());
    return mesh;
}

bool SceneRenderer::Init(std::string& error) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    _software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                name.find("SwiftShader") != std::string::npos;
    Log::Info("OpenGL renderer: " + name);
    _litProgram = Link(kLitVertex, kLitFragment, error);
    if (!_litProgram) return false;
    _depthProgram = Link(kDepthVertex, kDepthFragment, error);
    if (!_depthProgram) return false;

    for (int level = 0; level < kDetailLevels; ++level) {
        const int slices = kSlices[level];
        auto& meshes = _meshes[level];
        // Boxes and planes have no detail to lose: one mesh serves every level.
        if (level == 0) {
            meshes[static_cast<int>(PrimitiveType::Box)] = Upload(BoxMesh());
            meshes[static_cast<int>(PrimitiveType::Plane)] = Upload(PlaneMesh());
        }
        meshes[static_cast<int>(PrimitiveType::Cylinder)] = Upload(CylinderMesh(slices));
        meshes[static_cast<int>(PrimitiveType::Sphere)] = Upload(SphereMesh(slices, slices / 2));
        meshes[static_cast<int>(PrimitiveType::Capsule)] = Upload(CapsuleMesh(2, slices, kCapStacks[level]));
    }

    // A software rasteriser clears and fills every texel of the shadow map each frame.
    if (_software) _shadowSize = 1024;
    glGenTextures(1, &_shadowDepth);
    glBindTexture(GL_TEXTURE_2D, _shadowDepth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowDepth, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the shadow map framebuffer is not complete";
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

const SceneRenderer::Mesh& SceneRenderer::CapsuleFor(float heightOverWidth, int level) {
    const int ratio = std::clamp(static_cast<int>(std::lround(heightOverWidth * 20)), 20, 400);
    const int key = ratio * kDetailLevels + level;
    auto it = _capsules.find(key);
    if (it == _capsules.end()) {
        it = _capsules.emplace(key, Upload(CapsuleMesh(static_cast<float>(ratio) / 20.0f, kSlices[level], kCapStacks[level]))).first;
    }
    return it->second;
}

int SceneRenderer::DetailLevel(Vector3 position, float extent) const {
    if (_pixelsPerMetre <= 0) return 0;
    const float distance = std::max((position - _eye).Magnitude(), 0.1f);
    const float pixels = extent * _pixelsPerMetre / distance;
    for (int level = 0; level < kDetailLevels - 1; ++level) {
        if (pixels >= kLevelPixels[level]) return level;
    }
    return kDetailLevels - 1;
}

void SceneRenderer::AddDraw(const Mesh* mesh, const Matrix4x4& model, Color color, bool castShadows, bool unlit, bool round) {
    // Normals go through the inverse transpose of the model's 3x3 part: the
    // cofactor matrix, whose scale does not matter as the shader normalises.
    auto m = [&model](int r, int c) { return model.At(r, c); };
    std::array<float, 9> normal{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            normal[static_cast<size_t>(c * 3 + r)] = m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1);
        }
    }
    _draws.push_back({mesh, model, normal, color, castShadows, unlit, round});
}

// A posed object and everything under it are drawn through PoseInWorld: the
// pose acts in the object's local space.
void SceneRenderer::CollectPoses(const World& world) {
    _poseSources.clear();
    _poses.clear();
    for (size_t s = 0; s < world.SceneCount(); ++s) {
        const Scene* scene = world.SceneAt(s);
        for (size_t r = 0; r < scene->RootCount(); ++r) scene->Root(r)->GetComponentsInChildren(_poseSources);
    }
    for (const PoseFromAnimator* source : _poseSources) {
        if (!source->Enabled()) continue;
        source->ForEachPose([this](const SceneObject& object, const LocalPose& pose) {
            if (pose.IsIdentity()) return;
            if (const auto matrix = PoseInWorld(object, pose)) _poses.emplace_back(&object, *matrix);
        });
    }
    std::sort(_poses.begin(), _poses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void SceneRenderer::Collect(const SceneObject& object, const Matrix4x4* posed) {
    if (!object.ActiveInHierarchy()) return;
    Matrix4x4 combined;
    if (!_poses.empty()) {
        auto it = std::lower_bound(_poses.begin(), _poses.end(), &object,
                                   [](const auto& entry, const SceneObject* o) { return entry.first < o; });
        for (; it != _poses.end() && it->first == &object; ++it) {
            combined = (posed ? *posed : Matrix4x4::Identity()) * it->second;
            posed = &combined;
        }
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        if (!component->Enabled() || component->IsDestroying()) continue;
        if (!_light) {
            if (const auto* light = dynamic_cast<const Light*>(component)) _light = light;
        }
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component);
        if (!renderer) continue;
        Matrix4x4 world = Matrix4x4::TRS(object.Position(), object.Rotation(), object.LossyScale()) *
                          Matrix4x4::Translate(renderer->offset);
        if (posed) world = *posed * world;
        const PrimitiveType primitive = renderer->primitive;
        const bool round = primitive != PrimitiveType::Box && primitive != PrimitiveType::Plane;
        Vector3 size = renderer->size;
        int level = 0;
        if (round) {
            // Small or far shapes get fewer vertices: a software rasteriser pays for every one of them twice
            // (shadow and picture), and they are never seen.
            const Vector3 scale = object.LossyScale();
            const float extent = std::max({std::abs(size.x * scale.x), std::abs(size.y * scale.y), std::abs(size.z * scale.z)});
            level = DetailLevel(object.Position(), extent);
        }
        const Mesh* mesh = &_meshes[round ? level : 0][static_cast<int>(primitive)];
        if (primitive == PrimitiveType::Capsule) {
            // The caps stay round: the mesh has the shape's proportions, scaled evenly.
            const float width = std::max(size.x, 1e-3f);
            mesh = &CapsuleFor(size.y / width, level);
            size = {size.x, size.x, size.z};
        }
        AddDraw(mesh, world * Matrix4x4::Scale(size), renderer->color, renderer->castShadows, false, round);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), posed);
}

void SceneRenderer::CollectParticles(const World& world) {
    _effects.clear();
    for (size_t s = 0; s < world.SceneCount(); ++s) {
        const Scene* scene = world.SceneAt(s);
        for (size_t r = 0; r < scene->RootCount(); ++r) scene->Root(r)->GetComponentsInChildren(_effects);
    }
    const Mesh* cube = &_meshes[0][static_cast<int>(PrimitiveType::Box)];
    for (const ParticleEffect* effect : _effects) {
        if (!effect->Enabled() || !effect->IsPlaying() || !effect->GetSceneObject().ActiveInHierarchy()) continue;
        const float life = effect->duration > 0 ? effect->duration : 1.0f;
        const float t = effect->loop ? std::fmod(effect->Elapsed(), life) : std::min(effect->Elapsed(), life);
        const float age = t / life;
        const Vector3 origin = effect->GetSceneObject().Position();
        const auto seed = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(effect));
        for (int i = 0; i < effect->burst; ++i) {
            const auto k = seed + static_cast<std::uint32_t>(i) * 3u;
            // A fountain: out and up, falling back under gravity.
            const float angle = Unit(k) * 6.2831853f;
            const float spread = 0.8f + Unit(k + 1) * 1.6f;
            const float lift = 3.0f + Unit(k + 2) * 2.5f;
            const Vector3 p = origin + Vector3{std::cos(angle) * spread * t, lift * t - 4.9f * t * t, std::sin(angle) * spread * t};
            const float size = 0.16f * (1.0f - age) + 0.02f;
            AddDraw(cube, Matrix4x4::TRS(p, Quaternion::Euler(angle * 57.3f, angle * 30.0f, 0), {size, size, size}),
                    effect->color, false, true, false);
        }
    }
}

void SceneRenderer::EnsureTargets(int width, int height) {
    if (width == _targetWidth && height == _targetHeight) return;
    _targetWidth = width;
    _targetHeight = height;
    if (!_msaaFbo) {
        glGenFramebuffers(1, &_msaaFbo);
        glGenRenderbuffers(1, &_msaaColor);
        glGenRenderbuffers(1, &_msaaDepth);
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _samples = std::min(_wantedSamples, static_cast<int>(maxSamples));
    if (_samples < 2) _samples = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, _msaaColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _msaaDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaaColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msaaDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) _samples = 0;  // draw straight to the window
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawAll(unsigned program, bool shadowPass) {
    const GLint model = glGetUniformLocation(program, "uModel");
    const GLint normalMatrix = glGetUniformLocation(program, "uNormalMatrix");
    const GLint color = glGetUniformLocation(program, "uColor");
    const GLint unlit = glGetUniformLocation(program, "uUnlit");
    const GLint round = glGetUniformLocation(program, "uRound");
    const Mesh* bound = nullptr;
    for (const Draw& draw : _draws) {
        if (shadowPass && !draw.castShadows) continue;
        if (draw.mesh != bound) {
            glBindVertexArray(draw.mesh->vao);
            bound = draw.mesh;
        }
        glUniformMatrix4fv(model, 1, GL_FALSE, draw.model.Data());
        if (!shadowPass) {
            glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, draw.normal.data());
            glUniform3f(color, draw.color.r, draw.color.g, draw.color.b);
            glUniform1i(unlit, draw.unlit ? 1 : 0);
            glUniform1i(round, draw.round ? 1 : 0);
        }
        glDrawElements(GL_TRIANGLES, draw.mesh->count, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

void SceneRenderer::Render(const World& world, const Camera* camera, int width, int height) {
    _draws.clear();
    _light = nullptr;
    _pixelsPerMetre = 0;
    if (camera) {
        _eye = camera->ViewPosition();
        _pixelsPerMetre = static_cast<float>(height) * 0.5f / std::tan(camera->fieldOfView * 3.14159265f / 360.0f);
    }
    CollectPoses(world);
    for (size_t s = 0; s < world.SceneCount(); ++s) {
        const Scene* scene = world.SceneAt(s);
        for (size_t r = 0; r < scene->RootCount(); ++r) Collect(*scene->Root(r), nullptr);
    }
    CollectParticles(world);

    const Color background = camera ? camera->backgroundColor : Color{0.96f, 0.88f, 0.76f, 1};
    EnsureTargets(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _msaaFbo : 0);
    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) DrawScene(*camera, width, height, background);
    if (_samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawScene(const Camera& cameraRef, int width, int height, Color background) {
    const Camera* camera = &cameraRef;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    const Vector3 eye = camera->ViewPosition();
    const Quaternion view = camera->ViewRotation();
    const Matrix4x4 viewProjection = camera->ProjectionMatrix() * Matrix4x4::View(eye, view);

    // The sun's view of the area around what the camera looks at.
    const Quaternion sunRotation = _light ? _light->GetSceneObject().Rotation() : Quaternion::Euler(55, -35, 0);
    const Vector3 sunDirection = sunRotation * Vector3::Forward();
    const bool shadows = _light && _light->shadows;
    Matrix4x4 lightViewProjection;
    if (shadows) {
        constexpr float kReach = 32;
        const Vector3 focus = FocusPoint(eye, view * Vector3::Forward());
        lightViewProjection = Matrix4x4::Orthographic(-kReach, kReach, -kReach, kReach, 1, 200) *
                              Matrix4x4::View(focus - sunDirection * 100.0f, sunRotation);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
        glViewport(0, 0, _shadowSize, _shadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        glUseProgram(_depthProgram);
        SetMatrix(_depthProgram, "uLightViewProjection", lightViewProjection);
        DrawAll(_depthProgram, true);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _msaaFbo : 0);
        glViewport(0, 0, width, height);
    }

    glUseProgram(_litProgram);
    SetMatrix(_litProgram, "uViewProjection", viewProjection);
    SetMatrix(_litProgram, "uLightViewProjection", lightViewProjection);
    SetVector(_litProgram, "uLightDirection", sunDirection);
    SetColor(_litProgram, "uLightColor", _light ? _light->color : Color{1, 0.95f, 0.85f, 1}, _light ? _light->intensity : 1.0f);
    SetColor(_litProgram, "uAmbient", _light ? _light->ambient : Color{0.6f, 0.56f, 0.52f, 1});
    SetColor(_litProgram, "uFogColor", background);
    SetVector(_litProgram, "uEye", eye);
    glUniform1i(glGetUniformLocation(_litProgram, "uShadows"), shadows ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowDepth);
    glUniform1i(glGetUniformLocation(_litProgram, "uShadowMap"), 0);
    DrawAll(_litProgram, false);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(0);
}

}  // namespace engine
