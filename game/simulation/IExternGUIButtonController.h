#pragma once
// The in-scene HUD bar of a business scene; the HUD's ExternGUIButtonController on "Game_UI"
// implements it (installed through Service<IExternGUIButtonController> while it lives). Neutral
// answer: there is no HUD bar, nothing changes.
class IExternGUIButtonController
{
public:
    virtual ~IExternGUIButtonController() = default;
    /// Makes every HUD bar button interactable or not (with its disabled look).
    virtual void handleButtons(bool interactable) { (void)interactable; }
};
