#pragma once
// The player's server identity in a scene: at start it reports the run to the game server when an
// identity is stored (up to three tries; an unknown account makes a new one) and otherwise asks
// for a new account; it counts the play time and reports it at quit. With `Scene` "loading" or
// "map" it shows the user id (never the secret) in its labels.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine
{
class GameObject;
class Text;
} // namespace engine

class UserController : public engine::Component
{
public:
    static constexpr const char* kAppStartKey = "statistic_app_start";
    static constexpr const char* kAppDurationKey = "statistic_app_duration";
    static constexpr int kStartTries = 3;
    static constexpr const char* kLoadingScene = "loading";
    static constexpr const char* kMapScene = "map";
    static constexpr const char* kLabelPrefix = "RVK";
    static constexpr const char* kSecretShown = "n/a";
    /// The kept object of the start scene, made from the template of that path.
    static constexpr const char* kObjectName = "UserController";
    static constexpr const char* kTemplatePath = "Prefabs/UserController";

    /// The stored secret (an older plain one moved into the obscured store first).
    static std::string GetSecret();
    /// Stores the identity and gives the crash reporter the id.
    static void SetUserId(const std::string& newUserId, const std::string& newSecret);

    void RequestCreateUser();
    engine::Routine CheckIfUserIDExists();
    /// Sends the play time ("statistic_app_duration"); the request outlives the quit's flush.
    void UploadMinutes();
    /// Whether the start report is settled by this answer; an unknown account makes a new one.
    bool getUserIdFrom_statistic_app_start_JSonAnswer(const std::string& jsonStatusString);
    void switchScene() { UploadMinutes(); }
    void openInfoPanel();
    void closeInfoPanel();

    std::string Scene;
    engine::Ref<engine::Text> label_userid;
    engine::Ref<engine::Text> label_secret;
    engine::Ref<engine::GameObject> InfoPanel;
    double usersTime = 0.0;
    bool isPaused = false;

protected:
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override { isPaused = paused; }
    void onApplicationFocus(bool focused) override { isPaused = !focused; }
    void onApplicationQuit() override { UploadMinutes(); }

private:
    void showLabels();
    /// The id the labels show; they are filled again when a new identity is stored.
    std::string _shownUserId;
};
