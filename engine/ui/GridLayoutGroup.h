#pragma once
#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Lays children out in a grid of equal cells, filling rows (or columns) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    // Columns and rows the current children take.
    glm::ivec2 CellCount() const;
    // Width and height of the filled cells including padding (for sizing a scroll content).
    glm::vec2 PreferredSize() const;

private:
    glm::ivec2 CellCountFor(int childCount) const;
};

} // namespace engine::ui
