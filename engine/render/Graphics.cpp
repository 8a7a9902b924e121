/*
 * Holds the chosen preset and the rasteriser's kind in the current runtime and turns the two into
 * the preset to draw with. The setters only store; InEffect resolves on each call, so a later
 * change of either counts at once.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct GraphicsState {
    GraphicsPreset choice = GraphicsPreset::Auto;
    // Empty until the renderer reports, which is not the same as false: false resolves auto to
    // high.
    std::optional<bool> software;
};
GraphicsState& State() { return Runtime::Current("engine::Graphics").Get<GraphicsState>(); }
}  // namespace

const char* GraphicsPresetName(GraphicsPreset preset) {
    switch (preset) {
        case GraphicsPreset::Auto: return "auto";
        case GraphicsPreset::Low: return "low";
        case GraphicsPreset::High: return "high";
    }
    return "auto";
}

std::optional<GraphicsPreset> ParseGraphicsPreset(std::string_view name) {
    for (GraphicsPreset preset : {GraphicsPreset::Auto, GraphicsPreset::Low, GraphicsPreset::High}) {
        // Comparing with GraphicsPresetName keeps both directions in step; the match is exact, so
        // "Low" gives nullopt.
        if (name == GraphicsPresetName(preset)) return preset;
    }
    return std::nullopt;
}

GraphicsPreset ResolveGraphicsPreset(GraphicsPreset choice, bool softwareRasteriser) {
    if (choice != GraphicsPreset::Auto) return choice;
    return softwareRasteriser ? GraphicsPreset::Low : GraphicsPreset::High;
}

GraphicsPreset Graphics::Choice() { return State().choice; }
void Graphics::SetChoice(GraphicsPreset preset) { State().choice = preset; }
void Graphics::SetSoftwareRasteriser(bool software) { State().software = software; }

GraphicsPreset Graphics::InEffect() {
    const GraphicsState& state = State();
    if (!state.software) return state.choice;
    return ResolveGraphicsPreset(state.choice, *state.software);
}

}  // namespace engine
