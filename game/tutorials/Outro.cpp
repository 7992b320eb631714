#include "game/tutorials/Outro.h"

#include "engine/core/PlayerPrefs.h"

namespace
{
void show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object && object->activeSelf() != shown)
        object->setActive(shown);
}
} // namespace

void Outro::start()
{
    engine::PlayerPrefs::SetInt(kPagePref, 0);
}

void Outro::SwitchText()
{
    engine::PlayerPrefs::SetInt(kPagePref, engine::PlayerPrefs::GetInt(kPagePref, 0) + 1);
}

// Pages 0 and 1 leave the two buttons as the scene set them; a negative page changes nothing.
void Outro::update()
{
    const int page = engine::PlayerPrefs::GetInt(kPagePref, 0);
    if (page < 0)
        return;
    show(WelcomeText1, page == 0);
    show(WelcomeText2, page == 1);
    show(WelcomeText3, page >= 2);
    if (page < 2)
        return;
    show(TutorialButton, true);
    show(SwitchButton, false);
}
