#pragma once
// The blockade figures of a business building: which floors are blocked, the cash price, the
// countdown and the boss money that ends a running countdown. Floors are negative indexes (-1 the
// first floor).
#include "game/foundation/IdleNumber.h"

class BlockadeRules
{
public:
    /// Every fifth floor from the sixth (-6, -11, ...) needs one, unless the barrier remover is owned.
    static bool FloorNeedsBlockade(int thisIdle);
    /// (|thisIdle| - 1) / 5: 1 for floor -6, 2 for -11; 0 for floors -1 to -5.
    static int getBlockadeNumber(int thisIdle);
    /// The table price / both barrier-cost skill factors, x 5 in the fourth city.
    static IdleNumber getCashMoneyNeededForUnblocking(int thisIdle);
    /// The table countdown / both barrier-time skill factors.
    static float getSecondsNeededForUnblocking(int thisIdle);
    /// The minutes left, rounded half to even (0 when less than half a minute is left).
    static IdleNumber getBossMoneyNeededForUnblocking(int thisIdle, float blockadeTime);
};
