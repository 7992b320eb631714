#pragma once
// The poster wall, scene "PosterScene" (component of "PosterCanvas/SafeAreaPanel"): one slot button
// per element type under "UIPanel" showing the active element's picture (the caption "Text" hidden
// while a picture shows), the bonus frame, the information panel and the element list of a type.
// It works on the poster collection of the business scene below it, found on "Scripts".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/collection/PosterTypes.h"
#include "game/widgets/ButtonBindings.h"

class AvailableObjectsPanelController;
class PosterController;
class PosterSceneInformationFrameController;
class PosterSceneInformationPanelController;
class SceneChangeManager;

class PosterSceneController : public engine::Component
{
public:
    static constexpr const char* kSceneName = "PosterScene";
    static constexpr const char* kCanvas = "PosterCanvas";
    static constexpr const char* kUIPanel = "UIPanel";
    static constexpr const char* kFrame = "UIPanel/InformationFrame";
    static constexpr const char* kInformationPanel = "InformationPanel";
    static constexpr const char* kAvailableObjectsPanel = "AvailableObjectsPanel";
    static constexpr const char* kUpgradePanel = "UpgradePanel";

    /// The slot button of an element type under "UIPanel" ("MobButton", "HomeButton", "CarButton",
    /// "WealthButton"), its picture ("MobImage", ...); nullptr outside the four types.
    static const char* slotButtonName(PosterElementType type);
    static const char* slotImageName(PosterElementType type);

    void onMobButtonClicked();
    void onHomeButtonClicked();
    void onCarButtonClicked();
    void onWealthButtonClicked();
    /// Unless the click debounce refuses it, closes the poster scene.
    void onCardsSceneButtonClicked();
    void onInformationButtonClicked();
    /// Each active element's slot shows its picture and hides its caption; other slots keep theirs.
    void setPosterImages();

    PosterSceneInformationFrameController* frame() const { return _frame.get(); }
    AvailableObjectsPanelController* availableObjectsPanel() const { return _availableCardsPanelController.get(); }

protected:
    void start() override;

private:
    void openList(PosterElementType type);

    engine::Ref<SceneChangeManager> _sceneChangeManager;
    engine::Ref<PosterController> _posterController;
    engine::Ref<PosterSceneInformationFrameController> _frame;
    engine::Ref<PosterSceneInformationPanelController> _informationPanel;
    engine::Ref<AvailableObjectsPanelController> _availableCardsPanelController;
    ButtonBindings _buttons;
};
