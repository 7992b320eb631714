/*
 * A stored flag polled per frame turns the arrow on; clearing it hides nothing, since hiding is
 * left to the virtual tap handler.
 */
#include "game/tutorials/PrestigeTutorialSO.h"

#include "game/foundation/TutorialSettings.h"

void PrestigeTutorialSO::start()
{
    _buttons.bind(prestigeButton.get(), [this] { PrestigeClicked(); });
}

void PrestigeTutorialSO::update()
{
    if (TutorialSettings::getInstance().GetInt(kPrestigeAvailableKey) == 1)
        TutorialHints::setActive({&TutArrow1}, true);
}

void PrestigeTutorialSO::PrestigeClicked()
{
    TutorialHints::setActive({&TutArrow1}, false);
}
