#pragma once
// An information panel with an intro page and an explanation page. The button of the child
// "SpeakingBubbleImagePanel" turns from the intro to the explanation; the question mark opens the
// explanation (and the panel); the exit button hides both pages and the panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class InformationPanelController : public engine::Component
{
public:
    static constexpr const char* kNextButtonChild = "SpeakingBubbleImagePanel";

    engine::Ref<engine::GameObject> introPanel;
    engine::Ref<engine::GameObject> explantionPanel;
    engine::Ref<engine::Button> nextPanelButton;

    void onExitButton();
    void onQuestionMarkButtonClicked();

protected:
    void start() override;
    void onDestroy() override;

private:
    int _listener = 0;
};
