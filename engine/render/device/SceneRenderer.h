#pragma once
// Draws the world with OpenGL 3.3: every enabled MeshRenderer (they register
// themselves, see EnabledList) at its world transform, lit by the first
// enabled Light, multisampled, into the window's back buffer. The graphics
// preset (engine/render/Graphics.h) picks the shadows: high has a shadow map
// fitted to the part of the floor the camera sees, low a soft blob under
// every enabled BlobShadow. Objects posed by a PoseFromAnimator are drawn with their pose
// on top, children included. Playing particle effects are drawn as small
// glowing cubes. Each mesh is drawn in one instanced call per pass; the
// lit shader comes in two variants, with and without shadows, chosen once a
// frame.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class Camera;
class Light;
class ParticleEffect;
class PoseFromAnimator;
class SceneObject;
class World;

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Compiles the shaders and uploads the meshes; false with the reason.
    bool Init(std::string& error);
    // Drawing on the CPU (llvmpipe and the like) rather than a graphics card.
    bool SoftwareRasteriser() const { return _software; }
    // Multisampling: 4 samples unless set (0 draws without); takes effect on the next frame.
    void SetSamples(int samples) {
        _wantedSamples = samples;
        _targetWidth = 0;
    }
    // The preset of the next frames; auto is resolved by the rasteriser.
    void SetPreset(GraphicsPreset preset) { _preset = ResolveGraphicsPreset(preset, _software); }
    GraphicsPreset Preset() const { return _preset; }
    void Render(const World& world, const Camera* camera, int width, int height);
    // Shapes drawn in the last frame, and the draw calls that drew them.
    size_t LastDrawCount() const { return _draws.size(); }
    size_t LastCallCount() const { return _calls; }

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;
        int batch = -1;  // this frame's batch of instances, if any
    };
    // One shape's instance: its model and normal matrices (column by column),
    // colour, and kind (0 flat, 1 round: gets a sheen and a rim, 2 unlit).
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
    };
    struct Draw {
        Mesh* mesh;
        bool castShadows;
        float distance;  // squared, from the eye
        Instance instance;
    };
    struct Batch {
        Mesh* mesh;
        size_t first = 0, casters = 0, count = 0;  // in the instance buffer
    };

    Mesh Upload(const struct MeshData& data);
    static constexpr int kDetailLevels = 3;

    void AddDraw(Mesh* mesh, const Matrix4x4& model, Color color, bool castShadows, int kind);
    Mesh& KitMesh(PrimitiveType primitive, Vector3 size, float bevel, int level);
    // 0 (finest) for shapes large on the screen, up to kDetailLevels - 1 for small or far ones.
    int DetailLevel(Vector3 position, float extent) const;
    void CollectPoses(const World& world);
    // The pose of an object's posed ancestors (itself included), if any.
    bool PoseOf(const SceneObject& object, Matrix4x4& pose) const;
    void CollectRenderers(const World& world);
    void CollectParticles(const World& world);
    void BuildBatches();
    void EnsureTargets(int width, int height);
    void DrawBatches(bool shadowPass);
    void DrawScene(const Camera& camera, int width, int height, Color background);
    void CollectBlobs(const World& world);
    void DrawBlobs(const Matrix4x4& viewProjection);

    unsigned _litProgram = 0, _litShadowProgram = 0;
    unsigned _depthProgram = 0;
    unsigned _instanceBuffer = 0;
    size_t _instanceCapacity = 0;
    Mesh _meshes[kDetailLevels][5];  // boxes and planes at level 0 only
    std::map<std::uint64_t, Mesh> _kit;  // capsules and the kit's shapes, by shape, proportions and level
    std::vector<Batch> _batches;
    std::vector<Instance> _instances;
    size_t _calls = 0;
    Vector3 _eye;
    float _pixelsPerMetre = 0;  // on the screen, one metre in front of the camera
    unsigned _shadowFbo = 0, _shadowDepth = 0;
    int _viewportY = 0;  // the picture's bottom edge on the screen
    static constexpr int kShadowSize = 2048;
    // One blob's instance: its centre and x axis on the floor, half sizes and opacity.
    struct Blob {
        float place[4];
        float shape[4];
    };
    unsigned _blobProgram = 0, _blobVao = 0, _blobBuffer = 0;
    size_t _blobCapacity = 0;
    std::vector<Blob> _blobs;
    GraphicsPreset _preset = GraphicsPreset::High;
    unsigned _msaaFbo = 0, _msaaColor = 0, _msaaDepth = 0;
    int _targetWidth = 0, _targetHeight = 0, _samples = 0, _wantedSamples = 4;
    std::vector<Draw> _draws;
    std::vector<std::pair<const SceneObject*, Matrix4x4>> _poses;  // sorted by object
    const Light* _light = nullptr;
    bool _software = false;
};

}  // namespace engine
