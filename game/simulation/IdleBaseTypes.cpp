/*
 * Gives a stage value type the text of its enumerator, through a switch with one case for each
 * declared value.
 */
#include "game/simulation/IdleBaseTypes.h"

std::string IdleBaseTypes::idleTypeIdName(IdleTypeIds type)
{
    switch (type)
    {
    case IdleTypeIds::MOVE_TIME:
        return "MOVE_TIME";
    case IdleTypeIds::EARN_TIME:
        return "EARN_TIME";
    case IdleTypeIds::CAPACITY:
        return "CAPACITY";
    case IdleTypeIds::LOAD_SPEED:
        return "LOAD_SPEED";
    case IdleTypeIds::AMOUNT_MONEY_MOVERS:
        return "AMOUNT_MONEY_MOVERS";
    case IdleTypeIds::LEVEL_UP_COST:
        return "LEVEL_UP_COST";
    case IdleTypeIds::UNLOCK_CASH:
        return "UNLOCK_CASH";
    case IdleTypeIds::UNLOCK_SUPER_CASH:
        return "UNLOCK_SUPER_CASH";
    }
    // A number without an enumerator, such as 9, comes back as its digits, "9".
    return std::to_string(static_cast<int>(type));
}
