// The template "Prefabs/DaCapoAlFine": the replay panel over the whole screen. It holds the outro
// (three pages on a paper page, paged by "SwitchButton"); the last page shows the outro video and the
// replay "Button", which starts the game anew. The panel's own image takes every tap below it.
#include "engine/core/Resources.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/interface/StreamVideo.h"
#include "game/tutorials/DaCapoAlFineController.h"
#include "game/tutorials/Outro.h"

#include <string>

namespace
{
using engine::UiFactory;

constexpr const char* kBackSprite = "Tutorial/outro_back";
constexpr const char* kPageSprite = "Tutorial/outro_page";
constexpr const char* kButtonSprite = "Tutorial/outro_button";
constexpr const char* kVideoStill = "Tutorial/outro_video";
constexpr const char* kDonSprite = "Sprites/DonBonus/Don";

constexpr const char* kPages[] = {
    "Thank you for playing the first version of Ravelwick.",
    "The family has grown since: new cities, new businesses and new ways to earn are waiting for you.",
    "Your old game cannot go on in this version. Start anew with 18000 boss money as our thank-you.",
};
constexpr engine::Vec2 kPageCentre{0.f, 100.f};
constexpr engine::Vec2 kPageSize{960.f, 1320.f};
/// The texts and the video lie on the page, the buttons below it; all in the panel's units.
constexpr engine::Vec2 kTextCentre{0.f, 290.f};
constexpr engine::Vec2 kTextSize{820.f, 440.f};
constexpr int kTextFontSize = 56;
constexpr engine::Vec2 kVideoCentre{0.f, -270.f};
constexpr engine::Vec2 kVideoSize{768.f, 432.f};
constexpr engine::Vec2 kButtonCentre{0.f, -760.f};
constexpr engine::Vec2 kButtonSize{480.f, 150.f};

engine::Image& picture(engine::GameObject& parent, const std::string& name, const char* sprite, engine::Vec2 at,
                       engine::Vec2 size)
{
    engine::Image& image = UiFactory::createImage(parent, name, at, size, engine::spriteFromPath(sprite));
    image.setRaycastTarget(false);
    return image;
}

engine::GameObject& pageText(engine::GameObject& root, int page)
{
    engine::Text& text =
        DialogLayout::darkText(root, "WelcomeText" + std::to_string(page + 1), kTextCentre, kTextSize, kTextFontSize);
    text.setText(kPages[page]);
    text.setResizeTextRange(kTextFontSize * 2 / 3, kTextFontSize);
    text.setResizeTextForBestFit(true);
    text.setRaycastTarget(false);
    text.gameObject().setActive(page == 0);
    return text.gameObject();
}

// The video plays on the last page only: it belongs to that page's text, which shows it. Until a
// video arrives (or without one) the still of a cinema screen stands in its place.
void addVideo(engine::GameObject& lastPage)
{
    engine::RectTransform& at = UiFactory::createUiObject(lastPage, "Video");
    UiFactory::place(at, kVideoCentre - kTextCentre, kVideoSize);
    engine::RawImage& screen = at.gameObject().addComponent<engine::RawImage>();
    screen.setTexturePath(kVideoStill);
    screen.setRaycastTarget(false);
    at.gameObject().addComponent<StreamVideo>().image = &screen;
}

engine::Button& button(engine::GameObject& root, const std::string& name, const std::string& label)
{
    engine::Button& made =
        UiFactory::createButton(root, name, label, kButtonCentre, kButtonSize, engine::spriteFromPath(kButtonSprite));
    if (engine::GameObject* text = made.gameObject().findChild("Text"))
        text->getComponent<engine::Text>()->setColor(DialogLayout::kDarkText);
    return made;
}

void buildReplayPanel(engine::GameObject& root)
{
    UiFactory::stretch(root.addComponent<engine::RectTransform>());
    root.addComponent<engine::Image>().setSprite(engine::spriteFromPath(kBackSprite));
    picture(root, "Page", kPageSprite, kPageCentre, kPageSize);
    picture(root, "Don", kDonSprite, {0.f, 620.f}, {200.f, 200.f});
    Outro& outro = root.addComponent<Outro>();
    outro.WelcomeText1 = &pageText(root, 0);
    outro.WelcomeText2 = &pageText(root, 1);
    outro.WelcomeText3 = &pageText(root, 2);
    addVideo(*outro.WelcomeText3);
    engine::Button& next = button(root, "SwitchButton", "Next");
    next.onClick.addListener([&outro] { outro.SwitchText(); });
    outro.SwitchButton = &next.gameObject();
    engine::Button& replay = button(root, DaCapoAlFineController::kButton, "Play again");
    replay.gameObject().setActive(false);
    outro.TutorialButton = &replay.gameObject();
    root.addComponent<DaCapoAlFineController>();
}

engine::TemplateRegistration g_replayPanel(SaveLoadManager::kRestartDialogTemplate, &buildReplayPanel);
} // namespace
