// Any window shape: the real shop's HUD, laid out at the window sizes players
// use, never overlaps itself, never cuts a text at the screen's edge, leaves
// the world's labels in view (a label under a widget moved out or faded over
// its own point only), and frames the player in the middle of what it leaves
// free; the panels fit too.
#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "gamelogic/characters/Player.h"
#include "infrastructure/events/EventManager.h"
#include "meta/boosts/Prop.h"
#include "tests/support/MainSceneFixture.h"

namespace shopfloor::testing {
namespace {

using engine::UiScreenRect;

bool Overlap(const UiScreenRect& a, const UiScreenRect& b) {
    constexpr float kSlack = 0.5f;
    return a.min.x < b.max.x - kSlack && b.min.x < a.max.x - kSlack && a.min.y < b.max.y - kSlack &&
           b.min.y < a.max.y - kSlack;
}
bool Inside(const UiScreenRect& r, float width, float height) {
    constexpr float kSlack = 0.5f;
    return r.min.x >= -kSlack && r.min.y >= -kSlack && r.max.x <= width + kSlack && r.max.y <= height + kSlack;
}
bool Outside(const UiScreenRect& r, float width, float height) {
    return r.max.x <= 0 || r.max.y <= 0 || r.min.x >= width || r.min.y >= height;
}
std::string Describe(const UiScreenRect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << "," << r.min.y << ")-(" << r.max.x << "," << r.max.y << ")";
    return out.str();
}

const engine::UiCanvas* CanvasOf(const engine::SceneObject& object) {
    return object.GetComponentInParent<engine::UiCanvas>();
}

class HudWindowShapesTest : public MainSceneFixture {
protected:
    // A frame as the window plays it: the game steps, the UI is laid out and
    // the free area handed back.
    void WindowFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frames(1);
            LayOut();
            engine::Screen::SetFreeArea(layout.FreeArea());
        }
    }
    void LayOut() {
        layout.Build(session->World(), engine::Camera::Main(), engine::Screen::Width(), engine::Screen::Height());
    }
    void Raise(ClientEventType type, const std::vector<std::any>& param = {}) {
        EventManager::Instance().DispatchClientEvent(type, param);
        WindowFrames(30);
    }

    // The HUD's widgets: its topmost pictures, each with the rectangles of
    // everything drawn in it.
    struct Widget {
        std::string path;
        std::vector<UiScreenRect> rects;
        UiScreenRect bounds;
    };
    std::vector<Widget> Widgets() {
        std::vector<Widget> widgets;
        for (size_t k = 0; k < layout.Items().size(); ++k) {
            const engine::UiDrawItem& item = layout.Items()[k];
            const engine::Component* component = item.image ? static_cast<const engine::Component*>(item.image)
                                                            : static_cast<const engine::Component*>(item.text);
            if (!component) continue;
            const engine::UiCanvas* canvas = CanvasOf(component->GetSceneObject());
            if (!canvas || !canvas->coversWorldLabels) continue;
            // The widget is the highest object above with a picture of its own, below the canvas.
            const engine::SceneObject* top = nullptr;
            for (const engine::SceneObject* o = &component->GetSceneObject(); o && o != &canvas->GetSceneObject();
                 o = o->Parent()) {
                if (o->GetComponent<engine::UiImage>()) top = o;
            }
            if (!top) continue;
            const std::string path = top->Path();
            auto it = std::find_if(widgets.begin(), widgets.end(), [&](const Widget& w) { return w.path == path; });
            if (it == widgets.end()) {
                widgets.push_back({path, {}, item.rect});
                it = widgets.end() - 1;
            }
            it->rects.push_back(item.rect);
            it->bounds = {{std::min(it->bounds.min.x, item.rect.min.x), std::min(it->bounds.min.y, item.rect.min.y)},
                          {std::max(it->bounds.max.x, item.rect.max.x), std::max(it->bounds.max.y, item.rect.max.y)}};
        }
        return widgets;
    }

    // Everything the players saw go wrong, checked on what is laid out now.
    void ExpectNothingHidden(const std::string& when) {
        LayOut();
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        const std::vector<Widget> widgets = Widgets();
        EXPECT_GE(widgets.size(), 4u) << when;
        for (size_t a = 0; a < widgets.size(); ++a) {
            for (size_t b = a + 1; b < widgets.size(); ++b) {
                EXPECT_FALSE(Overlap(widgets[a].bounds, widgets[b].bounds))
                    << when << ": " << widgets[a].path << " " << Describe(widgets[a].bounds) << " overlaps "
                    << widgets[b].path << " " << Describe(widgets[b].bounds);
            }
        }
        for (const engine::UiDrawItem& item : layout.Items()) {
            const engine::Component* component = item.image ? static_cast<const engine::Component*>(item.image)
                                                            : static_cast<const engine::Component*>(item.text);
            if (!component || item.kind == engine::UiDrawItem::Kind::Slider) continue;
            const engine::UiCanvas* canvas = CanvasOf(component->GetSceneObject());
            const std::string path = component->GetSceneObject().Path();
            const bool world = canvas->renderMode == engine::UiCanvas::RenderMode::WorldSpace;
            // Nothing is cut at the screen's edge: on screen whole, or not at all.
            // (A panel put away far off the screen is not cut either.)
            if (item.text && !Outside(item.rect, width, height)) {
                EXPECT_TRUE(Inside(item.rect, width, height)) << when << ": the text \"" << item.text->text << "\" of "
                                                              << path << " is cut at the edge " << Describe(item.rect);
            }
            if (!world || layout.Faded(*canvas) || Outside(item.rect, width, height)) continue;
            // A world label that is not faded lies under no widget.
            for (const Widget& widget : widgets) {
                for (const UiScreenRect& r : widget.rects) {
                    EXPECT_FALSE(Overlap(item.rect, r)) << when << ": " << path << " " << Describe(item.rect)
                                                        << " is under " << widget.path << " " << Describe(r);
                }
            }
        }
    }

    engine::UiLayout layout;
};

TEST_F(HudWindowShapesTest, NothingOverlapsOrIsCutAndThePlayerSitsInTheFreeAreaAtEveryWindowShape) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{800, 600}, Size{720, 1280}, Size{1080, 1920}}) {
        std::ostringstream named;
        named << size.width << "x" << size.height;
        const std::string shape = named.str();
        SCOPED_TRACE(shape);
        Boot();
        engine::Screen::SetSize(size.width, size.height);
        WindowFrames(120);  // the curtain is gone
        // Every boost in use, so every button and the badge over the player show.
        for (const char* prop : {"PropEarn", "PropMove", "PropSuper"}) {
            Get<Prop>(std::string("Hud/SafeArea/Boosts/Props/") + prop).GetSceneObject().SetActive(true);
        }
        Object("Hud/SafeArea/Boosts/BtnMoney").SetActive(true);
        for (int id : {Prop::EarnId, Prop::MoveId, Prop::HolderId}) Raise(ClientEventType::OnClickTryProp, {id});
        ASSERT_TRUE(Object("Hud/SafeArea/Boosts/Screen/PlayerBadge").ActiveInHierarchy());

        // Around the first room, the till and the back wall's spots included.
        engine::SceneObject& player = session->World().FindObjectOfType<Player>()->GetSceneObject();
        struct Spot {
            float x, z;
        };
        for (const Spot spot : {Spot{0, 0}, Spot{-5, -4}, Spot{5, -4}, Spot{-5, 3}, Spot{5, 3}, Spot{0, 3}}) {
            std::ostringstream at;
            at << shape << " at (" << spot.x << ", " << spot.z << ")";
            const std::string when = at.str();
            player.SetPosition({spot.x, player.Position().y, spot.z});
            WindowFrames(90);
            ExpectNothingHidden(when);
            // The player stands in the middle of the free area (unless the
            // room's bounds hold the camera back).
            const engine::Camera* camera = engine::Camera::Main();
            const auto* follow = camera->GetSceneObject().GetComponent<engine::CameraFollow>();
            const engine::Vector3 look = follow->LookPoint(follow->target->Position() + follow->targetOffset);
            const engine::Vector3 seen = camera->WorldToScreenPoint(look);
            const engine::Screen::Area free = layout.FreeArea();
            EXPECT_NEAR(seen.x, free.CenterX(), 2) << when;
            EXPECT_NEAR(seen.y, free.CenterY(), 2) << when;
            EXPECT_GT((free.maxX - free.minX) * (free.maxY - free.minY),
                      0.4f * static_cast<float>(size.width * size.height))
                << when;
            for (const UiScreenRect& widget : layout.DockedCovers()) {
                EXPECT_FALSE(Overlap(widget, {{free.minX, free.minY}, {free.maxX, free.maxY}})) << when;
            }
        }
        // A tall screen sees the room about as wide as a square one.
        const engine::Camera* camera = engine::Camera::Main();
        if (size.height > size.width) {
            EXPECT_GT(camera->EffectiveFieldOfView(), camera->fieldOfView * 1.5f);
        }

        // The panels fit too: their own buttons apart, their texts whole.
        struct Panel {
            ClientEventType open;
            const char* close;
        };
        for (const Panel panel : {Panel{ClientEventType::OpenSettingPanel, "SettingPanel/Window/BtnClose"},
                                  Panel{ClientEventType::OpenDailyRewardPanel, "DailyRewardPanel/Window/BtnClose"},
                                  Panel{ClientEventType::OpenAddMoneyPanel, "AddMoneyPanel/Window/BtnClose"}}) {
            Raise(panel.open);
            ExpectNothingHidden(shape + " with " + panel.close);
            const auto& targets = layout.HitTargets();
            for (size_t a = 0; a < targets.size(); ++a) {
                for (size_t b = a + 1; b < targets.size(); ++b) {
                    if (!targets[a].button || !targets[b].button) continue;
                    const engine::UiCanvas* canvas = CanvasOf(targets[a].button->GetSceneObject());
                    if (canvas != CanvasOf(targets[b].button->GetSceneObject()) || canvas->coversWorldLabels) continue;
                    // The backdrop that closes the panel lies under all of it.
                    const auto full = [&](const UiScreenRect& r) {
                        return r.Size().x >= static_cast<float>(size.width) - 1;
                    };
                    if (full(targets[a].rect) || full(targets[b].rect)) continue;
                    EXPECT_FALSE(Overlap(targets[a].rect, targets[b].rect))
                        << shape << ": " << targets[a].button->GetSceneObject().Path() << " overlaps "
                        << targets[b].button->GetSceneObject().Path();
                }
            }
            Get<engine::UiButton>(panel.close).Click();
            WindowFrames(30);
        }
    }
    engine::Screen::ResetSize();
}

}  // namespace
}  // namespace shopfloor::testing
