#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/PoseFromAnimator.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void UiLayout::Build(const World& world, const Camera* camera, int screenWidth, int screenHeight) {
    _canvases.clear();
    _items.clear();
    _targets.clear();
    _placed.clear();
    _camera = camera;
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;

    for (size_t s = 0; s < world.SceneCount(); ++s) {
        const Scene* scene = world.SceneAt(s);
        for (size_t r = 0; r < scene->RootCount(); ++r) Collect(*scene->Root(r));
    }
    std::stable_sort(_canvases.begin(), _canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.order < b.order;
    });

    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    _frames.clear();
    for (const CanvasEntry& entry : _canvases) {
        const UiCanvas& canvas = *entry.canvas;
        Frame frame;
        if (canvas.renderMode == UiCanvas::RenderMode::ScreenSpace) {
            const float scale = canvas.ScaleFactor(screenWidth, screenHeight);
            frame = {{0, 0}, {width / scale, height / scale}, {scale, scale}};
        } else {
            const Vector3 at = camera->WorldToScreenPoint(canvas.GetSceneObject().Position());
            // Screen pixels per metre at that depth, then per canvas pixel.
            const float focal = height * 0.5f / std::tan(camera->fieldOfView * 3.14159265f / 360.0f);
            float scale = canvas.pixelSize * focal / at.z;
            if (canvas.maxScale > 0) scale = std::min(scale, canvas.maxScale * height / 720.0f);
            // A canvas that pops open with its animator (a speech bubble) grows and shrinks with it.
            const SceneObject& object = canvas.GetSceneObject();
            if (const auto* pose = object.GetComponent<PoseFromAnimator>();
                pose && pose->Enabled() && pose->openTarget.Get() == &object) {
                scale *= pose->OpenPose().scale.y;
                if (scale <= 1e-4f) {
                    _frames.push_back({{0, 0}, {0, 0}, {0, 0}});
                    continue;
                }
            }
            frame = {{at.x - canvas.size.x * scale * 0.5f, at.y - canvas.size.y * scale * 0.5f},
                     canvas.size,
                     {scale, scale}};
        }
        _frames.push_back(frame);
    }
    KeepApart(width, height);
    _firstItem.assign(_canvases.size() + 1, 0);
    for (size_t i = 0; i < _canvases.size(); ++i) {
        _firstItem[i] = _items.size();
        if (_frames[i].scale.x <= 0) continue;  // closed to nothing
        _layingOut = i;
        LayOut(_canvases[i].canvas->GetSceneObject(), _frames[i], 1.0f, true, true);
    }
    _firstItem.back() = _items.size();
    FadeUnderCovers();
}

void UiLayout::FadeUnderCovers() {
    constexpr float kUnderCoverAlpha = 0.2f;
    constexpr float kCoveredShare = 0.25f;
    _covers.clear();
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (_canvases[i].group == 0 || !_canvases[i].canvas->coversWorldLabels) continue;
        for (size_t k = _firstItem[i]; k < _firstItem[i + 1]; ++k) {
            if (_items[k].kind == UiDrawItem::Kind::Image && _items[k].color.a > 0.3f)
                _covers.push_back(_items[k].rect);
        }
    }
    if (_covers.empty()) return;
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (_canvases[i].group != 0 || _frames[i].scale.x <= 0) continue;
        const Vector2 min = _frames[i].origin;
        const Vector2 max = min + Mul(_frames[i].size, _frames[i].scale);
        // A label that only grazes the HUD (a picture's transparent margin) stays as it is.
        const float area = (max.x - min.x) * (max.y - min.y);
        const bool covered = std::any_of(_covers.begin(), _covers.end(), [&](const UiScreenRect& c) {
            const float w = std::min(max.x, c.max.x) - std::max(min.x, c.min.x);
            const float h = std::min(max.y, c.max.y) - std::max(min.y, c.min.y);
            return w > 0 && h > 0 && w * h >= kCoveredShare * area;
        });
        if (!covered) continue;
        for (size_t k = _firstItem[i]; k < _firstItem[i + 1]; ++k) _items[k].color.a *= kUnderCoverAlpha;
    }
}

void UiLayout::KeepApart(float width, float height) {
    // Nearest first: the bubble of the nearest client keeps its place, the
    // ones behind it move up until they are clear; then each is pushed back
    // inside the screen. A bubble whose centre is off the screen belongs to
    // someone out of view and is left there.
    _apart.clear();
    for (size_t i = 0; i < _canvases.size(); ++i) {
        const Frame& frame = _frames[i];
        if (!_canvases[i].canvas->keepApart || _canvases[i].group != 0 || frame.scale.x <= 0) continue;
        const Vector2 centre = frame.origin + Mul(frame.size, frame.scale) * 0.5f;
        if (centre.x < 0 || centre.x > width || centre.y < 0 || centre.y > height) continue;
        _apart.push_back(i);
    }
    std::sort(_apart.begin(), _apart.end(),
              [this](size_t a, size_t b) { return _canvases[a].order > _canvases[b].order; });
    constexpr float kGap = 2;
    auto sizeOf = [this](size_t i) { return Mul(_frames[i].size, _frames[i].scale); };
    for (size_t n = 0; n < _apart.size(); ++n) {
        Frame& frame = _frames[_apart[n]];
        const Vector2 size = sizeOf(_apart[n]);
        // A few rounds: a move up may land on another placed bubble.
        for (int round = 0; round < 8; ++round) {
            bool moved = false;
            for (size_t m = 0; m < n; ++m) {
                const Frame& other = _frames[_apart[m]];
                const Vector2 otherSize = sizeOf(_apart[m]);
                const bool overlapX =
                    frame.origin.x < other.origin.x + otherSize.x && other.origin.x < frame.origin.x + size.x;
                const bool overlapY =
                    frame.origin.y < other.origin.y + otherSize.y && other.origin.y < frame.origin.y + size.y;
                if (overlapX && overlapY) {
                    frame.origin.y = other.origin.y + otherSize.y + kGap;
                    moved = true;
                }
            }
            if (!moved) break;
        }
        const float margin = 4;
        frame.origin.x = std::clamp(frame.origin.x, margin, std::max(margin, width - size.x - margin));
        frame.origin.y = std::clamp(frame.origin.y, margin, std::max(margin, height - size.y - margin));
    }
}

void UiLayout::Collect(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (const UiCanvas* canvas = object.GetComponent<UiCanvas>(); canvas && canvas->Enabled()) {
        CanvasEntry entry{canvas, 1, static_cast<float>(canvas->sortingOrder), _canvases.size()};
        if (canvas->renderMode == UiCanvas::RenderMode::WorldSpace) {
            if (!_camera) return;
            const float depth = _camera->WorldToScreenPoint(object.Position()).z;
            if (depth <= _camera->nearClipPlane) return;  // behind the camera
            entry.group = 0;
            entry.order = -depth;
        }
        _canvases.push_back(entry);
        return;  // a canvas lays out its whole tree, nested canvases included
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i));
}

void UiLayout::LayOut(const SceneObject& object, const Frame& parent, float alpha, bool interactable, bool blocks) {
    if (!object.ActiveInHierarchy()) return;
    Frame frame = parent;
    if (const UiRect* rect = object.GetComponent<UiRect>()) {
        const Vector2 anchorMin = Mul(parent.size, rect->anchorMin);
        const Vector2 anchorMax = Mul(parent.size, rect->anchorMax);
        const Vector2 span = anchorMax - anchorMin;
        const Vector2 size = span + rect->size;
        const Vector3 local = object.LocalPosition();
        const Vector3 localScale = object.LocalScale();
        const Vector2 pivot = anchorMin + Mul(span, rect->pivot) + rect->offset + Vector2{local.x, local.y};
        frame.scale = Mul(parent.scale, {localScale.x, localScale.y});
        frame.size = size;
        frame.origin = parent.origin + Mul(pivot, parent.scale) - Mul(Mul(size, rect->pivot), frame.scale);
        // The turn in the screen's plane: where the rectangle's own x axis points.
        const Vector3 across = object.LocalRotation() * Vector3{1, 0, 0};
        if (std::abs(across.x) + std::abs(across.y) > 1e-4f) frame.rotation += std::atan2(across.y, across.x);
    }
    if (const UiGroup* group = object.GetComponent<UiGroup>(); group && group->Enabled()) {
        alpha *= group->Alpha();
        interactable = interactable && group->interactable;
        blocks = blocks && group->blocksRaycasts;
    }
    const UiScreenRect screen{frame.origin, frame.origin + Mul(frame.size, frame.scale)};
    _placed.push_back({&object, screen});

    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (!component->Enabled() || component->IsDestroying()) continue;
        if (const auto* image = dynamic_cast<const UiImage*>(component)) {
            Color color = image->color;
            color.a *= alpha;
            // A button that takes no clicks shows it: its own image is dimmed.
            if (const UiButton* button = object.GetComponent<UiButton>();
                button && !(interactable && button->interactable)) {
                color.r *= DisabledTint;
                color.g *= DisabledTint;
                color.b *= DisabledTint;
                color.a *= 0.5f;
            }
            if (color.a > 0)
                _items.push_back(
                    {UiDrawItem::Kind::Image, screen, color, frame.scale.y, frame.rotation, image, nullptr});
        } else if (const auto* text = dynamic_cast<const UiText*>(component)) {
            Color color = text->color;
            color.a *= alpha;
            if (color.a > 0 && !text->text.empty()) {
                _items.push_back({UiDrawItem::Kind::Text, screen, color, frame.scale.y, 0, nullptr, text});
            }
        } else if (auto* button = dynamic_cast<UiButton*>(component)) {
            if (blocks) AddTarget({screen, button, nullptr, interactable && button->interactable});
        } else if (auto* slider = dynamic_cast<UiSlider*>(component)) {
            UiDrawItem item{
                UiDrawItem::Kind::Slider, screen, slider->fillColor, frame.scale.y, 0, nullptr, nullptr, slider};
            item.color.a *= alpha;
            if (item.color.a > 0) _items.push_back(item);
            if (blocks) AddTarget({screen, nullptr, slider, interactable && slider->interactable});
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) LayOut(*object.Child(i), frame, alpha, interactable, blocks);
}

void UiLayout::AddTarget(UiHitTarget target) {
    target.canvasOrder = _layingOut;
    target.screenSpace = _canvases[_layingOut].canvas->renderMode == UiCanvas::RenderMode::ScreenSpace;
    _targets.push_back(target);
}

const UiHitTarget* UiLayout::HitAt(Vector2 screenPoint) const {
    for (size_t i = _targets.size(); i-- > 0;) {
        if (_targets[i].rect.Contains(screenPoint)) return &_targets[i];
    }
    return nullptr;
}

std::optional<UiScreenRect> UiLayout::RectOf(const SceneObject& object) const {
    for (const Placed& placed : _placed) {
        if (placed.object == &object) return placed.rect;
    }
    return std::nullopt;
}

}  // namespace engine
