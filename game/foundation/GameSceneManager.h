#pragma once
// The state of the open business scene, on its object "Scripts": the scene id taken from the names
// of the loaded scenes, the operating mode (read once from the get-away car), the prestige counter,
// the blockade fields, the cash waiting in the transfer station, the graphics folders of the
// scene's elements, and the HUD texts of cash, idle cash per second and boss money (refreshed
// every 0.3 s of game time, not every frame). Installed as Service<IGameSceneManager> while it lives.
//
// Lifecycle: awake finds the GameManager and the HUD objects ("CashText" and its parent's button,
// "SuperCashText", "BaseBoostSymbol/ExclamationMark"); start sets gameStarted and the three texts;
// update flips the manager label, stops the game at the cash ceiling, shows the power-up mark and
// refreshes the texts when the tick timer fires.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/IGetAwayCar.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/TickTimer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine
{
class Button;
class GameObject;
class Text;
} // namespace engine

class GameManager;
struct SceneInfo;

class GameSceneManager : public engine::Component, public IGameSceneManager
{
public:
    using OpMode = GameSceneOpMode;
    using GetSceneElementPathDelegate =
        std::function<std::string(const std::string& tag, const std::string& subDir, const std::string& sceneId)>;

    static constexpr float kTickSeconds = 0.3f;
    static constexpr const char* kScenePrefix = "Scene_";
    static constexpr const char* kElementsFolderPrefix = "SceneElements_";
    static constexpr const char* kIncrementPrestigeKey = "IncrementPrestige";

    /// The GameSceneManager on the active object "Scripts", or nullptr.
    static GameSceneManager* find();

    // Scene id.
    /// Without a GameSceneManager on "Scripts": the active scene id of the game state. Otherwise the
    /// id of the first loaded scene whose name ends in "_" + a capital letter + digits; none when
    /// no loaded scene's name carries one.
    static std::optional<std::string> currentSceneId();
    /// "B3" for "Scene_B3"; none when the name does not end in "_([A-Z][0-9]+)".
    static std::optional<std::string> getSceneIdFromSceneName(const std::string& sceneName);
    /// Whether a scene "Scene_" + id is in the build's scene list.
    static bool isSceneAvailable(const std::string& sceneId);
    /// Whether the special-event data names the current scene id as an event scene.
    static bool isCurrentEventScene();
    bool isEventScene() const override { return isCurrentEventScene(); }
    std::string GetSceneId() const override { return currentSceneId().value_or(std::string()); }

    // Operating mode.
    OpMode getOpMode();
    bool isNormalMode() { return getOpMode() == OpMode::Normal; }
    bool isDeliverMode() { return getOpMode() == OpMode::Deliver; }

    // Prestige and scene record (the scene id arguments are not used).
    int GetPrestigeCounter(const std::string& sceneId) const override;
    void SetPrestigeCounter(const std::string& sceneId, int counter);
    void setSceneInfos(SceneInfo& record) const;
    /// Takes prestige and blockade back; a pending prestige ("IncrementPrestige" = 1) adds 1 and is
    /// consumed; a stored blockade stage 0 becomes 1.
    void initFromSceneInfo(const SceneInfo& record);

    // Graphics folders.
    std::string GetSceneElementPath(const std::string& tag, const std::string& subDir,
                                    const std::string& sceneId) const override;

    // Process-wide state.
    /// The simulation's workers, elevator, transport and car move only while it is set.
    static bool& gameStarted();
    static IdleNumber getMoneyInTransferStation();
    static void setMoneyInTransferStation(const IdleNumber& money);
    /// Manager panels show the effect time while set and the cool-down time while clear.
    static bool getShowManagerEffectTime();
    static float& showManagerEffectTimeDuration();
    static float& showManagerCoolDownTimeDuration();
    static float& BlockadeVideoTimeBonus();

    // HUD.
    engine::GameObject* getCashTransform() const;
    void setCashText();
    void setIdleCashText();
    void setDiamondsText();
    /// Hides the object "WelcomePack".
    void closeWelcomePackage();

    /// The idle-cash-per-second label (set by the scene builder).
    engine::Ref<engine::Text> idleCashText;

    // Blockade (every fifth floor from the sixth): 1 waiting for the cash payment, 2 counting
    // down, 3 finished. Stamps are device-clock ticks.
    static constexpr double BlockadePlayVideoWaitTime = 0.0;
    /// A new record for the floor: stage 1 from now, no videos; not saved.
    void resetBlockadeValues(int thisIdle);
    /// Stage + 1 from now (the payment starts the countdown); saves the game and the scene.
    void setNextBlockageStage();
    /// Stage + 1 and no start stamp (finished); saves the game and the scene.
    void endBlockade();
    bool isBlockadeActive(int thisIdle) const { return blockadeThisIdle == thisIdle && blockadeStartTimeTicks > 0; }
    bool isBlockadeFinished(int thisIdle) const { return blockadeThisIdle == thisIdle && blockadeStage > 2; }
    bool isBlockadeStage1() const { return blockadeStage == 1; }
    bool isBlockadeStage2() const { return blockadeStage == 2; }
    int getBlockadeStage() const { return blockadeStage; }
    /// -1 without a start stamp; else the seconds since it plus the video bonus of each counted
    /// video. A stamp in the future (the device clock was set back) moves to now first, so the
    /// countdown starts again rather than ending free.
    float getBlockadeTime();
    /// Counts one video; one within 3600 s of the previous one also stamps the wait. Not saved.
    void unblockVideoWatched();
    /// Seconds still to wait before the next video; 0 (and both video stamps cleared) when none.
    double getBlockadeVideoWaitTime();

    // Blockade state (saved in the scene's record).
    int32_t blockadeThisIdle = 0;
    int32_t blockadeStage = 0;
    int64_t blockadeStartTimeTicks = 0;
    int32_t blockadeVideosWatched = 0;
    int64_t blockadeVideoTimeTicks = 0;
    int64_t blockadeVideoWaitTimeTicks = 0;

    // Graphics folder overrides per element tag ("SpriteLocations_" + tag); the scene may set others.
    std::string SpriteLocations_Door = "Doors";
    std::string SpriteLocations_MoneyCollector;
    std::string SpriteLocations_GetAwayCar;
    std::string SpriteLocations_FloorManager;
    std::string SpriteLocations_ElevatorManager;
    std::string SpriteLocations_BaseManager;
    std::string SpriteLocations_TransportWorker = "BaseWorker";
    std::string SpriteLocations_FloorWorker = "FloorWorker";
    std::string SpriteLocations_Cards;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    const std::string* spriteLocation(const std::string& tag) const;
    void flipManagerLabel();
    void stopAtCashCeiling();
    void showPowerUpMark();

    engine::Ref<GameManager> _gameManager;
    OpMode _opMode = OpMode::UNDEFINED;
    int32_t _prestigeCounter = 0;
    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Text> superCashMoneyText;
    engine::Ref<engine::GameObject> cashTransform;
    engine::Ref<engine::Button> cashButton;
    engine::Ref<engine::GameObject> powerUpExclamationMark;
    TickTimer tickTimer{kTickSeconds};
    float showManagerEffectActTime = 0.f;
};
