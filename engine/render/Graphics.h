#pragma once
// The picture's preset for the run, read by the window's renderer every frame:
//   low   no shadow map; soft round blobs (BlobShadow) under characters,
//         stations and items, the usual look on phones and cheap to draw on
//         the CPU;
//   high  the sun's shadow map, fitted to what the camera sees and filtered;
//   auto  low on a software rasteriser (llvmpipe and the like), high on a
//         graphics card.
// The choice is the current runtime's; the renderer tells which rasteriser
// it has, so `InEffect` can resolve auto. A run that draws nothing (headless)
// never learns it and keeps auto.
#include <optional>
#include <string_view>

namespace engine {

enum class GraphicsPreset { Auto, Low, High };

// "auto", "low", "high".
const char* GraphicsPresetName(GraphicsPreset preset);
std::optional<GraphicsPreset> ParseGraphicsPreset(std::string_view name);
// Auto on a software rasteriser is low, on a graphics card high.
GraphicsPreset ResolveGraphicsPreset(GraphicsPreset choice, bool softwareRasteriser);

class Graphics {
public:
    static GraphicsPreset Choice();
    static void SetChoice(GraphicsPreset preset);
    // Set by the renderer once it knows the rasteriser.
    static void SetSoftwareRasteriser(bool software);
    // The preset the picture is drawn with: the choice with auto resolved,
    // or auto while no renderer has told its rasteriser.
    static GraphicsPreset InEffect();
};

}  // namespace engine
