#pragma once
// The prestige dialog of the scene "PrestigeScene", started with a business scene id. It shows the
// price of the next prestige (the table price / both prestige-cost skill factors), the current and
// the next factor, and buys it: the price leaves the cash of the business's own city, the obscured
// preference "IncrementPrestige" is set and the business is loaded anew, where the save system
// makes its scene save afresh and the scene state raises the counter. At counter 5, or where the
// scene's factor list has no next factor, it shows "Max Prestige" and sells nothing.
//
// Layout: "TitlePanel/ExitButton"; "PrestigeOverviewPanel" with "TitlePanel/Text" (header),
// "Value" (price), "Faktor1" and "Faktor2"; "PrestigeButton"; the tutorial arrow "TutArrow1".
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/PanelControllerBase.h"

#include <string>

class PrestigePanelController : public PanelControllerBase, public IStartDialog<std::string>
{
public:
    static constexpr const char* kSceneName = "PrestigeScene";
    static constexpr const char* kCanvas = "PrestigeCanvas";
    static constexpr const char* kPrestigeButton = "PrestigeButton";
    static constexpr const char* kTutorialArrow = "TutArrow1";
    static constexpr const char* kPrestigeAvailableKey = "PrestigeAvailable";
    static constexpr const char* kMaxPrestigeText = "Max Prestige";

    engine::Button* getExitButton() override;
    void startDialog(std::string sceneId) override;
    /// The business's stored prestige counter (its live value when it is the open business).
    int getPrestigeCounter();
    void onPrestigeButtonClicked();
    void trackUnlockedLocation();

    const IdleNumber& getCashToUnlock() const { return cashToUnlock; }
    bool isOffered() const { return offered; }

protected:
    void awake() override;
    void update() override;

private:
    /// "4x" for 4, "2.5x" for 2.5.
    static std::string factorText(float factor);
    /// A prestige is offered and the business's city has the cash for it.
    bool canPay();
    /// The localized header key of a scene id; empty where the dialog keeps its own header.
    static std::string headerKey(const std::string& sceneId, bool maximumReached);
    void showOffer(int counter);
    void showMaximum(int counter);
    void setText(engine::Ref<engine::Text>& text, const std::string& value);
    void setHeader(bool maximumReached);

    std::string sceneId;
    int counter = 0;
    bool offered = false;
    IdleNumber cashToUnlock{0.0};
    engine::Ref<engine::Button> prestigeButton;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> unlockCostsText;
    engine::Ref<engine::Text> oldFactorText;
    engine::Ref<engine::Text> newFactorText;
    engine::Ref<engine::GameObject> TutArrow1;
};
