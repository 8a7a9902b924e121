/*
 * Checks where a border arrow is placed for a target given as an offset from the screen centre,
 * and how arrows crowded together are spread out. Arrow feeds the fields straight through the
 * component's own description, so no scene file is loaded; the tests then call Place and compare
 * positions in pixels from the bottom left. The spreading test needs no component, as that
 * function works on plain points around the centre.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"

namespace shopfloor {
namespace {

// A 1280 x 720 screen with a 20 px margin: half sizes 620 x 340, centre (640, 360).
class BorderArrowTest : public ::testing::Test {
protected:
    BorderArrow& Arrow(bool viewInScreen, float centerOffZone) {
        engine::Json fields = {
            {"_borderOffset", 20}, {"_viewInScreen", viewInScreen}, {"_centerOffZone", centerOffZone}};
        auto* arrow = world.CreateObject("Arrow")->AddComponent<BorderArrow>();
        // Field reading needs a context, but the fields set here are two numbers and a flag, so
        // there are no object references to bind and deferred bindings are dropped.
        struct NoRefs : engine::ReadContext {
            void DeferBinding(std::string, void*, Binder) override {}
        } context;
        engine::Fields<BorderArrow> described;
        BorderArrow::Describe(described);
        for (auto& [key, value] : fields.items()) described.Find(key)->read(*arrow, value, context);
        arrow->SetScreenSize(1280, 720);
        return *arrow;
    }
    engine::World world;
};

TEST_F(BorderArrowTest, OffScreenTargetsPutTheArrowOnTheEdgeTheyLieBeyond) {
    const BorderArrow& arrow = Arrow(false, 0);
    struct Case {
        engine::Vector2 r;
        engine::Vector3 at;
    };
    const Case cases[] = {
        {{0, 5000}, {640, 700, 0}},  // straight above: top edge centre
        {{0, -5000}, {640, 20, 0}},  // straight below
        {{1240, 680}, {1260, 700, 0}},  // on the diagonal: the right edge wins the tie
        {{-2000, 100}, {20, 391, 0}},  // left edge, slope 0.05
        {{300, -1000}, {742, 20, 0}},  // bottom edge, x = 340 / (1000 / 300)
    };
    // For (-2000, 100) the left edge lies 620 from the centre, so the height is 620 x 0.05 = 31
    // and the point is (640 - 620, 360 + 31).
    for (const Case& c : cases) {
        const BorderArrow::Placement p = arrow.Place(c.r);
        EXPECT_TRUE(p.onBorder);
        EXPECT_NEAR(p.pivotLocalPosition.x, c.at.x, 1e-3f) << c.r.x << ", " << c.r.y;
        EXPECT_NEAR(p.pivotLocalPosition.y, c.at.y, 1e-3f) << c.r.x << ", " << c.r.y;
        EXPECT_EQ(p.direction.x, c.r.x);
        EXPECT_EQ(p.direction.y, c.r.y);
    }
    // The second argument is a scale that the position is divided by: (640 / 0.5, 700 / 2).
    const BorderArrow::Placement halfScale = arrow.Place({0, 5000}, {0.5f, 2});
    EXPECT_NEAR(halfScale.pivotLocalPosition.x, 1280, 1e-3f);
    EXPECT_NEAR(halfScale.pivotLocalPosition.y, 350, 1e-3f);
}

TEST_F(BorderArrowTest, OnScreenTargetsHideTheArrowUnlessItMayStandOnThem) {
    const BorderArrow& hiding = Arrow(false, 0);
    EXPECT_TRUE(hiding.Place({300, 100}).hidden);
    // A hidden arrow is also parked at ten times the centre, 6400 = 10 x 640, far outside the
    // screen.
    EXPECT_NEAR(hiding.Place({300, 100}).pivotLocalPosition.x, 6400, 1e-3f);
    EXPECT_NEAR(hiding.Place({300, 100}).pivotLocalPosition.y, 3600, 1e-3f);

    // Central zone: radius sqrt(0.1) x 620, about 196 px.
    const BorderArrow& showing = Arrow(true, 0.1f);
    EXPECT_TRUE(showing.Place({190, 0}).hidden);
    // (-100, 150) is about 180 px from the centre, inside the 196 px zone, although it lies off
    // both axes.
    EXPECT_TRUE(showing.Place({-100, 150}).hidden);
    const BorderArrow::Placement on = showing.Place({200, 0});
    EXPECT_FALSE(on.hidden);
    EXPECT_FALSE(on.onBorder);
    EXPECT_NEAR(on.pivotLocalPosition.x, 840, 1e-3f);
    EXPECT_NEAR(on.pivotLocalPosition.y, 360, 1e-3f);
}

TEST(BorderArrowSpread, ArrowsThatWouldStackSpreadAlongTheBorderInTheirOrder) {
    using engine::Vector2;
    const Vector2 half{620, 340};
    struct Case {
        const char* what;
        std::vector<Vector2> points;
        float gap;
    };
    const Case cases[] = {
        {"two on one spot of the top edge", {{100, 340}, {100, 340}}, 60},
        {"three in the top right corner", {{620, 340}, {615, 340}, {620, 330}}, 60},
        {"far apart already", {{-600, -340}, {0, 340}}, 60},
        {"more than the border holds", std::vector<Vector2>(40, Vector2{0, -340}), 200},
    };
    for (const Case& c : cases) {
        std::vector<Vector2> points = c.points;
        BorderArrow::SpreadAlongBorder(points, half, c.gap);
        // Points that cannot all have the wished gap share the border evenly: its length is 4 x
        // 960 = 3840, so 40 points get 96 each instead of 200.
        const float gap = std::min(c.gap, 4 * (half.x + half.y) / static_cast<float>(points.size()));
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector2 p = points[i];
            EXPECT_TRUE(std::abs(std::abs(p.x) - half.x) < 0.01f || std::abs(std::abs(p.y) - half.y) < 0.01f)
                << c.what << ": stays on the border";
            for (size_t k = i + 1; k < points.size(); ++k) {
                // Summing both differences gives the distance along the border for points on one
                // side or on two sides that meet: (620, 330) and (610, 340) are 10 + 10 = 20
                // apart.
                const float apart = std::abs(p.x - points[k].x) + std::abs(p.y - points[k].y);
                EXPECT_GE(apart, gap * 0.99f) << c.what << ": " << i << " and " << k;
            }
        }
        if (std::string(c.what) == "far apart already") {
            EXPECT_EQ(points, c.points) << "arrows clear of each other stay where they are";
        }
    }
}

}  // namespace
}  // namespace shopfloor
