/*
 * Tests the UI layer from layout through to input. Scenes are put together in a World,
 * UiLayout::Build turns them into screen rects, draw items and hit targets for a given screen
 * size, and UiPointer takes presses, moves and releases through that layout to the joystick,
 * buttons and sliders. The layout is a result of the last Build, so a test that changes the scene
 * builds again before it looks. Screen coordinates have their origin at the bottom left with y
 * going up, and most expected numbers are worked out for 1280 × 720.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PointerPressSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiPortraitRect.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace {

using engine::SceneObject;
using engine::UiLayout;
using engine::UiRect;
using engine::UiScreenRect;
using engine::Vector2;

// An empty optional means the object has no place on screen. ASSERT_TRUE then returns from this
// helper only, so the calling test carries on with its next check; `what` tells which case failed.
void ExpectRect(std::optional<UiScreenRect> actual, UiScreenRect expected, const char* what) {
    ASSERT_TRUE(actual) << what;
    EXPECT_NEAR(actual->min.x, expected.min.x, 0.01) << what;
    EXPECT_NEAR(actual->min.y, expected.min.y, 0.01) << what;
    EXPECT_NEAR(actual->max.x, expected.max.x, 0.01) << what;
    EXPECT_NEAR(actual->max.y, expected.max.y, 0.01) << what;
}

// Gives each test a fresh world with one canvas, "Hud", and a layout that is empty until Build is
// called. At the default 1280 × 720 one canvas pixel is one screen pixel.
class UiLayoutTest : public ::testing::Test {
protected:
    // Where the two anchors coincide, `size` is the element's own extent. Where they are spread,
    // it is added to the span between them: anchors 0..1 on a 1280 wide canvas with a size of -40
    // give 1240.
    SceneObject* Element(const char* name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                         Vector2 offset, Vector2 size) {
        SceneObject* object = world.CreateObject(name, parent);
        auto* rect = object->AddComponent<UiRect>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->offset = offset;
        rect->size = size;
        return object;
    }
    engine::UiButton* Button(SceneObject* object) { return object->AddComponent<engine::UiButton>(); }
    // Takes the main camera anew on each call, so a camera that a test adds after the fixture was
    // constructed is used by its next Build.
    void Build(int width = 1280, int height = 720) { layout.Build(world, engine::Camera::Main(), width, height); }

    // Must stay the first member: members are initialised in declaration order, and the two
    // initialisers below already create objects in this world.
    engine::World world;
    SceneObject* canvasObject = world.CreateObject("Hud");
    engine::UiCanvas* canvas = canvasObject->AddComponent<engine::UiCanvas>();
    UiLayout layout;
};

TEST_F(UiLayoutTest, RectsFollowAnchorsPivotOffsetAndTheWindowScale) {
    // The pivot, here the middle, is laid on the anchor point (640, 360), so the rect reaches 100
    // to either side and 50 up and down: 540..740 by 310..410.
    SceneObject* centre = Element("Centre", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // Anchor and pivot are both the top right corner, so the offset moves that corner from (1280,
    // 720) to (1270, 700) and the size extends left and down from it.
    SceneObject* corner = Element("Corner", canvasObject, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
    SceneObject* safe = Element("Safe", canvasObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    // Anchored to its parent's corner, not the canvas's: Safe starts at (20, 20), and the offset
    // of 5 makes that (25, 25).
    SceneObject* inSafe = Element("Badge", safe, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
    SceneObject* moved = Element("Moved", canvasObject, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    // The object's own transform acts on top of its rect: the corner moves to (30, 40) and the 100
    // pixel sides become 200, ending at (230, 240).
    moved->SetLocalPosition({30, 40, 0});
    moved->SetLocalScale({2, 2, 1});
    // Inherits the scale of 2, so its 10 pixels become 20, measured back from the parent's top
    // right corner (230, 240).
    SceneObject* inMoved = Element("Inner", moved, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});

    struct Case {
        const char* what;
        int width, height;
        SceneObject* object;
        UiScreenRect rect;
    };
    const Case cases[] = {
        {"centred", 1280, 720, centre, {{540, 310}, {740, 410}}},
        {"top right with a margin", 1280, 720, corner, {{1170, 650}, {1270, 700}}},
        {"stretched, 20 in from each edge", 1280, 720, safe, {{20, 20}, {1260, 700}}},
        {"child of a stretched rect", 1280, 720, inSafe, {{25, 25}, {35, 35}}},
        {"local position and scale", 1280, 720, moved, {{30, 40}, {230, 240}}},
        {"children scale with their parent", 1280, 720, inMoved, {{210, 220}, {230, 240}}},
        {"twice the reference size: everything doubles", 2560, 1440, corner, {{2340, 1300}, {2540, 1400}}},
        {"twice the reference size: stretched", 2560, 1440, safe, {{40, 40}, {2520, 1400}}},
    };
    // The same scene is laid out again for each screen size, so a later Build must leave nothing
    // over from an earlier one.
    for (const Case& c : cases) {
        Build(c.width, c.height);
        ExpectRect(layout.RectOf(*c.object), c.rect, c.what);
    }

    // Matching the height only: a screen twice as tall scales by two.
    canvas->matchWidthOrHeight = 1;
    // Only the height counts here, 1440 / 720, which is why halving the width in the next check
    // changes nothing.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(1280, 1440), 2.0f);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(640, 1440), 2.0f);
    // At 0 only the width counts: 640 / 1280 is 0.5, although the screen is twice as tall as the
    // reference.
    canvas->matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(640, 1440), 0.5f);
}

// Two nested groups of 0.5 give 0.25 for what lies below them. The image's own alpha of 0.8 is
// multiplied in as well, giving 0.2, while the text keeps the plain 0.25.
TEST_F(UiLayoutTest, GroupAlphaMultipliesDownTheTreeAndHiddenObjectsAreLeftOut) {
    canvasObject->AddComponent<engine::UiGroup>()->SetAlpha(0.5f);
    SceneObject* panel = world.CreateObject("Panel", canvasObject);
    panel->AddComponent<engine::UiGroup>()->SetAlpha(0.5f);
    auto* image = panel->AddComponent<engine::UiImage>();
    image->color = {1, 0, 0, 0.8f};
    SceneObject* label = world.CreateObject("Label", panel);
    label->AddComponent<engine::UiText>()->text = "全部";
    SceneObject* hidden = world.CreateObject("Hidden", canvasObject);
    hidden->AddComponent<engine::UiText>()->text = "hidden";
    hidden->SetActive(false);
    SceneObject* outsideCanvas = world.CreateObject("Loose");
    outsideCanvas->AddComponent<engine::UiText>()->text = "no canvas";

    Build();
    // Only the panel's image and the label's text remain. The inactive object and the one without
    // a canvas above it yield no item.
    ASSERT_EQ(layout.Items().size(), 2u);
    EXPECT_EQ(layout.Items()[0].image, image) << "parents draw before their children";
    EXPECT_FLOAT_EQ(layout.Items()[0].color.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(layout.Items()[1].color.a, 0.25f);
    // Neither the label nor its panel has a UiRect, so both take the whole area of the canvas.
    ExpectRect(layout.RectOf(*label), {{0, 0}, {1280, 720}}, "no rect: fills the parent");

    // A single zero at the top makes the product zero for everything below, and such items are
    // dropped from the list instead of being listed with alpha 0.
    canvasObject->GetComponent<engine::UiGroup>()->SetAlpha(0);
    Build();
    EXPECT_TRUE(layout.Items().empty()) << "fully faded elements are not drawn";
}

TEST_F(UiLayoutTest, ButtonsAreHitTopmostFirstAndGroupsDecideWhetherTheyTakeClicks) {
    // Covers 440..840 by 160..560. Front, the later sibling, covers 590..690 by 310..410 in its
    // middle, so (640, 360) lies in both and (500, 360) in Back alone.
    SceneObject* back = Element("Back", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    SceneObject* front = Element("Front", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    engine::UiButton* backButton = Button(back);
    engine::UiButton* frontButton = Button(front);
    auto* group = front->AddComponent<engine::UiGroup>();

    Build();
    ASSERT_NE(layout.HitAt({640, 360}), nullptr);
    EXPECT_EQ(layout.HitAt({640, 360})->button, frontButton);
    EXPECT_EQ(layout.HitAt({500, 360})->button, backButton);
    EXPECT_EQ(layout.HitAt({10, 10}), nullptr);

    // A group that is not interactable still catches the hit. The result carries the flag, so a
    // caller has to check `interactable` as well as the button.
    group->interactable = false;
    Build();
    EXPECT_EQ(layout.HitAt({640, 360})->button, frontButton) << "still in the way";
    EXPECT_FALSE(layout.HitAt({640, 360})->interactable);

    // This flag, unlike the one above, takes the element out of hit testing, so the search goes on
    // to what lies below it.
    group->blocksRaycasts = false;
    Build();
    EXPECT_EQ(layout.HitAt({640, 360})->button, backButton) << "the pointer passes through";
}

// Either the button's own flag or that of a group above it is enough to dim the button. The colour
// is multiplied by DisabledTint and the alpha halved, from 1 to 0.5.
TEST_F(UiLayoutTest, AButtonThatTakesNoClicksIsDrawnDimmed) {
    SceneObject* buy = Element("Buy", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60});
    engine::UiButton* button = Button(buy);
    auto* image = buy->AddComponent<engine::UiImage>();
    image->color = {0.4f, 0.8f, 0.4f, 1};
    SceneObject* price = world.CreateObject("Price", buy);
    auto* label = price->AddComponent<engine::UiImage>();
    label->color = {1, 1, 1, 1};
    const float t = engine::UiLayout::DisabledTint;
    struct Case {
        const char* what;
        bool button, group;
        engine::Color color;
    };
    auto* group = canvasObject->AddComponent<engine::UiGroup>();
    for (const Case& c : {Case{"usable", true, true, {0.4f, 0.8f, 0.4f, 1}},
                          Case{"not interactable", false, true, {0.4f * t, 0.8f * t, 0.4f * t, 0.5f}},
                          Case{"in a group that takes no clicks", true, false, {0.4f * t, 0.8f * t, 0.4f * t, 0.5f}}}) {
        SCOPED_TRACE(c.what);
        // Both flags are set on each pass, so no case depends on what the one before it left
        // behind.
        button->interactable = c.button;
        group->interactable = c.group;
        Build();
        ASSERT_EQ(layout.Items().size(), 2u);
        EXPECT_FLOAT_EQ(layout.Items()[0].color.r, c.color.r);
        EXPECT_FLOAT_EQ(layout.Items()[0].color.g, c.color.g);
        EXPECT_FLOAT_EQ(layout.Items()[0].color.a, c.color.a);
        // The child image stays opaque: the dimming belongs to the button's own object and is not
        // handed down the way group alpha is.
        EXPECT_FLOAT_EQ(layout.Items()[1].color.a, 1.0f) << "only the button's own image";
    }
}

TEST_F(UiLayoutTest, WorldSpaceCanvasesFollowTheirObjectOnScreen) {
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    // With 90 degrees the view reaches as far up as the distance ahead, so half the screen height,
    // 360 pixels, spans 10 m at a distance of 10 m.
    camera->fieldOfView = 90;
    SceneObject* station = world.CreateObject("Station");
    station->SetPosition({0, 0, 10});
    SceneObject* bar = world.CreateObject("ProgressBar", station);
    auto* worldCanvas = bar->AddComponent<engine::UiCanvas>();
    worldCanvas->renderMode = engine::UiCanvas::RenderMode::WorldSpace;
    // Size is in canvas pixels and pixelSize in metres per canvas pixel, so 200 × 0.01 is 2 m, or
    // 72 screen pixels at 10 m.
    worldCanvas->size = {200, 100};
    worldCanvas->pixelSize = 0.01f;  // 2 m × 1 m
    bar->AddComponent<engine::UiImage>();

    Build();
    // At 10 m with a 90 degree view, 1 m is 36 pixels on a 720 pixel screen.
    ExpectRect(layout.RectOf(*bar), {{640 - 36, 360 - 18}, {640 + 36, 360 + 18}}, "centred on the station");

    // 5 m to the right at 36 pixels a metre is 180 pixels, which moves the centre from 640 to 820.
    station->SetPosition({5, 0, 10});
    Build();
    ExpectRect(layout.RectOf(*bar), {{820 - 36, 360 - 18}, {820 + 36, 360 + 18}}, "moved with it");

    // If the canvas took on this rotation it would be seen edge-on. The rect has to stay exactly
    // what it was before the turn.
    station->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // a character turning round
    Build();
    ExpectRect(layout.RectOf(*bar), {{820 - 36, 360 - 18}, {820 + 36, 360 + 18}}, "turned with it");
    ASSERT_EQ(layout.Items().size(), 1u);
    EXPECT_EQ(layout.Items()[0].rotation, 0) << "a world-space canvas faces the screen, its images upright";

    // Behind the camera there is no valid screen position, so RectOf returns an empty optional and
    // callers must test it before use.
    station->SetPosition({0, 0, -10});
    Build();
    EXPECT_FALSE(layout.RectOf(*bar)) << "behind the camera: not shown";
}

TEST_F(UiLayoutTest, BubblesKeptApartMoveUpBehindTheNearestAndStayOnTheScreen) {
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 90;  // 720 / 2 pixels per metre at 1 m
    // Makes a world canvas of its own with an image to draw. keepApart is what lets the layout
    // move it out of the way of others.
    auto bubble = [&](const char* name, engine::Vector3 at, bool keepApart = true) {
        SceneObject* object = world.CreateObject(name);
        object->SetPosition(at);
        auto* c = object->AddComponent<engine::UiCanvas>();
        c->renderMode = engine::UiCanvas::RenderMode::WorldSpace;
        c->size = {100, 50};  // 1 m × 0.5 m
        c->pixelSize = 0.01f;
        c->keepApart = keepApart;
        object->AddComponent<engine::UiImage>();
        return object;
    };
    // Built far to near, so the drawing order alone would favour the far one.
    SceneObject* farther = bubble("Farther", {0, 0, 12});
    // At 36 pixels a metre this is centred at (647.2, 363.6), inside Near's 617.5..662.5 by
    // 348.75..371.25, so it has to give way.
    SceneObject* far = bubble("Far", {0.2f, 0.1f, 10});
    SceneObject* near = bubble("Near", {0, 0, 8});
    // Overlaps Near on screen too, but without keepApart it neither moves nor counts in the
    // overlap check further down.
    SceneObject* plain = bubble("Plain", {0, 0, 9}, false);
    // Centred at x 640 + 17.5 × 36 = 1270 with a half width of 18, so it would reach 1288, 8
    // pixels past the edge.
    SceneObject* right = bubble("Right", {17.5f, 0, 10});
    // Centred at y 716.4 with a half height of 9, so it would reach 725.4, a little over the top.
    SceneObject* top = bubble("Top", {0, 9.9f, 10});
    // Centred at y -18 and reaching up to -9, so no part of it is on the screen. That sets it
    // apart from Right and Top, which are partly visible and get pulled in.
    SceneObject* outOfView = bubble("OutOfView", {0, -10.5f, 10});
    Build();

    // At 8 m a metre is 45 pixels.
    ExpectRect(layout.RectOf(*near), {{640 - 22.5f, 360 - 11.25f}, {640 + 22.5f, 360 + 11.25f}},
               "the nearest keeps its place");
    // At 9 m a metre is 40 pixels, so half of the 1 m width is 20 and half of the 0.5 m height is
    // 10.
    const float plainHalf = 360.0f / 9 * 0.5f;
    ExpectRect(layout.RectOf(*plain), {{640 - plainHalf, 360 - plainHalf / 2}, {640 + plainHalf, 360 + plainHalf / 2}},
               "an unmarked canvas is left where it is");
    // The checks below use fixed indices: 0 near, 1 far, 2 farther, 3 right, 4 top. Reordering the
    // list means changing them too.
    std::vector<UiScreenRect> placed;
    for (SceneObject* object : {near, far, farther, right, top}) {
        ASSERT_TRUE(layout.RectOf(*object)) << object->Name();
        placed.push_back(*layout.RectOf(*object));
    }
    EXPECT_NEAR(placed[1].Center().x, 640 + 0.2f * 36, 0.01) << "moved up, not sideways";
    EXPECT_GE(placed[1].min.y, placed[0].max.y) << "above the nearer one";
    EXPECT_GE(placed[2].min.y, placed[1].max.y) << "above both nearer ones";
    for (size_t a = 0; a < placed.size(); ++a) {
        EXPECT_GE(placed[a].min.x, 0);
        EXPECT_GE(placed[a].min.y, 0);
        EXPECT_LE(placed[a].max.x, 1280);
        EXPECT_LE(placed[a].max.y, 720);
        for (size_t b = a + 1; b < placed.size(); ++b) {
            // Two rects overlap only if they do so on both axes. The comparisons are strict, so
            // bubbles that merely touch count as apart.
            const bool overlap = placed[a].min.x < placed[b].max.x && placed[b].min.x < placed[a].max.x &&
                                 placed[a].min.y < placed[b].max.y && placed[b].min.y < placed[a].max.y;
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
    }
    // Pulling in leaves a margin of 4 pixels to the screen edge.
    EXPECT_NEAR(placed[3].max.x, 1280 - 4, 0.01) << "partly off the right edge: pulled in";
    EXPECT_NEAR(placed[4].max.y, 720 - 4, 0.01) << "partly off the top: pulled in";
    ASSERT_TRUE(layout.RectOf(*outOfView));
    EXPECT_NEAR(layout.RectOf(*outOfView)->Center().y, 360 - 10.5f * 36, 0.01)
        << "someone below the screen keeps the bubble there";
}

TEST_F(UiLayoutTest, AWorldCanvasNearTheCameraIsCappedAndOneUnderTheHudMovesOutOrFadesOverItsOwnPoint) {
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 90;  // 720 / 2 pixels per metre at 1 m
    // Marks the HUD as something world labels must keep clear of; the end of the test switches it
    // off to show that the effect depends on it.
    canvas->coversWorldLabels = true;
    // Hangs from the middle of the top edge and covers 440..840 by 620..720.
    Element("Bar", canvasObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 100})->AddComponent<engine::UiImage>();
    Element("Clear", canvasObject, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300})
        ->AddComponent<engine::UiImage>()
        ->color.a = 0;
    // A maxScale of 0 sets no cap: Graze, made without one, still comes out 36 pixels wide at 10
    // m.
    auto label = [&](const char* name, engine::Vector3 at, float maxScale = 0) {
        SceneObject* object = world.CreateObject(name);
        object->SetPosition(at);
        auto* c = object->AddComponent<engine::UiCanvas>();
        c->renderMode = engine::UiCanvas::RenderMode::WorldSpace;
        c->size = {100, 50};
        c->pixelSize = 0.01f;
        c->maxScale = maxScale;
        return object->AddComponent<engine::UiImage>();
    };
    const engine::UiImage* near = label("Near", {0, 0, 2}, 0.8f);  // 1.8 screen pixels a canvas pixel, uncapped
    const engine::UiImage* far = label("Far", {0, -3, 10}, 0.8f);  // 0.36: under the cap
    const engine::UiImage* under = label("Under", {0, 8, 10});  // centred at y 648, in the bar's 620..720
    const engine::UiImage* beside = label("Beside", {8, 8, 10});  // right of the bar
    // Centred at (100, 72), well inside the 300 × 300 image whose alpha is 0.
    const engine::UiImage* corner = label("Corner", {-15, -8, 10});  // on a transparent HUD image
    const engine::UiImage* graze = label("Graze", {0, 7.05f, 10});  // 605..623: its top under the bar, its point not
    // Finds the item of the latest Build that belongs to an image. A nullptr means it was not
    // drawn at all, which is different from being drawn faded.
    auto drawn = [&](const engine::UiImage* image) {
        const auto& items = layout.Items();
        const auto it =
            std::find_if(items.begin(), items.end(), [&](const engine::UiDrawItem& i) { return i.image == image; });
        return it == items.end() ? nullptr : &*it;
    };

    // The cap is in canvas pixels and grows with the screen: 100 × 0.8 is 80 pixels wide at 720
    // lines and 160 at 1440. The uncapped width doubles likewise, from 36 to 72.
    for (const int height : {720, 1440}) {
        Build(height * 16 / 9, height);
        const float k = static_cast<float>(height) / 720.0f;
        ASSERT_TRUE(drawn(near) && drawn(far));
        EXPECT_NEAR(drawn(near)->rect.Size().x, 80 * k, 0.01) << "capped at 0.8 on " << height << " lines";
        EXPECT_NEAR(drawn(far)->rect.Size().x, 36 * k, 0.01) << "a far one is left alone";
    }
    // Back to 1280 × 720, since the last pass of the loop left the layout at 2560 × 1440 and the
    // numbers below are for the smaller screen.
    Build();
    ASSERT_TRUE(drawn(under) && drawn(beside) && drawn(corner) && drawn(graze));
    // Its own point, y 648, lies in the bar's 620..720, so it is not moved clear like Graze, whose
    // point at 613.8 is still below the bar. It stays and is faded to 0.2.
    EXPECT_NEAR(drawn(under)->color.a, 0.2f, 1e-5) << "under the HUD's bar: faded";
    EXPECT_EQ(drawn(beside)->color.a, 1);
    EXPECT_EQ(drawn(corner)->color.a, 1) << "an invisible HUD image covers nothing";
    EXPECT_EQ(drawn(graze)->color.a, 1) << "its own point is clear: moved, not faded";
    EXPECT_NEAR(drawn(graze)->rect.max.y, 620 - UiLayout::kCoverGap, 0.01) << "moved down the shortest way out";
    // 640 - 18, its original left edge: the way down is the shortest, so nothing changes sideways.
    EXPECT_NEAR(drawn(graze)->rect.min.x, 622, 0.01) << "and no further";
    // The free area: the whole width under the bar (larger than the side beside it).
    const engine::Screen::Area free = layout.FreeArea();
    // Before the gap is taken off, the strip under the bar is 1280 × 620, while either side of the
    // bar offers only 440 × 720.
    EXPECT_NEAR(free.minX, 0, 0.01);
    EXPECT_NEAR(free.maxX, 1280, 0.01);
    EXPECT_NEAR(free.minY, 0, 0.01);
    EXPECT_NEAR(free.maxY, 620 - UiLayout::kCoverGap, 0.01);
    // The camera centres its picture there: what it looks at sits in the free area's middle.
    engine::Screen::SetFreeArea(free);
    // The view is updated after the free area is set and before the camera is asked for any
    // projection.
    camera->UpdateView(0);
    const engine::Vector3 centre = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, free.CenterX(), 0.01);
    EXPECT_NEAR(centre.y, free.CenterY(), 0.01);
    // The opposite direction must use the same shift: a ray through the middle of the free area
    // goes straight ahead, so picking agrees with what is drawn there.
    const engine::Ray ray = camera->ScreenPointToRay({free.CenterX(), free.CenterY()});
    EXPECT_NEAR(ray.direction.x, 0, 1e-4);
    EXPECT_NEAR(ray.direction.y, 0, 1e-4);
    // The free area belongs to Screen, not to this fixture, and would carry over into later tests.
    // The EXPECT checks before this line do not return on failure, so it is still reached.
    engine::Screen::ClearFreeArea();
    canvas->coversWorldLabels = false;
    Build();
    EXPECT_EQ(drawn(under)->color.a, 1) << "a canvas not marked covers nothing";
}

// The portrait rect sits beside the normal UiRect on one object and replaces it when width /
// height is under belowAspect. 720 / 1280 is 0.56 and under 0.75; 1280 / 720 is 1.78 and not.
TEST_F(UiLayoutTest, APortraitRectTakesOverOnTallScreensOnly) {
    SceneObject* label = Element("Level", canvasObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {240, 56});
    auto* tall = label->AddComponent<engine::UiPortraitRect>();
    tall->belowAspect = 0.75f;
    tall->anchorMin = tall->anchorMax = tall->pivot = {0.5f, 1};
    tall->offset = {0, -68};
    tall->size = {240, 56};
    canvas->matchWidthOrHeight = 0;  // one canvas pixel a screen pixel at 1280 wide
    // The reference is switched along with the screen to keep the scale at 1 in both builds, so
    // any difference comes from the choice of rect. The top edge is 1280 - 68 = 1212 here.
    canvas->referenceResolution = {720, 1280};
    Build(720, 1280);
    ExpectRect(layout.RectOf(*label), {{240, 1156}, {480, 1212}}, "portrait: the second row");
    canvas->referenceResolution = {1280, 720};
    Build(1280, 720);
    ExpectRect(layout.RectOf(*label), {{520, 664}, {760, 720}}, "landscape: its own rect");
}

// Adds a pointer with a joystick of radius 100 and one button covering 1080..1280 by 0..100.
// Points outside it count as the floor unless a test adds more UI.
class UiPointerTest : public UiLayoutTest {
protected:
    void SetUp() override {
        pointer.joystick.radius = 100;
        button = Button(Element("Upgrade", canvasObject, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 100}));  // bottom right
        button->onClick.Add([this] { ++clicks; });
        // Needed before the first press, because Down and Up look up what lies under the pointer
        // in the built layout.
        Build();
    }
    engine::Input& input() { return world.GetInput(); }
    // Begins a new input frame and then reads the axis. The PointerDown, PointerUp and PointerHeld
    // checks come after such a call, so they look at the frame it began.
    Vector2 Axis() {
        input().BeginFrame();
        return input().JoystickAxis();
    }

    engine::UiPointer pointer;
    engine::UiButton* button = nullptr;
    int clicks = 0;
};

TEST_F(UiPointerTest, ADragOnTheFloorSteersTheJoystickFromWhereTheFingerWentDown) {
    pointer.Down({300, 300}, layout, input());
    EXPECT_TRUE(pointer.joystick.Held());
    EXPECT_EQ(Axis(), (Vector2{0, 0}));
    EXPECT_TRUE(input().PointerDown());

    struct Case {
        Vector2 at;
        Vector2 axis;
    };
    // The axis is the distance from the press point (300, 300) divided by the radius: 50 / 100 is
    // 0.5. The last case is (300, 400) away, a length of 500, which is cut to 1 and keeps its
    // direction as (0.6, 0.8).
    const Case cases[] = {
        {{350, 300}, {0.5f, 0}},
        {{300, 200}, {0, -1}},
        {{600, 700}, {0.6f, 0.8f}},  // beyond the radius: full deflection in that direction
    };
    for (const Case& c : cases) {
        pointer.Move(c.at, input());
        const Vector2 axis = Axis();
        EXPECT_NEAR(axis.x, c.axis.x, 1e-5) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(axis.y, c.axis.y, 1e-5) << c.at.x << "," << c.at.y;
    }
    // The press point plus the cut axis times the radius: 300 + 60 and 300 + 80, although the
    // finger is at (600, 700).
    EXPECT_NEAR(pointer.joystick.Knob().x, 360, 1e-3) << "the knob stays on the base's rim";
    EXPECT_NEAR(pointer.joystick.Knob().y, 380, 1e-3);

    pointer.Up({600, 700}, layout, input());
    EXPECT_EQ(Axis(), (Vector2{0, 0})) << "released: no input";
    EXPECT_FALSE(pointer.joystick.Held());
    EXPECT_TRUE(input().PointerUp());
    EXPECT_EQ(input().PointerPosition(), (Vector2{600, 700}));

    // Moving without a press steers nothing.
    pointer.Move({900, 300}, input());
    EXPECT_EQ(Axis(), (Vector2{0, 0}));

    // Losing the pointer mid-drag (the window loses the focus) lets go of everything.
    pointer.Down({300, 300}, layout, input());
    pointer.Move({400, 300}, input());
    EXPECT_EQ(Axis(), (Vector2{1, 0}));
    pointer.Cancel(input());
    EXPECT_EQ(Axis(), (Vector2{0, 0}));
    EXPECT_FALSE(input().PointerHeld());
}

TEST_F(UiPointerTest, AButtonIsClickedByPressAndReleaseOnItAndNeverStartsTheJoystick) {
    pointer.Down({1200, 50}, layout, input());
    EXPECT_FALSE(pointer.joystick.Held());
    // The release is at another point than the press but on the same button, and that is what
    // makes it a click.
    pointer.Up({1190, 60}, layout, input());
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released off it: no click.
    pointer.Down({1200, 50}, layout, input());
    pointer.Move({600, 300}, input());
    pointer.Up({600, 300}, layout, input());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Axis(), (Vector2{0, 0}));

    // A drag that starts on the floor and ends on the button is steering, not a click.
    pointer.Down({600, 300}, layout, input());
    pointer.Move({1200, 50}, input());
    pointer.Up({1200, 50}, layout, input());
    EXPECT_EQ(clicks, 1);

    // A press on the button cut short by a lost focus clicks nothing, even when released there later.
    pointer.Down({1200, 50}, layout, input());
    pointer.Cancel(input());
    // The release lands on the button, so only Cancel having forgotten the press keeps the count
    // at 1.
    pointer.Up({1200, 50}, layout, input());
    EXPECT_EQ(clicks, 1);

    // A button that takes no clicks now still keeps the joystick away.
    button->interactable = false;
    // Brings the new flag into the layout before the next press looks up its target.
    Build();
    pointer.Down({1200, 50}, layout, input());
    EXPECT_FALSE(pointer.joystick.Held());
    pointer.Up({1200, 50}, layout, input());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, APressOnTheUiLeavesTheCollidersBehindItUnpressed) {
    world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    SceneObject* wall = world.CreateObject("Wall");  // fills the view behind the HUD
    wall->SetPosition({0, 0, 10});
    wall->AddComponent<engine::BoxCollider>()->size = {100, 100, 1};
    Build();
    // The pressed object is read after a step while the pointer is still down. The second step
    // lets the world see the release, so the next call starts from an unpressed state.
    auto pressedAfterPressAt = [&](Vector2 at) {
        pointer.Down(at, layout, input());
        world.Step(1.0f / 60.0f);
        SceneObject* pressed = world.PointerPresses().PressedObject();
        pointer.Up(at, layout, input());
        world.Step(1.0f / 60.0f);
        return pressed;
    };
    EXPECT_EQ(pressedAfterPressAt({1200, 50}), nullptr) << "on the button";
    // Still true although the pointer has been released by now; the press beside the button then
    // turns it to false.
    EXPECT_TRUE(input().PointerOverUi());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pressedAfterPressAt({600, 300}), wall) << "beside it";
    EXPECT_FALSE(input().PointerOverUi());
    button->interactable = false;
    Build();
    EXPECT_EQ(pressedAfterPressAt({1200, 50}), nullptr) << "a button that takes no clicks still covers what is behind";
}

TEST(UiSlider, ValueStaysInItsRangeAndChangesAreAnnouncedOnce) {
    engine::World world;
    auto* slider = world.CreateObject("Volume")->AddComponent<engine::UiSlider>();
    // The range is set before the listener is added, so only the SetValue calls below can be
    // recorded.
    slider->minValue = 10;
    slider->maxValue = 20;
    std::vector<float> announced;
    slider->onValueChanged.Add([&](float v) { announced.push_back(v); });

    struct Case {
        float set;
        float value;
        float normalized;
    };
    // Values are cut to 10..20 first and normalised afterwards: 15 gives (15 - 10) / 10 = 0.5, and
    // 25 is stored as 20, which gives 1.
    const Case cases[] = {
        {15, 15, 0.5f}, {25, 20, 1}, {-3, 10, 0}, {10, 10, 0},  // the last is no change
    };
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized) << c.set;
    }
    // Four calls but three entries: -3 had already been stored as 10, so setting 10 changed
    // nothing.
    EXPECT_EQ(announced, (std::vector<float>{15, 20, 10})) << "raised with the stored value, only on a real change";

    slider->SetValueWithoutNotify(12);
    EXPECT_FLOAT_EQ(slider->Value(), 12);
    EXPECT_EQ(announced.size(), 3u);

    // A range narrowed after the value was set still reads inside it.
    slider->maxValue = 11;
    // 12 was stored while the limit was 20. Writing maxValue is a plain assignment, so the limit
    // has to be applied again when the value is read.
    EXPECT_FLOAT_EQ(slider->Value(), 11);
    // Equal ends: one value, normalised to 0 (no division by zero).
    slider->minValue = slider->maxValue = 5;
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);
    // Ends given the other way round still bound the value.
    slider->minValue = 1;
    slider->maxValue = 0;
    // With ends 1 and 0 the value is held between the smaller and the larger of them, so 7 becomes
    // 1.
    slider->SetValue(7);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

TEST_F(UiPointerTest, ASliderFollowsThePointerFromPressToReleaseAndNeverStartsTheJoystick) {
    // 400 pixels wide from x 100 to 500, at the bottom left.
    SceneObject* bar = Element("Music", canvasObject, {0, 0}, {0, 0}, {0, 0}, {100, 0}, {400, 60});
    auto* slider = bar->AddComponent<engine::UiSlider>();
    int changes = 0;
    slider->onValueChanged.Add([&](float) { ++changes; });
    Build();

    pointer.Down({200, 30}, layout, input());
    EXPECT_FALSE(pointer.joystick.Held());
    // (200 - 100) / 400. The slider keeps its default range here, in which value and normalised
    // value are the same.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f) << "the press sets the value under it";
    pointer.Move({400, 600}, input());
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f) << "off the bar vertically, the drag goes on";
    pointer.Move({900, 30}, input());
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "beyond the end: the end";
    pointer.Up({900, 30}, layout, input());
    // One change for the press and one for each of the two moves. The release at x 900 leaves the
    // value at 1 and announces nothing.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Axis(), (Vector2{0, 0}));

    pointer.Move({100, 30}, input());
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "released: moving no longer drags";

    // A lost focus ends the drag too.
    pointer.Down({300, 30}, layout, input());
    pointer.Cancel(input());
    pointer.Move({100, 30}, input());
    // The press at x 300 set 0.5. Had the drag survived Cancel, the move to x 100 would have
    // brought it to 0.
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

    // A slider that takes no input keeps its value and still keeps the joystick away.
    slider->interactable = false;
    Build();
    pointer.Down({120, 30}, layout, input());
    // A live drag would have given 0.05 at x 120 and 0.95 here, so an unchanged 0.5 shows that
    // neither the press nor the move got through.
    pointer.Move({480, 30}, input());
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_FALSE(pointer.joystick.Held());
    pointer.Up({480, 30}, layout, input());

    // Drawn as one item in its fill colour.
    const auto& items = layout.Items();
    // The bar has no UiImage, so the item is found by its slider pointer. The last Build ran with
    // the slider not interactable, so this also shows that it is still drawn in that state.
    const bool drawn =
        std::any_of(items.begin(), items.end(), [&](const engine::UiDrawItem& i) { return i.slider == slider; });
    EXPECT_TRUE(drawn);
}

}  // namespace
