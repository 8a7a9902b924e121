/*
 * Draws one world each frame by gathering its enabled renderers, poses, particles and blob shadows
 * into a flat list of draws, then drawing them with one instanced call per mesh and pass. Init
 * builds the programs, meshes and shadow map once in a current OpenGL context and must succeed
 * before Render. Render picks the light, eye and pixel scale first, as the collecting steps read
 * them from members, then sorts the draws into batches that share one instance buffer. DrawScene
 * runs over those batches for the shadow map, where the preset asks for it, and again for the
 * picture. The picture goes to a multisampled target that is resolved to the window, or straight
 * to the window where there are no samples.
 */
#include "engine/render/device/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PoseFromAnimator.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/device/GL.h"
#include "engine/render/device/PrimitiveMeshes.h"
#include "engine/render/device/Shaders.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Round shapes come in three levels of detail, by their size on the screen.
constexpr int kSlices[] = {32, 16, 10};
// Rings of a capsule's round caps, indexed by level of detail like the two tables beside it.
// Spheres don't use it: they take half their slices as stacks.
constexpr int kCapStacks[] = {8, 4, 3};
constexpr int kKitSegments[] = {4, 2, 1};  // steps of a rounded edge
constexpr float kLevelPixels[] = {90, 30};  // at least this many pixels across for levels 0 and 1

// Blobs lie just above the floor and the pads on it.
constexpr float kBlobHeight = 0.03f;

}  // namespace

// Needs the OpenGL context that made these names to be current. Zero names are skipped, so it also
// cleans up after an Init that stopped halfway, and passes over the box and plane entries of the
// coarser levels, which Init leaves unfilled.
SceneRenderer::~SceneRenderer() {
    auto drop = [](Mesh& mesh) {
        if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
        if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
        if (mesh.ebo) glDeleteBuffers(1, &mesh.ebo);
    };
    for (auto& level : _meshes) {
        for (Mesh& mesh : level) drop(mesh);
    }
    for (auto& [key, mesh] : _kit) drop(mesh);
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowDepth) glDeleteTextures(1, &_shadowDepth);
    if (_blobVao) glDeleteVertexArrays(1, &_blobVao);
    if (_blobBuffer) glDeleteBuffers(1, &_blobBuffer);
    if (_msaaFbo) glDeleteFramebuffers(1, &_msaaFbo);
    if (_msaaColor) glDeleteRenderbuffers(1, &_msaaColor);
    if (_msaaDepth) glDeleteRenderbuffers(1, &_msaaDepth);
    for (unsigned program : {_litProgram, _litShadowProgram, _depthProgram, _blobProgram}) {
        if (program) glDeleteProgram(program);
    }
}

// Copies the data into two static buffers and records their layout in a vertex array, so a draw
// only has to bind that array. The caller owns the three names returned; the destructor deletes
// those kept in _meshes and _kit.
SceneRenderer::Mesh SceneRenderer::Upload(const MeshData& data) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.ebo);
    // The element buffer binding is part of the vertex array's state, so it has to be made while
    // the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // A vertex is six floats, 24 bytes: the position starts at byte 0 and the normal at byte 12.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    // OpenGL takes a buffer offset as a pointer.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
    // The instance attributes (2..9) point into the instance buffer at each draw.
    for (unsigned location = 2; location <= 9; ++location) {
        // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
        // They are enabled here without a pointer, so the mesh can't be drawn before DrawBatches
        // has set one.
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    mesh.count = static_cast<int>(data.indices.size());
    return mesh;
}

// Returns false at the first step that fails, with the reason in error. What was made until then
// stays in the members for the destructor to delete.
bool SceneRenderer::Init(std::string& error) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    // Recognises software rasterisers by a part of the driver's renderer name. A null name is read
    // as an empty string and so counts as hardware.
    _software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                name.find("swrast") != std::string::npos || name.find("SwiftShader") != std::string::npos;
    Log::Info("OpenGL renderer: " + name);
    _litProgram = LinkProgram(kLitVertex, kLitFragment, "", error);
    if (!_litProgram) return false;
    // The same two sources as the lit program, with SHADOWS defined. DrawScene picks between the
    // two, so drawing without a shadow map costs no lookups in the shader.
    _litShadowProgram = LinkProgram(kLitVertex, kLitFragment, "#define SHADOWS 1\n", error);
    if (!_litShadowProgram) return false;
    _depthProgram = LinkProgram(kDepthVertex, kDepthFragment, "", error);
    if (!_depthProgram) return false;
    _blobProgram = LinkProgram(kBlobVertex, kBlobFragment, "", error);
    if (!_blobProgram) return false;
    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_blobBuffer);
    glGenVertexArrays(1, &_blobVao);
    glBindVertexArray(_blobVao);
    glBindBuffer(GL_ARRAY_BUFFER, _blobBuffer);
    // A blob is read as two groups of four floats, at bytes 0 and 16, both advancing once per
    // instance. Unlike the mesh instances these pointers are set only once, as the blobs are read
    // from the start of their buffer each time.
    for (unsigned location = 0; location < 2; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Blob),
                              // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer
                              reinterpret_cast<void*>(size_t{location} * 4 * sizeof(float)));
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    for (int level = 0; level < kDetailLevels; ++level) {
        const int slices = kSlices[level];
        auto& meshes = _meshes[level];
        // Boxes and planes have no detail to lose: one mesh serves every level.
        if (level == 0) {
            meshes[static_cast<int>(PrimitiveType::Box)] = Upload(BoxMesh());
            meshes[static_cast<int>(PrimitiveType::Plane)] = Upload(PlaneMesh());
        }
        meshes[static_cast<int>(PrimitiveType::Cylinder)] = Upload(CylinderMesh(slices));
        // Spheres come out as 32 by 16, 16 by 8 and 10 by 5 for levels 0, 1 and 2.
        meshes[static_cast<int>(PrimitiveType::Sphere)] = Upload(SphereMesh(slices, slices / 2));
    }

    glGenTextures(1, &_shadowDepth);
    glBindTexture(GL_TEXTURE_2D, _shadowDepth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    // Linear filtering of a comparison texture: each lookup blends four comparisons, a soft edge for one tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond the map is lit: the border is the far plane.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // A lookup now returns the result of "reference depth <= stored depth", which is 1 for a lit
    // point, instead of the depth itself. The border of 1 passes for every reference up to the far
    // plane.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowDepth, 0);
    // The framebuffer has only a depth attachment. Without a colour buffer to draw to or read
    // from, both have to be switched off for it to count as complete on every driver.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the shadow map framebuffer is not complete";
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// The kit's shapes depend on their proportions: one mesh per shape, rounding
// (in hundredths of the unit shape) and level of detail, made when first drawn.
SceneRenderer::Mesh& SceneRenderer::KitMesh(PrimitiveType primitive, Vector3 size, float bevel, int level) {
    // Turns a rounding in metres into whole hundredths of a side, so that nearly equal shapes
    // share a mesh. A bevel of 0.1 on a side of 2 gives 5; 0.6 on a side of 1 gives 60, cut to 50
    // where most is 0.5. The result is at least 1, so even a bevel of 0 leaves a slight rounding.
    // Mirrored sides count by their length, and the floor of 1e-3 avoids a division by zero.
    auto fraction = [bevel](float side, float most) {
        const float s = std::max(std::abs(side), 1e-3f);
        return std::clamp(static_cast<int>(std::lround(bevel / s * 100.0f)), 1, static_cast<int>(most * 100));
    };
    int a = 0, b = 0, c = 0;
    switch (primitive) {
        case PrimitiveType::Capsule:
            // For a capsule, a is the height over the width in twentieths: 2 tall and 1 wide gives
            // 40, turned back into a height of 2 below. The limits keep the ratio from 1, where
            // only a sphere is left, to 20.
            a = std::clamp(static_cast<int>(std::lround(size.y / std::max(size.x, 1e-3f) * 20)), 20, 400);
            break;
        case PrimitiveType::RoundedBox:
            a = fraction(size.x, 0.5f), b = fraction(size.y, 0.5f), c = fraction(size.z, 0.5f);
            break;
        case PrimitiveType::BevelCylinder: a = fraction(size.x, 0.25f), b = fraction(size.y, 0.5f); break;
        case PrimitiveType::Bowl: a = fraction(size.x, 0.2f), b = fraction(size.y, 0.3f); break;
        case PrimitiveType::Torus: a = fraction(size.x, 0.25f); break;
        default: break;
    }
    // Packs the key without overlap: level from bit 0, c from bit 4, b from bit 14, a from bit 24
    // and the primitive from bit 40. b and c have ten bits each and reach 50 at most; a has
    // sixteen and reaches 400. A larger range or more levels must still fit its field, or
    // different shapes would share a mesh.
    const std::uint64_t key = (static_cast<std::uint64_t>(primitive) << 40) | (static_cast<std::uint64_t>(a) << 24) |
                              (static_cast<std::uint64_t>(b) << 14) | (static_cast<std::uint64_t>(c) << 4) |
                              static_cast<std::uint64_t>(level);
    auto it = _kit.find(key);
    if (it != _kit.end()) return it->second;
    const int slices = kSlices[level];
    const int segments = kCapStacks[level];
    const int rounding = kKitSegments[level];
    const float fa = static_cast<float>(a) / 100.0f, fb = static_cast<float>(b) / 100.0f,
                fc = static_cast<float>(c) / 100.0f;
    MeshData data;
    switch (primitive) {
        case PrimitiveType::Capsule: data = CapsuleMesh(static_cast<float>(a) / 20.0f, slices, segments); break;
        case PrimitiveType::RoundedBox: data = RoundedBoxMesh(fa, fb, fc, rounding); break;
        case PrimitiveType::BevelCylinder: data = BevelCylinderMesh(fa, fb, slices, rounding); break;
        case PrimitiveType::Bowl: data = BowlMesh(fa, fb, slices, rounding); break;
        // A cone has no rounding, so a, b and c stay 0 and there is one cone per level.
        case PrimitiveType::Cone: data = ConeMesh(slices); break;
        case PrimitiveType::Torus: data = TorusMesh(fa, slices, rounding); break;
        default: data = BoxMesh(); break;
    }
    // Draws keep pointers to these entries until the frame is drawn, while later calls add more.
    // The container must therefore leave its elements in place when it grows, and nothing may be
    // erased during a frame.
    return _kit.emplace(key, Upload(data)).first->second;
}

// Estimates the pixels the shape covers from its largest side and its distance to the eye. With
// 935 pixels per metre, a shape of 1 m covers 187 pixels at 5 m (level 0), about 47 at 20 m (level
// 1) and 23 at 40 m (level 2). Without a pixel scale it answers with the finest level; the
// distance floor of 0.1 covers a shape at the eye itself.
int SceneRenderer::DetailLevel(Vector3 position, float extent) const {
    if (_pixelsPerMetre <= 0) return 0;
    const float distance = std::max((position - _eye).Magnitude(), 0.1f);
    const float pixels = extent * _pixelsPerMetre / distance;
    for (int level = 0; level < kDetailLevels - 1; ++level) {
        if (pixels >= kLevelPixels[level]) return level;
    }
    return kDetailLevels - 1;
}

// Packs one instance as the shaders read it and appends it to _draws. The distance stays 0 until
// BuildBatches fills it in. The mesh is held by pointer and must stay where it is until the frame
// is drawn.
void SceneRenderer::AddDraw(Mesh* mesh, const Matrix4x4& model, Color color, bool castShadows, int kind) {
    Draw draw{mesh, castShadows, 0, {}};
    std::copy(model.Data(), model.Data() + 16, draw.instance.model);
    // Normals go through the inverse transpose of the model's 3x3 part: the
    // cofactor matrix, whose scale does not matter as the shader normalises.
    auto m = [&model](int r, int c) { return model.At(r, c); };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            // Taking the next two rows and columns cyclically gives the cofactor's sign without a
            // separate factor. For a scale of (2, 1, 1) the diagonal becomes (1, 2, 2), which is
            // the inverse transpose (0.5, 1, 1) times the determinant 2. Nothing is divided, so a
            // shape flattened to zero along one axis still gets a usable normal.
            draw.instance.normal[c * 3 + r] = m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1);
        }
    }
    draw.instance.color[0] = color.r;
    draw.instance.color[1] = color.g;
    draw.instance.color[2] = color.b;
    // The fourth component carries the kind of surface, not opacity: 0 for boxes and planes, 1 for
    // the other shapes, 2 for particles. The colour's own alpha is dropped.
    draw.instance.color[3] = static_cast<float>(kind);
    _draws.push_back(draw);
}

// A posed object and everything under it are drawn through PoseInWorld: the
// pose acts in the object's local space.
void SceneRenderer::CollectPoses(const World& world) {
    // Has to run before CollectRenderers, which looks poses up through PoseOf. Identity poses and
    // those without a world matrix are left out, so a world at rest has an empty list and skips
    // the search.
    _poses.clear();
    for (const PoseFromAnimator* source : EnabledList<PoseFromAnimator>::All(world)) {
        if (&source->GetWorld() != &world || source->IsDestroying()) continue;
        source->ForEachPose([this](const SceneObject& object, const LocalPose& pose) {
            if (pose.IsIdentity()) return;
            if (const auto matrix = PoseInWorld(object, pose)) _poses.emplace_back(&object, *matrix);
        });
    }
    // Sorted by object address for the binary search in PoseOf. The sort is stable because several
    // poses of one object must keep the order in which they were collected.
    std::stable_sort(_poses.begin(), _poses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Walks from the object up to its root and multiplies the poses found on the way. An object with
// poses A then B under a parent with pose P gets P * A * B. Returns false, leaving the matrix
// untouched, when neither the object nor a parent is posed.
bool SceneRenderer::PoseOf(const SceneObject& object, Matrix4x4& pose) const {
    if (_poses.empty()) return false;
    bool posed = false;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        // Finds the first entry of this object, if it has one; its other entries follow directly
        // because of the sort.
        auto it = std::lower_bound(_poses.begin(), _poses.end(), o,
                                   [](const auto& entry, const SceneObject* x) { return entry.first < x; });
        if (it == _poses.end() || it->first != o) continue;
        // The poses of one object apply in their order; outer objects' poses go on the left.
        Matrix4x4 own = it->second;
        for (++it; it != _poses.end() && it->first == o; ++it) own = own * it->second;
        pose = posed ? own * pose : own;
        posed = true;
    }
    return posed;
}

void SceneRenderer::CollectRenderers(const World& world) {
    for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::All(world)) {
        if (&renderer->GetWorld() != &world || renderer->IsDestroying()) continue;
        const SceneObject& object = renderer->GetSceneObject();
        // The offset is in the object's local space, so the object's rotation and scale act on it.
        // The renderer's size is multiplied in last, at AddDraw, and so doesn't stretch the
        // offset. A pose is already in world space and goes on the left.
        Matrix4x4 model = Matrix4x4::TRS(object.Position(), object.Rotation(), object.LossyScale()) *
                          Matrix4x4::Translate(renderer->offset);
        if (Matrix4x4 pose; PoseOf(object, pose)) model = pose * model;
        const PrimitiveType primitive = renderer->primitive;
        const bool flat = primitive == PrimitiveType::Box || primitive == PrimitiveType::Plane;
        Vector3 size = renderer->size;
        int level = 0;
        if (!flat) {
            // Small or far shapes get fewer vertices: a software rasteriser pays for every one of them twice
            // (shadow and picture), and they are never seen.
            const Vector3 scale = object.LossyScale();
            const float extent =
                std::max({std::abs(size.x * scale.x), std::abs(size.y * scale.y), std::abs(size.z * scale.z)});
            level = DetailLevel(object.Position(), extent);
        }
        Mesh* mesh = nullptr;
        switch (primitive) {
            case PrimitiveType::Box:
            case PrimitiveType::Plane: mesh = &_meshes[0][static_cast<int>(primitive)]; break;
            case PrimitiveType::Cylinder:
            case PrimitiveType::Sphere: mesh = &_meshes[level][static_cast<int>(primitive)]; break;
            case PrimitiveType::Capsule:
                // The caps stay round: the mesh has the shape's proportions, scaled evenly.
                mesh = &KitMesh(primitive, size, 0, level);
                // The capsule mesh is 1 across and as tall as its ratio, so its height is scaled
                // by the width too. A size of (0.5, 2, 0.5) gets a mesh 4 tall, which 0.5 brings
                // back to 2. KitMesh needs the true height, so the size is replaced only after
                // that call.
                size = {size.x, size.x, size.z};
                break;
            default: {
                // Roundings are in metres of the shape as it stands, scale included.
                const Vector3 scale = object.LossyScale();
                // Serves only to choose the mesh: with a size of 1, a scale of 2 and a bevel of
                // 0.1, the rounding is 5 hundredths of the side. The draw below still uses the
                // plain size, as the model matrix already holds the scale.
                const Vector3 actual{size.x * scale.x, size.y * scale.y, size.z * scale.z};
                mesh = &KitMesh(primitive, actual, renderer->bevel, level);
                break;
            }
        }
        AddDraw(mesh, model * Matrix4x4::Scale(size), renderer->color, renderer->castShadows, flat ? 0 : 1);
    }
}

void SceneRenderer::CollectParticles(const World& world) {
    // Particles are drawn as small cubes with the same mesh as box renderers, so they join the
    // boxes' batch. They cast no shadows, and their positions are used as world positions, without
    // the object's transform.
    Mesh* cube = &_meshes[0][static_cast<int>(PrimitiveType::Box)];
    for (const ParticleEffect* effect : EnabledList<ParticleEffect>::All(world)) {
        if (&effect->GetWorld() != &world || !effect->IsPlaying() || effect->IsDestroying()) continue;
        for (int i = 0; i < effect->burst; ++i) {
            const Particle p = effect->ParticleAt(i);
            AddDraw(cube, Matrix4x4::TRS(p.position, p.rotation, {p.size, p.size, p.size}), effect->color, false, 2);
        }
    }
}

// Instances grouped by mesh, the shadow casters of each mesh first, in one
// buffer. A software rasteriser skips the pixels the depth test rejects
// before shading them, so each batch runs front to back, and the batches of
// small round shapes go before the boxes and the large planes of the floors.
void SceneRenderer::BuildBatches() {
    _batches.clear();
    // The index is stored in the mesh itself and still holds last frame's value. All meshes in use
    // are reset before the counting loop, which takes a negative index to mean "no batch yet".
    for (Draw& draw : _draws) draw.mesh->batch = -1;
    for (Draw& draw : _draws) {
        if (draw.mesh->batch < 0) {
            draw.mesh->batch = static_cast<int>(_batches.size());
            _batches.push_back({draw.mesh});
        }
        Batch& batch = _batches[static_cast<size_t>(draw.mesh->batch)];
        ++batch.count;
        if (draw.castShadows) ++batch.casters;
    }
    Mesh* box = &_meshes[0][static_cast<int>(PrimitiveType::Box)];
    Mesh* plane = &_meshes[0][static_cast<int>(PrimitiveType::Plane)];
    auto rank = [box, plane](const Batch& batch) { return batch.mesh == plane ? 2 : batch.mesh == box ? 1 : 0; };
    std::vector<size_t> order(_batches.size());
    for (size_t b = 0; b < order.size(); ++b) order[b] = b;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rank(_batches[a]) < rank(_batches[b]); });
    size_t first = 0;
    std::vector<size_t> casterAt(_batches.size()), otherAt(_batches.size());
    // Gives each batch its range in the instance buffer, with one write position for casters and
    // one for the rest. If the first batch has 5 draws with 3 casters, its casters start at 0 and
    // the others at 3, and the next batch starts at 5.
    for (size_t b : order) {
        _batches[b].first = first;
        casterAt[b] = first;
        otherAt[b] = first + _batches[b].casters;
        first += _batches[b].count;
    }
    for (Draw& draw : _draws) {
        // Elements 12 to 14 of the column-major matrix are the translation. The squared distance
        // orders the draws just as well and saves a square root.
        const Vector3 at{draw.instance.model[12], draw.instance.model[13], draw.instance.model[14]};
        draw.distance = (at - _eye).SqrMagnitude();
    }
    std::sort(_draws.begin(), _draws.end(), [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
    _instances.resize(_draws.size());
    // Handing the draws out from near to far keeps both runs of a batch, casters and others, in
    // that order. With the casters in front, the shadow pass can draw a prefix of the same range.
    for (const Draw& draw : _draws) {
        const auto b = static_cast<size_t>(draw.mesh->batch);
        _instances[draw.castShadows ? casterAt[b]++ : otherAt[b]++] = draw.instance;
    }
    // The batches are put in drawing order only now, since mesh->batch and the write positions
    // index the old order. After the swap mesh->batch no longer matches _batches.
    std::vector<Batch> sorted;
    sorted.reserve(_batches.size());
    for (size_t b : order) sorted.push_back(_batches[b]);
    _batches.swap(sorted);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const size_t bytes = _instances.size() * sizeof(Instance);
    // Grows to at least twice the old capacity, so that a slowly growing scene doesn't reallocate
    // each frame: from 1000 bytes, a need of 1200 gives 2000. Otherwise the storage is kept and
    // overwritten from the start.
    if (bytes > _instanceCapacity) {
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instances.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void SceneRenderer::EnsureTargets(int width, int height) {
    // Storage is made anew only when the size differs from the last call, and the sample count is
    // chosen again at the same time.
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
    // Takes the wanted count up to the driver's limit. A single sample smooths nothing, so
    // anything below 2 becomes 0, which makes Render and DrawScene use the window's framebuffer.
    _samples = std::min(_wantedSamples, static_cast<int>(maxSamples));
    if (_samples < 2) _samples = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, _msaaColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _msaaDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaaColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msaaDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        _samples = 0;  // draw straight to the window
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawBatches(bool shadowPass) {
    // glVertexAttribPointer records the buffer bound at the time of the call, so the instance
    // buffer must be bound before the loop. The pointers are set again for each batch because its
    // instances start at batch.first, which the byte offset in base expresses.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (const Batch& batch : _batches) {
        const size_t count = shadowPass ? batch.casters : batch.count;
        if (count == 0) continue;
        glBindVertexArray(batch.mesh->vao);
        const size_t base = batch.first * sizeof(Instance);
        // OpenGL takes a buffer offset as a pointer.
        auto at = [base](size_t floats) {
            return reinterpret_cast<void*>(base + floats * sizeof(float));  // NOLINT(performance-no-int-to-ptr)
        };
        for (unsigned column = 0; column < 4; ++column) {
            // The locations must match the shaders: 2 to 5 are the model's columns, 6 to 8 the
            // normal matrix's and 9 the colour. Offsets are counted in floats from the start of an
            // Instance.
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  at(offsetof(Instance, model) / sizeof(float) + std::size_t{column} * 4));
        }
        for (unsigned column = 0; column < 3; ++column) {
            glVertexAttribPointer(6 + column, 3, GL_FLOAT, GL_FALSE, stride,
                                  at(offsetof(Instance, normal) / sizeof(float) + std::size_t{column} * 3));
        }
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color) / sizeof(float)));
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        ++_calls;
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Draws the whole frame into the window's framebuffer. Without a camera nothing is collected and
// the window is just cleared to a default colour. The first enabled light of this world that isn't
// being destroyed is the sun; others are ignored.
void SceneRenderer::Render(const World& world, const Camera* camera, int width, int height) {
    _draws.clear();
    _calls = 0;
    _light = nullptr;
    for (const Light* light : EnabledList<Light>::All(world)) {
        if (&light->GetWorld() == &world && !light->IsDestroying()) {
            _light = light;
            break;
        }
    }
    // The pixels that one metre covers at a distance of one metre: half the height over the
    // tangent of half the field of view, in degrees. A height of 1080 and a field of 60 give 540 /
    // 0.577, about 935. Both this and _eye must be set before collecting, as DetailLevel and
    // BuildBatches use them.
    _pixelsPerMetre = 0;
    if (camera) {
        _eye = camera->ViewPosition();
        _pixelsPerMetre =
            static_cast<float>(height) * 0.5f / std::tan(camera->EffectiveFieldOfView() * 3.14159265f / 360.0f);
        CollectPoses(world);
        CollectRenderers(world);
        CollectParticles(world);
        BuildBatches();
        if (_preset == GraphicsPreset::Low) CollectBlobs(world);
    }

    const Color background = camera ? camera->backgroundColor : Color{0.96f, 0.88f, 0.76f, 1};
    EnsureTargets(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _msaaFbo : 0);
    glViewport(0, 0, width, height);
    // A clear isn't limited by the viewport, so the reserved strip at the bottom gets the
    // background colour too.
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        // The picture stands above the screen's reserved bottom (a banner ad's strip).
        _viewportY = camera->BottomInset();
        glViewport(0, _viewportY, width, height - _viewportY);
        DrawScene(*camera, width, height - _viewportY, background);
    }
    if (_samples > 0) {
        // Resolves the samples into the window. Source and destination rectangles must be the same
        // size for a multisampled blit, so the whole window is copied, reserved strip included.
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
    const Quaternion viewRotation = camera->ViewRotation();
    const Matrix4x4 viewProjection = camera->ProjectionMatrix() * Matrix4x4::View(eye, viewRotation);

    // Without a light the sun falls back to a fixed direction, colour and ambient, and casts no
    // shadows.
    const Quaternion sunRotation = _light ? _light->GetSceneObject().Rotation() : Quaternion::Euler(55, -35, 0);
    const Vector3 sunDirection = sunRotation * Vector3::Forward();
    // High draws a shadow map and Low draws blobs, both only if the light has shadows on; any
    // other preset gets neither.
    const bool sunShadows = _light && _light->shadows;
    const bool shadows = sunShadows && _preset == GraphicsPreset::High;
    Matrix4x4 lightViewProjection;
    if (shadows) {
        const ShadowView view{eye, viewRotation, camera->fieldOfView,
                              height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f};
        lightViewProjection = FitShadowMap(view, sunRotation, kShadowSize);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths a little away from the light, more on steep slopes, so that lit
        // surfaces don't shadow themselves. It is switched off right after the pass, or the
        // picture's own depths would shift too.
        glPolygonOffset(1.5f, 2.0f);
        glUseProgram(_depthProgram);
        SetMatrix(_depthProgram, "uLightViewProjection", lightViewProjection);
        DrawBatches(true);
        glDisable(GL_POLYGON_OFFSET_FILL);
        // Goes back to the target Render had bound and to the viewport above the reserved strip;
        // the shadow pass replaced both.
        glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _msaaFbo : 0);
        glViewport(0, _viewportY, width, height);
    }

    const unsigned program = shadows ? _litShadowProgram : _litProgram;
    glUseProgram(program);
    SetMatrix(program, "uViewProjection", viewProjection);
    SetVector(program, "uLightDirection", sunDirection);
    SetColor(program, "uLightColor", _light ? _light->color : Color{1, 0.95f, 0.85f, 1},
             _light ? _light->intensity : 1.0f);
    SetColor(program, "uAmbient", _light ? _light->ambient : Color{0.6f, 0.56f, 0.52f, 1});
    SetColor(program, "uFogColor", background);
    SetVector(program, "uEye", eye);
    if (shadows) {
        // Clip space to the shadow map's texture space.
        const Matrix4x4 toTexture = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
        // Scales first and then shifts, so -1 becomes 0 and 1 becomes 1 on each axis, depth
        // included.
        SetMatrix(program, "uShadowMatrix", toTexture * lightViewProjection);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _shadowDepth);
        glUniform1i(glGetUniformLocation(program, "uShadowMap"), 0);
        const float texel = 1.0f / static_cast<float>(kShadowSize);
        glUniform2f(glGetUniformLocation(program, "uShadowTexel"), texel, texel);
    }
    DrawBatches(false);
    // Blobs blend over the finished picture and are tested against its depth, so they have to come
    // after the batches.
    if (sunShadows && _preset == GraphicsPreset::Low) DrawBlobs(viewProjection);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(0);
}

void SceneRenderer::CollectBlobs(const World& world) {
    _blobs.clear();
    for (const BlobShadow* blob : EnabledList<BlobShadow>::All(world)) {
        if (&blob->GetWorld() != &world || blob->IsDestroying()) continue;
        const SceneObject& object = blob->GetSceneObject();
        const Vector3 at = object.Position();
        // Fades by the object's height above y = 0: with a fadeHeight of 2, an object at 0.5 keeps
        // 0.75 of its opacity and one at 2 or higher has no blob. Objects below the floor keep all
        // of it, and a fadeHeight of 0 or less turns fading off.
        const float fade = blob->fadeHeight > 0 ? std::clamp(1.0f - at.y / blob->fadeHeight, 0.0f, 1.0f) : 1.0f;
        const float opacity = std::clamp(blob->opacity, 0.0f, 1.0f) * fade;
        if (opacity <= 0.01f) continue;
        // The object's x axis laid on the floor; one turned on its side keeps the world's.
        Vector3 axis = object.Rotation() * Vector3::Right();
        axis.y = 0;
        const float length = axis.Magnitude();
        axis = length > 1e-3f ? axis * (1.0f / length) : Vector3::Right();
        const Vector3 scale = object.LossyScale();
        const Vector2 offset{blob->offset.x * scale.x, blob->offset.y * scale.z};
        // Turns the offset with the object about the vertical axis; the blob's second axis on the
        // floor is (-axis.z, axis.x). With the axis along z, an offset of (1, 0) moves the blob by
        // 1 along z and (0, 1) moves it by -1 along x.
        const float cx = at.x + axis.x * offset.x - axis.z * offset.y;
        const float cz = at.z + axis.z * offset.x + axis.x * offset.y;
        // The order of the values must match the two attributes set up in Init: centre and axis,
        // then half sizes and opacity. Half sizes are made positive for mirrored objects.
        _blobs.push_back(
            {{cx, cz, axis.x, axis.z},
             {std::abs(blob->size.x * scale.x) * 0.5f, std::abs(blob->size.y * scale.z) * 0.5f, opacity, 0}});
    }
}

void SceneRenderer::DrawBlobs(const Matrix4x4& viewProjection) {
    if (_blobs.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _blobBuffer);
    const size_t bytes = _blobs.size() * sizeof(Blob);
    if (bytes > _blobCapacity) {
        _blobCapacity = std::max(bytes, _blobCapacity * 2);
        // New storage keeps the buffer's name, so the pointers recorded in _blobVao stay valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_blobCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _blobs.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // All blobs lie at one height, so with depth writes on, the first would hide those overlapping
    // it under GL_LESS. Writes must be switched on again afterwards, because the depth mask also
    // holds back the next frame's depth clear.
    glDepthMask(GL_FALSE);
    glUseProgram(_blobProgram);
    SetMatrix(_blobProgram, "uViewProjection", viewProjection);
    glUniform1f(glGetUniformLocation(_blobProgram, "uFloorHeight"), kBlobHeight);
    SetColor(_blobProgram, "uShadowColor", Color{0.22f, 0.15f, 0.12f, 1});
    glBindVertexArray(_blobVao);
    // Four vertices per instance form one quad as a strip. Both attributes advance per instance,
    // so the vertices of a blob all read the same values.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_blobs.size()));
    ++_calls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
