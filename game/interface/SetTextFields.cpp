/*
 * Draws one index in start() and sets each tip active or inactive by comparing its position with
 * it.
 */
#include "game/interface/SetTextFields.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void SetTextFields::start()
{
    // Leaves early so that the draw has at least one tip to choose from.
    if (tips.empty())
        return;
    const int shown = engine::Random::range(0, static_cast<int>(tips.size()));
    for (size_t i = 0; i < tips.size(); ++i)
        if (engine::GameObject* tip = tips[i].get())
            tip->setActive(static_cast<int>(i) == shown);
}
