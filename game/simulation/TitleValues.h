#pragma once
// A manager effect strength per title; 0 for a value outside the titles.
#include "game/foundation/ManagerObject.h"

struct TitleValues
{
    float junior;
    float senior;
    float executive;

    float pick(ManagerObject::Titles title) const
    {
        switch (title)
        {
        case ManagerObject::Titles::Junior:
            return junior;
        case ManagerObject::Titles::Senior:
            return senior;
        case ManagerObject::Titles::Executive:
            return executive;
        }
        return 0.f;
    }
};
