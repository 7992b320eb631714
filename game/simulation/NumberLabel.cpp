/*
 * Remembers the last value written; setObject and clear both drop it, so the next show writes even
 * an equal number, and repeated clears write the empty text once.
 */
#include "game/simulation/NumberLabel.h"

#include "engine/core/GameObject.h"
#include "game/simulation/BuildingObjects.h"

void NumberLabel::setObject(engine::GameObject* object)
{
    _object = object;
    _shown.reset();
    _cleared = false;
}

void NumberLabel::show(const IdleNumber& number)
{
    if (_shown && *_shown == number.getValue())
        return;
    BuildingObjects::setText(_object.get(), number.ToString());
    _shown = number.getValue();
    _cleared = false;
}

void NumberLabel::clear()
{
    if (_cleared)
        return;
    BuildingObjects::setText(_object.get(), std::string{});
    _shown.reset();
    _cleared = true;
}
