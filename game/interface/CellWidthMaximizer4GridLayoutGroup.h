#pragma once
// At start, widens the cells of the grid on its object to fill the grid's width: the width of its
// rect divided by the column count when the grid has a fixed column count, else the whole width.
// The cell height is kept; spacing and padding are not subtracted.
#include "engine/core/Component.h"

namespace Assets
{

class CellWidthMaximizer4GridLayoutGroup : public engine::Component
{
protected:
    void start() override;
};

} // namespace Assets
