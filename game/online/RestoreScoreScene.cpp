// The scene "RestoreScoreScene": the restore dialog "RestoreScoreCanvas/SafeAreaPanel/RestoreScorePanel"
// with its title bar "Titel", the setup view, the request view with the found account, the
// not-found, loading and finished views, and the two forms it sends.
#include "engine/core/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/online/CheckPlatformSavedForm.h"
#include "game/online/LoadJSONForm.h"
#include "game/online/RestoreScorePanelController.h"

namespace
{
using engine::UiFactory;
using engine::Vec2;

// The offsets below count from the middle of the parent. The title bar, 160 high at y 570, reaches
// from 490 to 650, and 650 is half of the panel's 1300.
constexpr Vec2 kPanelSize{940.f, 1300.f};
constexpr Vec2 kFieldSize{760.f, 80.f};
constexpr Vec2 kButtonSize{520.f, 120.f};
constexpr engine::Color kFieldColor{1.f, 1.f, 1.f, 1.f};

// `name` names only the object, while `key` goes to the LocalizedText component, so the two may
// differ: the title bar's object "Title" carries the key "RestoreScore".
engine::Text& localized(engine::GameObject& parent, const std::string& name, const std::string& key, Vec2 at, Vec2 size,
                        int fontSize)
{
    engine::Text& text = DialogLayout::darkText(parent, name, at, size, fontSize);
    text.gameObject().addComponent<engine::LocalizedText>(key);
    return text;
}

// The key serves twice: as the caption the button is created with and as the key of a
// LocalizedText on its child "Text". Without such a child the button keeps the bare key as its
// caption. The returned reference lets callers chain their listener.
engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& key, Vec2 at,
                       Vec2 size = kButtonSize)
{
    engine::Button& made = UiFactory::createButton(parent, name, key, at, size);
    if (engine::GameObject* label = made.gameObject().findChild("Text"))
        label->addComponent<engine::LocalizedText>(key);
    return made;
}

/// A white field with its value text drawn over it, under a label.
void field(engine::GameObject& parent, const std::string& label, const std::string& labelKey,
           const std::string& background, const std::string& value, float y)
{
    // The label sits right on the field's upper edge: half the field (40) plus half the label (30)
    // gives the 70. With y = 400 the field spans 360 to 440 and the label 440 to 500.
    localized(parent, label, labelKey, {0.f, y + 70.f}, {760.f, 60.f}, 34);
    UiFactory::createImage(parent, background, {0.f, y}, kFieldSize, nullptr, kFieldColor);
    DialogLayout::darkText(parent, value, {0.f, y}, {740.f, 70.f}, 36);
}

// The InputField sits on the background image's own object, and the text it works with is a child
// of that object, so it has to be created and handed over here.
engine::InputField& input(engine::GameObject& parent, const std::string& name, float y)
{
    engine::GameObject& object = UiFactory::createImage(parent, name, {0.f, y}, kFieldSize).gameObject();
    engine::InputField& typed = object.addComponent<engine::InputField>();
    typed.setTextComponent(&DialogLayout::darkText(object, "Text", {0.f, 0.f}, kFieldSize, 34));
    return typed;
}

void buildTitle(engine::GameObject& panel)
{
    engine::GameObject& title = UiFactory::createImage(panel, "Titel", {0.f, 570.f}, {940.f, 160.f}).gameObject();
    // The text is moved 40 to the left to make room for the exit button: it ends at x = 310 (-40 +
    // 350), and the button, 110 wide at 400, begins at 345.
    localized(title, "Title", "RestoreScore", {-40.f, 0.f}, {700.f, 120.f}, 56);
    UiFactory::createButton(title, "ExitButton", "X", {400.f, 0.f}, {110.f, 110.f});
}

// The listener holds the dialog by reference. That works because the dialog is a component of the
// same panel this view hangs under; a view moved to an object that outlives the panel would call
// into a destroyed dialog.
void buildSetupView(engine::GameObject& panel, RestoreScorePanelController& dialog)
{
    engine::GameObject& view =
        UiFactory::createStretched(panel, "ActivateInSetupPanel", {0.f, 0.f, 180.f, 0.f}).gameObject();
    engine::GameObject& inner = UiFactory::createStretched(view, "Panel").gameObject();
    localized(inner, "Text", "ActivateSignInForRestore", {0.f, 200.f}, {800.f, 300.f}, 40);
    DialogLayout::darkText(inner, "Platform", {0.f, 0.f}, {800.f, 80.f}, 44);
    button(view, "SettingsButton", "Settings", {0.f, -250.f})
        .onClick.addListener([&dialog] { dialog.OnCallSettingsButtonClicked(); });
}

// From top to bottom: the player's own account data, the find button at 20, then the found account
// at -170 and the button that restores it at -330. The listeners only forward to the dialog; no
// state is kept here.
void buildRequestView(engine::GameObject& panel, RestoreScorePanelController& dialog)
{
    engine::GameObject& view = UiFactory::createStretched(panel, "RequestPanel", {0.f, 0.f, 180.f, 0.f}).gameObject();
    field(view, "UserIdLabel", "RestoreYourId", "FieldBackgroundUserId", "UserId", 400.f);
    field(view, "SecretLabel", "RestoreSecret", "FieldBackgroundSecret", "Secret", 400.f);
    field(view, "SocialIdLabel", "RestorePlatformAccount", "FieldBackgroundSocialId", "SocialId", 220.f);
    DialogLayout::darkText(view, "Platform", {0.f, 140.f}, {760.f, 60.f}, 32);
    button(view, "FindButton", "RestoreFind", {0.f, 20.f})
        .onClick.addListener([&dialog] { dialog.OnFindOldUserButtonClicked(); });
    field(view, "NewUserIdLabel", "RestoreFoundAccount", "FieldBackgroundNewUser", "NewUserId", -170.f);
    button(view, "RestoreButton", "RestoreScore", {0.f, -330.f})
        .onClick.addListener([&dialog] { dialog.OnRestoreButtonClicked(); });
    // The typed restore: made, never shown.
    input(view, "UserIdInput", -100.f);
    // These inputs share their space with the visible rows, so the layout holds only while they
    // stay hidden: this one spans -240 to -160, across the found-account field at -210 to -130.
    input(view, "SecretInput", -200.f);
    input(view, "SocialIdInput", -300.f);
    engine::GameObject& platforms =
        UiFactory::createImage(view, "SocialPlatformDropdown", {0.f, -400.f}, kFieldSize).gameObject();
    DialogLayout::darkText(platforms, "SocialPlatform", {0.f, 0.f}, kFieldSize, 34);
    button(view, "RestoreUserIdButton", "RestoreScore", {0.f, -500.f})
        .onClick.addListener([&dialog] { dialog.OnRestoreUserIdButtonClicked(); });
}

void buildResultViews(engine::GameObject& panel, RestoreScorePanelController& dialog)
{
    engine::GameObject& notFound =
        UiFactory::createStretched(panel, "UserNotFoundPanel", {0.f, 0.f, 180.f, 0.f}).gameObject();
    localized(notFound, "Text", "RestoreUserNotFound", {0.f, 100.f}, {800.f, 400.f}, 40);

    engine::GameObject& loading =
        UiFactory::createStretched(panel, "LoadingPanel", {0.f, 0.f, 180.f, 0.f}).gameObject();
    // The loading and finished views fill the same area as the request view, so each gets a
    // panel-coloured Image of its own; without it, a request view still active beneath would show
    // through.
    loading.addComponent<engine::Image>().setColor(DialogLayout::kPanelColor);
    engine::GameObject& inner = UiFactory::createStretched(loading, "Panel").gameObject();
    localized(inner, "Text", "RestoreLoading", {0.f, 120.f}, {800.f, 120.f}, 44);
    DialogLayout::darkText(inner, "TimePassed", {0.f, -20.f}, {600.f, 90.f}, 48);

    engine::GameObject& finished =
        UiFactory::createStretched(panel, "RestoreFinishedPanel", {0.f, 0.f, 180.f, 0.f}).gameObject();
    finished.addComponent<engine::Image>().setColor(DialogLayout::kPanelColor);
    localized(finished, "Text", "RestoreFinished", {0.f, 150.f}, {800.f, 300.f}, 44);
    button(finished, "ContinueButton", "RestoreContinue", {0.f, -250.f})
        .onClick.addListener([&dialog] { dialog.OnContinueButtonClicked(); });
}

// Adds the form and controller components first and the views after them, since the view builders
// need the controller's reference for their button listeners.
void buildRestoreScoreScene(engine::Scene& scene)
{
    engine::GameObject& panel = DialogLayout::panel(scene, "RestoreScoreCanvas", "RestoreScorePanel", kPanelSize);
    panel.addComponent<CheckPlatformSavedForm>();
    // This form gets a child object of its own, named by the form's constant, whereas
    // CheckPlatformSavedForm sits on the panel itself.
    UiFactory::createUiObject(panel, LoadJSONForm::kObjectName).gameObject().addComponent<LoadJSONForm>();
    DialogLayout::addSound(panel, "ClickSound");
    // The components wake once the whole scene is built, so they find every child.
    auto& dialog = panel.addComponent<RestoreScorePanelController>();
    buildTitle(panel);
    buildSetupView(panel, dialog);
    buildRequestView(panel, dialog);
    buildResultViews(panel, dialog);
}

// Constructing this static object registers the builder under the scene's name during static
// initialisation; the builder itself is only passed as a pointer here. If the linker drops this
// object file, the scene name stays unregistered.
engine::SceneRegistration g_scene(RestoreScorePanelController::kSceneName, &buildRestoreScoreScene);
} // namespace
