#pragma once
// The in-scene HUD bar of a business scene; the HUD's ExternGUIButtonController on "Game_UI"
// implements it (installed through Service<IExternGUIButtonController> while it lives). Neutral
// answer: there is no HUD bar, nothing changes.
#include <string>

class IExternGUIButtonController
{
public:
    virtual ~IExternGUIButtonController() = default;
    /// Makes every HUD bar button interactable or not (with its disabled look).
    virtual void handleButtons(bool interactable) { (void)interactable; }
    /// Shows the HUD's hint with the text for 3 s (the blockade overlay's basher button asks it).
    virtual void activateBlockadeBasherInformationPanel(const std::string& text) { (void)text; }
    /// The quest screen closed after the first quest was finished: shows the unlock notice once.
    virtual void activateQuestFinishedInfoPanel() {}
};
