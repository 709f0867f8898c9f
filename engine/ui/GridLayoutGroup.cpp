/*
 * Works out how many columns and rows fit or are demanded, then places each active child by its
 * index. CellCountFor is the shared base: SetLayout uses its count to align and fill the grid, and
 * PreferredSize widens that count to cover all children. Both treat the start axis as the
 * direction filled first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

namespace {
int CeilDiv(int a, int b) {
    // Rounds up, so 7 children in rows of 3 need 3 rows.
    return b <= 0 ? a : (a + b - 1) / b;
}
} // namespace

glm::ivec2 GridLayoutGroup::CellCountFor(int n) const {
    const Rect r = rectTransform()->rect();
    int x = 1, y = 1;
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        x = fixed;
        y = CeilDiv(n, x);
    } else if (constraint == Constraint::FixedRowCount) {
        y = fixed;
        x = CeilDiv(n, y);
    } else {
        auto fit = [](float avail, float cell, float gap) {
            // A cell and gap that take no room would fit without limit; the clamp at the end
            // brings this down to the child count.
            if (cell + gap <= 0.0f) return INT_MAX;
            // A row of k cells has k - 1 gaps, so one gap is added to the room before dividing.
            // Room 320, cell 100 and gap 10 give 330 / 110 = 3. The 0.001 keeps rounding error
            // from losing a cell that fits exactly.
            return std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
        };
        x = fit(r.width - padding.left - padding.right, cellSize.x, spacing.x);
        y = fit(r.height - padding.top - padding.bottom, cellSize.y, spacing.y);
    }
    // The counts are cut to what the children can fill, with at least 1 each way. Filling rows
    // with 2 children where 5 x 4 cells fit gives 2 x 1.
    const int perMain = std::max(1, startAxis == Axis::Horizontal ? x : y);
    if (startAxis == Axis::Horizontal)
        return {std::clamp(x, 1, std::max(1, n)), std::clamp(y, 1, std::max(1, CeilDiv(n, perMain)))};
    return {std::clamp(x, 1, std::max(1, CeilDiv(n, perMain))), std::clamp(y, 1, std::max(1, n))};
}

glm::ivec2 GridLayoutGroup::CellCount() const {
    return CellCountFor(static_cast<int>(ActiveChildren().size()));
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(ActiveChildren().size());
    const glm::ivec2 c = CellCountFor(n);
    // The rows or columns actually filled, which may exceed the count that fits the rectangle.
    const int perMain = startAxis == Axis::Horizontal ? c.x : c.y;
    // With 7 children and 3 x 2 cells that fit, this is 3, so the size covers 3 rows.
    const int other = CeilDiv(n, std::max(1, perMain));
    const glm::ivec2 used = startAxis == Axis::Horizontal ? glm::ivec2(c.x, std::max(c.y, other))
                                                          : glm::ivec2(std::max(c.x, other), c.y);
    return {padding.left + padding.right + static_cast<float>(used.x) * cellSize.x +
                static_cast<float>(std::max(0, used.x - 1)) * spacing.x,
            padding.top + padding.bottom + static_cast<float>(used.y) * cellSize.y +
                static_cast<float>(std::max(0, used.y - 1)) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    const std::vector<RectTransform*> children = ActiveChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::ivec2 count = CellCountFor(n);
    const int perMain = std::max(1, startAxis == Axis::Horizontal ? count.x : count.y);

    // Corner values run upper left, upper right, lower left, lower right, so the remainder tells
    // right from left and the quotient lower from upper. LowerRight is 3 and gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    const glm::vec2 required(
        static_cast<float>(count.x) * cellSize.x + static_cast<float>(count.x - 1) * spacing.x,
        static_cast<float>(count.y) * cellSize.y + static_cast<float>(count.y - 1) * spacing.y);
    const Rect r = self->rect();
    // Room left beside the cells, shared out by childAlignment: 30 spare units at a fraction of
    // 0.5 move the grid by 15. It is negative when the cells outgrow the rectangle.
    const float surplusX = r.width - (required.x + padding.left + padding.right);
    const float surplusY = r.height - (required.y + padding.top + padding.bottom);
    const float startX = padding.left + surplusX * HorizontalFraction(childAlignment);
    const float startY = padding.top + surplusY * VerticalFractionFromTop(childAlignment);

    for (int i = 0; i < n; ++i) {
        // With 3 per row, child 4 lands in column 1 of row 1, counting from 0. A right or lower
        // start corner then mirrors the index.
        int px = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int py = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) px = count.x - 1 - px;
        if (cornerY == 1) py = count.y - 1 - py;
        const float x = startX + (cellSize.x + spacing.x) * static_cast<float>(px);
        const float y = startY + (cellSize.y + spacing.y) * static_cast<float>(py);
        RectTransform* c = children[static_cast<size_t>(i)];
        // Cells hang from the parent's upper-left corner.
        c->anchorMin = c->anchorMax = {0.0f, 1.0f};
        // Both anchors are one point, so sizeDelta is the full size.
        c->sizeDelta = cellSize;
        // The position is that of the pivot, and y is negated because it grows upwards from the
        // anchor. A 100 x 100 cell at x 110, y 0 with a centred pivot goes to (160, -50).
        c->SetAnchoredPosition({x + cellSize.x * c->pivot.x, -y - cellSize.y * (1.0f - c->pivot.y)});
    }
}

} // namespace engine::ui
