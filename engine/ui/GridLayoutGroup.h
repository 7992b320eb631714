#pragma once
// Lays the children out in cells of one size, row by row from the top left. The column count is
// fixed (FixedColumnCount), follows from a fixed row count (FixedRowCount), or is as many as fit
// the width (Flexible). The filled block of cells is aligned in the rect by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine
{

class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount
    };

    Vec2 cellSize{100.f, 100.f};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void setLayout(Axis axis) override;
    uint64_t layoutFieldsStamp() const override;
    /// The number of columns and rows the current children take.
    std::pair<int, int> cellCounts() const;

protected:
    Totals totals(Axis axis) const override;

private:
    int columnsFitting(float width) const;
};

} // namespace engine
