#pragma once
// The prestige hints of "MapScene" (on its "Scripts"). Every frame, while the open city is New York,
// the New York mark (on the city's button of the top bar) shows when the next prestige of "A1" is
// affordable, or else that of the first unlocked of "B1", "D1", "E1", "F1"; the mark stays as it
// was while neither is affordable and goes only when none of the four is unlocked. Once "A2" is
// unlocked both flags, "PrestigeAvailable" and "SetTutPanel", are cleared for good. The arrow at
// the scenes-overview button shows exactly while "PrestigeAvailable" is 1; the explanation panel
// shows while "SetTutPanel" is 1, until its "CloseButton" or the back key (while no screen lies over
// the map) clears the flag.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorials/TutorialHints.h"
#include "game/widgets/ButtonBindings.h"

#include <string>

class GameManager;
class SceneChangeManager;

class PrestigeTutorialMap : public engine::Component
{
public:
    static constexpr const char* kPrestigeAvailableKey = "PrestigeAvailable";
    static constexpr const char* kSetTutPanelKey = "SetTutPanel";
    static constexpr const char* kOverviewButton = "ScenesOverviewButton/Button";
    static constexpr const char* kPanelPath = "Canvas/PrestigeTutPanel";
    static constexpr const char* kMarkPath = "Canvas/Top/Image/ButtonNewYork/PrestigeMark";

    void checkIfPrestigePossible();
    /// Bound to the scenes-overview button.
    void YourCorvasoClicked();
    /// Bound to the explanation panel's close button.
    void ClosePanel();
    /// Whether the next prestige of the unlocked business is affordable in the open city: the
    /// cost-list entry at its counter, none (not affordable) for a counter outside the list.
    bool isNextPrestigeAffordable(const std::string& sceneId);

    TutorialHints::Object TutArrow1;
    TutorialHints::Object TutPanel;
    engine::Ref<SceneChangeManager> _SceneChangeManager;
    engine::Ref<GameManager> _gameManager;
    TutorialHints::Object newYorkPrestigeExclamationMark;
    TutorialHints::Object chicagoPrestigeExclamationMark;

protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    ButtonBindings _buttons;
};
