/*
 * Collects the parts of a quest box once, by path, and then lets callers fill them without asking
 * which ones exist. Each setter looks its reference up anew and does nothing when it is empty. The
 * methods are const because they change the objects on the screen, not the references held here.
 */
#include "game/rewards/QuestBox.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/Transform.h"

namespace
{
engine::GameObject* objectAt(engine::GameObject* parent, const char* path)
{
    return parent ? parent->findChild(path) : nullptr;
}
} // namespace

// Every part is assigned anew, so nothing of a box taken earlier remains. All parts but the
// finished view are looked up below the running view; without that view they end up empty too.
void QuestBox::take(engine::GameObject* object)
{
    engine::GameObject* view = objectAt(object, "RunningQuest");
    box = object;
    running = view;
    finished = objectAt(object, "FinishedQuest");
    description = engine::componentAt<engine::Text>(view, "ContentBoxDescription");
    rewardImage = engine::componentAt<engine::Image>(view, "RewardImage");
    rewardAmount = engine::componentAt<engine::Text>(view, "RewardAmount");
    progressBar = engine::componentAt<engine::Image>(view, "ProgressBar");
    progressText = engine::componentAt<engine::Text>(view, "ProgressBar/Text");
    completeButton = engine::componentAt<engine::Button>(view, "CompleteButton");
    tutorialArrow = objectAt(view, "CompleteButton/TutorialArrow1");
    barBackground = objectAt(view, "BarBackground");
    barFrame = objectAt(view, "BarFrame");
}

// The two views exclude each other, so one call always switches both.
void QuestBox::showRunning(bool shown) const
{
    setActive(running.get(), shown);
    setActive(finished.get(), !shown);
}

// The progress text lies below the bar object and disappears with it.
void QuestBox::showProgress(bool shown) const
{
    setActive(progressBar, shown);
    setActive(barBackground.get(), shown);
    setActive(barFrame.get(), shown);
    setActive(description, shown);
}

// Tells the button's own active flag, which can be set even while the running view around it is
// hidden.
bool QuestBox::collectShown() const
{
    engine::Button* button = completeButton.get();
    return button && button->gameObject().activeSelf();
}

void QuestBox::setDescription(const std::string& text) const
{
    if (engine::Text* t = description.get())
        t->setText(text);
}

void QuestBox::setProgress(const std::string& text, double fill) const
{
    if (engine::Text* t = progressText.get())
        t->setText(text);
    if (engine::Image* bar = progressBar.get())
        bar->setFillAmount(static_cast<float>(fill));
}

void QuestBox::setRewardIcon(const engine::SpriteRef& sprite) const
{
    if (engine::Image* icon = rewardImage.get())
        icon->setSprite(sprite);
}

void QuestBox::setRewardAmount(const std::string& text) const
{
    if (engine::Text* t = rewardAmount.get())
        t->setText(text);
}

// Old listeners go first: a box offered twice would otherwise run both callbacks on one click.
// Without a button the callback is dropped.
void QuestBox::offerCollect(std::function<void()> onCollect) const
{
    engine::Button* button = completeButton.get();
    if (!button)
        return;
    button->gameObject().setActive(true);
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(onCollect));
}

void QuestBox::hideCollect() const
{
    // The arrow is a child of the button but is switched off itself too, so it does not reappear
    // when offerCollect shows the button again.
    setActive(completeButton, false);
    setActive(tutorialArrow.get(), false);
}

engine::Vec3 QuestBox::rewardPosition() const
{
    engine::Image* icon = rewardImage.get();
    // A box without an icon gives a default vector, not an error.
    return icon ? icon->transform().position() : engine::Vec3{};
}
