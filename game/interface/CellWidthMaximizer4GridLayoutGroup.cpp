/*
 * Sets the grid's cell width once, at start, from the rect's width at that moment; a later resize
 * does not change it.
 */
#include "game/interface/CellWidthMaximizer4GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Assets
{

void CellWidthMaximizer4GridLayoutGroup::start()
{
    auto* grid = getComponent<engine::GridLayoutGroup>();
    auto* rect = getComponent<engine::RectTransform>();
    if (!grid || !rect)
        return;
    // One column is the fallback, which also keeps a constraintCount of 0 out of the division. A
    // width of 600 with 3 fixed columns gives 200.
    int columns = 1;
    if (grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount && grid->constraintCount > 0)
        columns = grid->constraintCount;
    grid->cellSize.x = rect->rect().width / static_cast<float>(columns);
}

} // namespace Assets
