#pragma once
// One box of the quest screen as the quest managers fill it: the running view "RunningQuest" (the
// description, the progress bar with its text, background and frame, the reward's icon and amount
// and the collect button "CompleteButton") and the done view "FinishedQuest". Parts a box lacks
// stay empty and are skipped; the references empty themselves when the screen closes.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class QuestBox
{
public:
    /// Takes the parts of the box object (nothing: every part empty).
    void take(engine::GameObject* box);
    bool exists() const { return static_cast<bool>(box); }
    /// The running view, or the done view.
    void showRunning(bool running) const;
    /// The progress bar with its background and frame, and the description.
    void showProgress(bool shown) const;
    bool collectShown() const;
    void setDescription(const std::string& text) const;
    void setProgress(const std::string& text, double fill) const;
    void setRewardIcon(const engine::SpriteRef& sprite) const;
    void setRewardAmount(const std::string& text) const;
    /// Shows the collect button with `onCollect` as its only listener.
    void offerCollect(std::function<void()> onCollect) const;
    void hideCollect() const;
    /// The reward icon's world position, where reward icons fly from.
    engine::Vec3 rewardPosition() const;

    static void setActive(engine::GameObject* object, bool active)
    {
        if (object)
            object->setActive(active);
    }
    template <class C> static void setActive(const engine::Ref<C>& component, bool active)
    {
        if (C* c = component.get())
            c->gameObject().setActive(active);
    }

    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> running;
    engine::Ref<engine::GameObject> finished;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> completeButton;
    engine::Ref<engine::GameObject> tutorialArrow;
    engine::Ref<engine::GameObject> barBackground;
    engine::Ref<engine::GameObject> barFrame;
};
