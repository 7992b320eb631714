#pragma once
// The shop's skill-point section as drawn: one row per entry of ShopPanelController::kSkillPointRows
// (two to a line: one point and ten points of a city), each with its title, "YouHaveTextSkill",
// "YouHaveTextCash" and the buttons "ButtonBossMoney" and "ButtonCash" with their "Price"; and the
// hidden confirmation panels under "Scroll View", each with "Content"/"Button" and
// "Content"/"CloseButton".
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class ShopSkillPointsLayout
{
public:
    static constexpr engine::Vec2 kRowSize{480.f, 340.f};
    /// Lines of the section's grid, two rows to a line.
    static constexpr int kGridRows = 4;

    /// Fills the section (a grid of kRowSize cells) with the rows.
    static void buildRows(engine::GameObject& section);
    static void buildConfirmPanels(engine::GameObject& scrollView);
};
