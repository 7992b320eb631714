#pragma once
// The outro under its second name: the same component as Outro.
#include "game/tutorials/Outro.h"

class OutroController : public Outro
{
};
