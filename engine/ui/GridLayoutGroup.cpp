#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <cmath>

namespace engine
{

uint64_t GridLayoutGroup::layoutFieldsStamp() const
{
    return groupStamp({cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                       static_cast<float>(constraintCount)});
}
namespace
{
int ceilDiv(int a, int b)
{
    return b <= 0 ? 0 : (a + b - 1) / b;
}
} // namespace

int GridLayoutGroup::columnsFitting(float width) const
{
    float inner = width - padding.horizontal() + spacing.x + 0.001f;
    return std::max(1, static_cast<int>(std::floor(inner / (cellSize.x + spacing.x))));
}

std::pair<int, int> GridLayoutGroup::cellCounts() const
{
    int n = static_cast<int>(layoutChildren().size());
    int columns;
    switch (constraint)
    {
    case Constraint::FixedColumnCount:
        columns = std::max(1, constraintCount);
        break;
    case Constraint::FixedRowCount:
        columns = std::max(1, ceilDiv(n, std::max(1, constraintCount)));
        break;
    default:
        columns = columnsFitting(rectTransform().rect().width);
        break;
    }
    int actualColumns = std::clamp(columns, 1, std::max(1, n));
    return {actualColumns, std::max(1, ceilDiv(n, columns))};
}

LayoutGroup::Totals GridLayoutGroup::totals(Axis axis) const
{
    int n = static_cast<int>(layoutChildren().size());
    int count;
    if (axis == Axis::Horizontal)
    {
        if (constraint == Constraint::FixedColumnCount)
            count = constraintCount;
        else if (constraint == Constraint::FixedRowCount)
            count = ceilDiv(n, std::max(1, constraintCount));
        else
            count = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    else
    {
        if (constraint == Constraint::FixedColumnCount)
            count = ceilDiv(n, std::max(1, constraintCount));
        else if (constraint == Constraint::FixedRowCount)
            count = constraintCount;
        else
            count = ceilDiv(n, columnsFitting(rectTransform().rect().width));
    }
    float cell = LayoutUtility::axisValue(cellSize, axis), gap = LayoutUtility::axisValue(spacing, axis);
    float size = paddingOn(axis) + std::max(0, count) * (cell + gap) - (count > 0 ? gap : 0.f);
    return {size, size, 0.f};
}

void GridLayoutGroup::setLayout(Axis axis)
{
    auto children = layoutChildren();
    auto [columns, rows] = cellCounts();
    float cell = LayoutUtility::axisValue(cellSize, axis), gap = LayoutUtility::axisValue(spacing, axis);
    int count = axis == Axis::Horizontal ? columns : rows;
    float start = startOffset(axis, count * cell + (count - 1) * gap);
    int perRow = constraint == Constraint::FixedColumnCount ? std::max(1, constraintCount) : columns;
    if (constraint == Constraint::Flexible)
        perRow = columnsFitting(rectTransform().rect().width);
    for (size_t i = 0; i < children.size(); ++i)
    {
        int index = static_cast<int>(i);
        int cellIndex = axis == Axis::Horizontal ? index % perRow : index / perRow;
        setChildAlongAxis(*children[i], axis, start + (cell + gap) * cellIndex, cell);
    }
}

} // namespace engine
