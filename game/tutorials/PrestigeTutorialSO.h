#pragma once
// The prestige hint of "ScenesOverviewScene" (on the overview's dialog): every frame, while the
// tutorial setting "PrestigeAvailable" is 1, the arrow at the first card's prestige button shows;
// otherwise it stays as it is. A tap on that button hides it (the next frame shows it again while
// the flag is still 1).
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/tutorials/TutorialHints.h"
#include "game/widgets/ButtonBindings.h"

class PrestigeTutorialSO : public engine::Component
{
public:
    static constexpr const char* kPrestigeAvailableKey = "PrestigeAvailable";

    /// Bound to the prestige button.
    virtual void PrestigeClicked();

    TutorialHints::Object TutArrow1;
    /// The button bound to PrestigeClicked, set where the component is added.
    engine::Ref<engine::Button> prestigeButton;

protected:
    void start() override;
    void update() override;

private:
    ButtonBindings _buttons;
};
