#pragma once
// The HUD's "SkilltreeButton" of a business scene (progression's scene part puts it on "Game_UI"):
// while the tree is locked it shows the unlock dialog "SkilltreeDialog" under the HUD,
// else it opens the skill-tree screen "Skilltree" on top. Clicks go through the click debounce.
#include "engine/core/Component.h"

class SkilltreeHudButton : public engine::Component
{
public:
    static constexpr const char* kObjectName = "SkilltreeButton";

    void OpenSkillTreePanel();

protected:
    void awake() override;
    void onDestroy() override;

private:
    int _listener = 0;
};
