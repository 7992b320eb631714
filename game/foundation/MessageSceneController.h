#pragma once
// The shared message dialog of the scene "MessageScene": hidden until startDialog hands it the
// text, closed by its "OKButton" or the back key like every panel.
#include "engine/ui/Text.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/PanelControllerBase.h"

#include <string>

class MessageSceneController : public PanelControllerBase, public IStartDialog<std::string>
{
public:
    static constexpr const char* messageSceneName = "MessageScene";
    static constexpr const char* kMessageTextObject = "MessageText";
    static constexpr const char* kOkButtonObject = "OKButton";

    /// Opens "MessageScene" with the message, as a routine of `caller`, through the
    /// SceneChangeManager on "Scripts"; without one it logs an error and opens nothing.
    static void startMessageScene(engine::Component& caller, const std::string& message);
    /// "MessageScene" is loaded.
    static bool isPanelOpen();

    engine::Button* getExitButton() override;
    /// Shows the message and the panel.
    void startDialog(std::string message) override;
    /// The OK button's action: closes the dialog as the exit button does.
    void CloseMessagePanel() { OnExitButtonClicked(); }

protected:
    /// The panel base's creation, then hides the panel's parent and takes the "MessageText".
    void awake() override;

private:
    engine::Ref<engine::Text> messagePanelText;
    engine::Ref<engine::GameObject> _panelParent;
};
