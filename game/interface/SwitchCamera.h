#pragma once
// The two glide buttons of a business scene's HUD ("Game_UI/ScrollUp", "Game_UI/ScrollDown"): they
// glide the building's scroll view ("Canvas/ScrollView", content "ScrollContents") over `duration`
// seconds of game time until the transfer station ("House/Sky/TransferStation") or the deepest
// unlocked floor (the first locked one when none is unlocked) stands at the top of the view's part
// below the HUD's top bar ("Top"). A touch
// once the glide has run 0.4 s stops it; a touch before does not (the tap that started it is one).
// The buttons are shown exactly while the main tutorial (tutorial-store entry "A1") is past step 22.
//
// A goal the content cannot reach (the view's scroll limits) is brought within them, so every glide
// arrives; a new glide replaces the running one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class FloorController;

class SwitchCamera : public engine::Component
{
public:
    static constexpr const char* kScrollUp = "ScrollUp";
    static constexpr const char* kScrollDown = "ScrollDown";
    static constexpr const char* kScrollView = "Canvas/ScrollView";
    static constexpr const char* kTopEnd = "House/Sky/TransferStation";
    static constexpr const char* kTopBar = "Top";
    static constexpr const char* kTutorialEntry = "A1";
    static constexpr int kButtonsTutorialStep = 22;

    void lerpToTop();
    void lerpToBottom();
    /// The goal of the running (or last) glide, in the content's anchored position.
    engine::Vec2 goal() const { return _lerpTo; }

    float duration = 5.f;
    float timeBufferBeforeTriggering = 0.4f;
    float timeSinceTriggering = 0.f;
    float t = 0.f;
    bool camMoveActive = false;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void startGlide(engine::RectTransform* target);
    engine::Routine glide(engine::Ref<engine::RectTransform> target);
    engine::Vec2 goalFor(engine::RectTransform& target) const;
    void showButtons();

    engine::Ref<engine::Button> topFastForward;
    engine::Ref<engine::Button> bottomFastForward;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentPanel;
    engine::Ref<engine::RectTransform> topEnd;
    engine::Ref<engine::RectTransform> bottomEnd;
    engine::Ref<engine::RectTransform> _topBar;
    engine::Ref<FloorController> _floorController;
    engine::RoutineHandle currentCorutine;
    engine::Vec2 _lerpTo;
    int _upListener = 0;
    int _downListener = 0;
};
