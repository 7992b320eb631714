#pragma once
// The table of skill kinds: each kind's name (the enumeration's) and its factor curve, the ten
// single-precision factors of levels 1 to 10. Kinds without a curve have factor 1 at every level.
#include "game/foundation/SkillItemType.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class SkillKinds
{
public:
    using Curve = std::array<float, 10>;

    /// Every kind, in enumeration order (0 to 50).
    static const std::vector<SkillItemType>& all();
    static std::string name(SkillItemType kind);
    /// The kind's curve, or none for a kind without one.
    static std::optional<Curve> curve(SkillItemType kind);
    /// The curve's letter A to O, or '-' for none.
    static char curveLetter(SkillItemType kind);
};
