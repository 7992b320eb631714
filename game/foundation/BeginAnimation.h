#pragma once
// The start scene's controller: starts the platform services, decides how long the intro lasts,
// and loads the business scene the player was last in as soon as the game save has named it.
// Without a known scene it waits for the intro and the start button, which the end of the intro
// music presses. The load shows its progress as a bar and as a whole percentage followed by " %".
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class AudioSource;
class Button;
class Image;
class Text;
} // namespace engine

class BeginAnimation : public engine::Component
{
public:
    /// A plain integer preference; above 0 makes the special-event loader clear its data once.
    static constexpr const char* PlayerPrefsDeleteBrokenFileCounterKey = "ZylDeleteBrokenFileCounter";
    static constexpr const char* kStartAnimationKey = "StartAnimation";
    /// The intro's label of the server user id.
    static constexpr const char* kUserIdLabel = "UserId";
    static constexpr int kIntroSeconds = 7;
    static constexpr int kFirstStartExtraSeconds = 5;

    /// The loading bar's parts, made by the scene.
    struct LoadingBar
    {
        engine::GameObject* bar = nullptr;
        engine::Image* foreground = nullptr;
        engine::Text* label = nullptr;
    };
    explicit BeginAnimation(LoadingBar loadingBar);

    void OnStartButtonClicked();
    void startVrax();
    /// The label of a load progress: the whole percentage followed by " %" (0.457 gives "45 %").
    static std::string progressLabel(float progress);
    /// The business id to load for a wanted id: any id that is not a business of the scene order
    /// list becomes "A1".
    static std::string sceneToLoad(const std::string& wanted);

    /// Each frame until the load is done: the bar's fill amount is its progress and the label its
    /// whole percentage.
    engine::Routine followLoad(std::shared_ptr<engine::AsyncOperation> load);

    int totalTime = kIntroSeconds;
    bool startButtonTriggered = false;
    bool canQuit = false;
    bool stopWork = false;
    /// Set in the scene to force a business; normally empty.
    std::string sceneId;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine LoadScene(std::string sceneName);
    void startPlatformServices();

    engine::Ref<engine::GameObject> _startButtonTransform;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::AudioSource> _musicAudioSource;
    LoadingBar _loading;
    int _clickListener = 0;
};
