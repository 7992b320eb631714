#pragma once
// The outro: three pages of text, one per tap on "SwitchButton" (bound to SwitchText); the last one
// hides that button and shows `TutorialButton`, whose action its scene binds. The page is the plain
// preference "ActiveText", set to 0 when the outro starts; values above 2 show the last page.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Outro : public engine::Component
{
public:
    static constexpr const char* kPagePref = "ActiveText";

    engine::Ref<engine::GameObject> WelcomeText1;
    engine::Ref<engine::GameObject> WelcomeText2;
    engine::Ref<engine::GameObject> WelcomeText3;
    engine::Ref<engine::GameObject> SwitchButton;
    engine::Ref<engine::GameObject> TutorialButton;

    void SwitchText();

protected:
    void start() override;
    void update() override;
};
