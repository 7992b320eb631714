#pragma once
// The HUD buttons of every business scene, added to "Game_UI" after the bars (by the interface's
// scene part): two rows over the sky with the screens' buttons, the city packs (hidden at first) and
// the two glide buttons, and the HUD's ExternGUIButtonController and SwitchCamera (the rewards' HUD
// part has placed the chest-inventory button before). The hint
// templates the HUD shows ("Prefabs/ReachQuest", "Prefabs/CompleteDailyQuests", "Prefabs/ReachFloor")
// and the unlock notice "Prefabs/UnlockInformation" are registered here.
namespace engine
{
class GameObject;
} // namespace engine

class HudButtons
{
public:
    static constexpr const char* kSocialButton = "SocialButton";
    static constexpr const char* kTutorialArrow = "TutorialArrow";

    static void addTo(engine::GameObject& hud);
};
