#pragma once
// The enumerations of the idle stages, shared by the whole game as IdleBase::IdleType,
// IdleBase::IdleTypeIds and IdleBase::OpMode (IdleBase inherits them). Kept apart so that the
// factor interfaces can name them without the stage class.
#include "game/foundation/IdleNumber.h"

#include <array>
#include <string>

struct IdleBaseTypes
{
    /// The stage kind; the key of worker cards and card factors.
    enum class IdleType : int
    {
        Floor = 1,
        Elevator = 2,
        Base = 3
    };
    /// The kind of stage value. 1 to 4 and 6 share their numbers with ManagerObject::Effect: a
    /// manager's effect acts on the value type of the same number.
    enum class IdleTypeIds : int
    {
        MOVE_TIME = 1,
        EARN_TIME = 2,
        CAPACITY = 3,
        LOAD_SPEED = 4,
        AMOUNT_MONEY_MOVERS = 5,
        LEVEL_UP_COST = 6,
        UNLOCK_CASH = 7,
        UNLOCK_SUPER_CASH = 8
    };
    /// How the accumulated per-level operation applies to the start value.
    enum class OpMode : int
    {
        Mult = 1,
        Add = 2,
        Nop = 3
    };
    /// The operation accumulated over the per-level factors or summands up to one level.
    struct IdleValueComponents
    {
        OpMode opMode = OpMode::Nop;
        IdleNumber opValue{IdleNumber::NaN};
    };

    static constexpr std::array<IdleTypeIds, 8> kAllIdleTypeIds{
        IdleTypeIds::MOVE_TIME,   IdleTypeIds::EARN_TIME,           IdleTypeIds::CAPACITY,
        IdleTypeIds::LOAD_SPEED,  IdleTypeIds::AMOUNT_MONEY_MOVERS, IdleTypeIds::LEVEL_UP_COST,
        IdleTypeIds::UNLOCK_CASH, IdleTypeIds::UNLOCK_SUPER_CASH};

    /// The enumeration name ("LEVEL_UP_COST"), as the override keys use it.
    static std::string idleTypeIdName(IdleTypeIds type);
};
