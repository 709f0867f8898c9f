/*
 * Checks where a grid layout puts its cells: fill order, wrapping, hidden children, mirroring,
 * alignment and how often the layout runs. Build makes a canvas with a 520 x 400 grid panel and
 * numbered cells, a test then gets a layout by stepping the host, calling SetLayout or casting a
 * ray, and CellOffset reads the result back from world corners. Offsets are compared exactly, so
 * the numbers are whole canvas units.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Raycast.h"

using namespace engine;
using namespace uitest;

namespace {

using Grid = ui::GridLayoutGroup;

struct GridLayoutGroupTest : UiScene {
    Grid* grid = nullptr;
    // setup runs after the shared cell size, spacing and padding are set, so a test can override
    // them. It is captured by value because the builder that Start stores outlives this call.
    void Build(int children, const std::function<void(Grid&)>& setup) {
        Start([children, setup](Scene& s) {
            ui::Node c = MakeCanvas(s);
            ui::Node panel(c, "Grid");
            panel.Size(520, 400).With<Grid>([&](Grid& g) {
                g.cellSize = {100, 50};
                g.spacing = {10, 5};
                g.padding = {5, 0, 7, 0};
                setup(g);
            });
            // Cells start at 1 x 1, so a 100 x 50 cell later on shows that the grid resized it.
            for (int i = 0; i < children; ++i)
                ui::Node(panel, "Cell" + std::to_string(i)).Size(1, 1);
        });
        grid = Get<Grid>("Canvas/Grid");
    }
    // Upper-left corner of a cell, measured from the grid's upper-left, y growing downwards.
    glm::vec2 CellOffset(int i) {
        // The local grid is the panel's RectTransform and hides the member of the same name.
        // Corner 1 is the upper left, and world y grows upwards, hence the swapped subtraction for
        // y.
        const RectTransform* grid = Find("Canvas/Grid")->rectTransform();
        const RectTransform* cell = Find("Canvas/Grid/Cell" + std::to_string(i))->rectTransform();
        glm::vec3 g[4], c[4];
        grid->GetWorldCorners(g);
        cell->GetWorldCorners(c);
        return {c[1].x - g[1].x, g[1].y - c[1].y};
    }
};

TEST_F(GridLayoutGroupTest, FixedColumnsFillRowsFromTheUpperLeft) {
    Build(7, [](Grid& g) {
        g.constraint = Grid::Constraint::FixedColumnCount;
        g.constraintCount = 3;
    });
    host->Step();
    for (int i = 0; i < 7; ++i) {
        // Columns are 100 + 10 apart and rows 50 + 5, so cell 4 (column 1, row 1) lands at 5 + 110
        // = 115, 7 + 55 = 62.
        const glm::vec2 expected(5 + (i % 3) * 110, 7 + (i / 3) * 55);
        EXPECT_EQ(CellOffset(i), expected) << "cell " << i;
    }
    EXPECT_EQ(Find("Canvas/Grid/Cell0")->rectTransform()->sizeDelta, glm::vec2(100, 50));
    EXPECT_EQ(grid->CellCount(), glm::ivec2(3, 3));
    EXPECT_EQ(grid->PreferredSize(), glm::vec2(5 + 3 * 100 + 2 * 10, 7 + 3 * 50 + 2 * 5));
}

TEST_F(GridLayoutGroupTest, InactiveChildrenAreSkippedAndTheLayoutFollowsChanges) {
    Build(4, [](Grid& g) {
        g.constraint = Grid::Constraint::FixedColumnCount;
        g.constraintCount = 2;
    });
    Find("Canvas/Grid/Cell0")->SetActive(false);
    host->Step();
    // The visible cells close up by one slot: Cell3 takes the third, which is column 0 of row 1.
    EXPECT_EQ(CellOffset(1), glm::vec2(5, 7));
    EXPECT_EQ(CellOffset(2), glm::vec2(115, 7));
    EXPECT_EQ(CellOffset(3), glm::vec2(5, 62));
    Find("Canvas/Grid/Cell0")->SetActive(true);
    grid->SetLayout(); // at once, without waiting for the next frame
    EXPECT_EQ(CellOffset(0), glm::vec2(5, 7));
    EXPECT_EQ(CellOffset(3), glm::vec2(115, 62));
}

// A frame lays the canvases out once however many UI ray casts the game makes, and a ray cast
// after a child is hidden in the same frame already sees the grid close up.
TEST_F(GridLayoutGroupTest, OneLayoutAFrameAndRayCastsSeeChangesMadeInTheFrame) {
    Build(4, [](Grid& g) {
        g.constraint = Grid::Constraint::FixedColumnCount;
        g.constraintCount = 2;
    });
    host->Step(2);
    auto& registry = scene().System<ui::CanvasRegistry>();
    // The counter keeps running, so only its growth counts: fifteen ray casts must add nothing to
    // the five frames.
    const int before = registry.layoutCount();
    for (int frame = 0; frame < 5; ++frame) {
        for (int i = 0; i < 3; ++i)
            ui::RaycastAll(scene(), {100, 100});
        host->Step();
    }
    EXPECT_EQ(registry.layoutCount() - before, 5) << "one layout per frame";

    Find("Canvas/Grid/Cell0")->SetActive(false);
    ui::RaycastAll(scene(), {100, 100});
    EXPECT_EQ(CellOffset(1), glm::vec2(5, 7)) << "laid out again for the ray cast";
}

TEST_F(GridLayoutGroupTest, FlexibleFitsColumnsToTheWidthAndStartCornerMirrors) {
    // 520 - 5 padding fits four 100-wide cells with 10 spacing.
    Build(5, [](Grid& g) { g.startCorner = Grid::Corner::UpperRight; });
    host->Step();
    EXPECT_EQ(grid->CellCount().x, 4);
    // Mirroring stays inside the four-column block, which still begins at the left padding: cell 0
    // is in column 3 at 335, and cell 4 wraps to the right end of the next row.
    EXPECT_EQ(CellOffset(0), glm::vec2(5 + 3 * 110, 7));
    EXPECT_EQ(CellOffset(3), glm::vec2(5, 7));
    EXPECT_EQ(CellOffset(4), glm::vec2(5 + 3 * 110, 62));
}

TEST_F(GridLayoutGroupTest, ChildAlignmentCentresTheBlock) {
    Build(2, [](Grid& g) {
        // Without padding the block centres on the whole panel: (520 - 210) / 2 = 155 and (400 -
        // 50) / 2 = 175.
        g.padding = {};
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    host->Step();
    // Two cells: 210 wide, 50 tall, centred in 520 x 400.
    EXPECT_EQ(CellOffset(0), glm::vec2(155, 175));
    EXPECT_EQ(CellOffset(1), glm::vec2(265, 175));
}

} // namespace
