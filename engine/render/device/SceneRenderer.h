#pragma once
// Draws the world with OpenGL 3.3: every active object with an enabled
// MeshRenderer at its world transform, lit by the first enabled Light with a
// shadow map, multisampled, into the window's back buffer. Objects posed by
// a PoseFromAnimator are drawn with their pose on top, children included.
// Playing particle effects are drawn as small glowing cubes.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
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
    void Render(const World& world, const Camera* camera, int width, int height);
    size_t LastDrawCount() const { return _draws.size(); }

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;
    };
    struct Draw {
        const Mesh* mesh;
        Matrix4x4 model;
        std::array<float, 9> normal;  // column by column
        Color color;
        bool castShadows;
        bool unlit;
        bool round;  // sphere, capsule or cylinder: gets a sheen
    };

    Mesh Upload(const struct MeshData& data);
    static constexpr int kDetailLevels = 3;

    void AddDraw(const Mesh* mesh, const Matrix4x4& model, Color color, bool castShadows, bool unlit, bool round);
    const Mesh& CapsuleFor(float heightOverWidth, int level);
    // 0 (finest) for shapes large on the screen, up to kDetailLevels - 1 for small or far ones.
    int DetailLevel(Vector3 position, float extent) const;
    void CollectPoses(const World& world);
    void Collect(const SceneObject& object, const Matrix4x4* posed);
    void CollectParticles(const World& world);
    void EnsureTargets(int width, int height);
    void DrawAll(unsigned program, bool shadowPass);
    void DrawScene(const Camera& camera, int width, int height, Color background);

    unsigned _litProgram = 0;
    unsigned _depthProgram = 0;
    Mesh _meshes[kDetailLevels][5];  // boxes and planes at level 0 only
    std::map<int, Mesh> _capsules;   // by height / width in twentieths and level
    Vector3 _eye;
    float _pixelsPerMetre = 0;       // on the screen, one metre in front of the camera
    unsigned _shadowFbo = 0, _shadowDepth = 0;
    int _shadowSize = 1536;
    unsigned _msaaFbo = 0, _msaaColor = 0, _msaaDepth = 0;
    int _targetWidth = 0, _targetHeight = 0, _samples = 0, _wantedSamples = 4;
    std::vector<Draw> _draws;
    std::vector<ParticleEffect*> _effects;  // reused every frame
    std::vector<PoseFromAnimator*> _poseSources;
    std::vector<std::pair<const SceneObject*, Matrix4x4>> _poses;  // sorted by object
    const Light* _light = nullptr;
    bool _software = false;
};

}  // namespace engine
