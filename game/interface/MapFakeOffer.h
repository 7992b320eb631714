#pragma once
// Whether the map tutorial's free demonstration unlock is over for this run of the game: set when
// the business carrying the offer is unlocked or the demonstration was shown; a new run starts with
// it clear and the map works it out again from its buttons.
#include "engine/core/ProcessState.h"

struct MapFakeOffer
{
    bool over = false;

    static bool& stopFaking() { return engine::processState<MapFakeOffer>().over; }
};
