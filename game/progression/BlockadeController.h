#pragma once
// The blockade overlay "Blockade" of a business scene (one per scene, made from the template
// "Prefabs/Blockade" under "Hell/HellContent" when first needed) over the blocked floor. Stage 1
// offers the cash payment with the countdown to come; stage 2 shows the countdown running on the
// device clock (also while the game is closed) with its bar, a video that takes 3600 s off, boss
// money for the minutes left and the blockade bashers. When the countdown is over, or boss money
// or a basher ends it, Unblock finishes the blockade (saved) and the floor can be bought.
// The overlay lies over its floor and catches the taps meant for the floor's unlock panel.
//
// Layout: "Text" (city line); "Stage1" > "UnblockButton", "BlockadeTime", "CashText"; "Stage2" >
// "CountdownBar" (filled image) > "BlockadeTimeText"; "Stage2" > "VideoButton" >
// "PlaytimeTitleText", "PlaytimeText", "TimeReduceText"; "Stage2" > "BossMoneyButton" >
// "BossMoneyText"; "Stage2" > "BlockadeBasherButton" > "Amount".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/RewardedVideoRequest.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IBlockadeController.h"
#include "game/widgets/ButtonBindings.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class GameManager;
class GameSceneManager;

class BlockadeController : public engine::Component
{
public:
    static constexpr const char* kObjectName = "Blockade";
    static constexpr const char* kTemplate = "Prefabs/Blockade";
    /// The overlay's parent: "HellContent" of the building's "Hell".
    static constexpr const char* kHellObject = "Hell";
    static constexpr const char* kContentObject = "HellContent";
    static constexpr const char* kPlacement = "Blockade";
    static constexpr const char* kNotEnoughBossMoneyScene = "NotEnoughBossMoney";

    /// The scene's overlay: found, or made from its template; nullptr when that fails (logged).
    static BlockadeController* GetInstance();
    /// "1h:00m:00.0s" below a day, "1d:0h:00m" from a day on.
    static std::string TimeSpanToString(double seconds);

    /// Remembers the floor, aligns the overlay with it on the next two frames and shows it.
    void Block(FloorIdle& floor);
    /// Hides the overlay and finishes the blockade: saved, the welcome pack offered after the first
    /// blockade of "A1", the progress reported.
    void Unblock();

    void onUnblockButtonClicked();
    void onVideoButtonClicked();
    void onBossMoneyButtonClicked();
    void onBlockadeBasherButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardnameorerrordescription);

    FloorIdle* blockedFloor() const { return floorIdle.get(); }

    engine::SpriteRef IsBlockedSymbol;
    engine::SpriteRef CanUnblockSymbol;

protected:
    void awake() override;
    /// Takes the scene's blockade state and the cash owner from "Scripts", once.
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /// The overlay's parts, taken once at awake (its template has built them by then).
    struct Parts
    {
        engine::Ref<engine::GameObject> stage1, stage2, playtimeTitle, playtime, timeReduce;
        engine::Ref<engine::Button> unblock, video;
        engine::Ref<engine::Image> unblockImage, bar;
        engine::Ref<engine::Text> city, blockadeTime, cash, countdown, bossMoney, bashers, playtimeText, timeReduceText;
    };
    static constexpr double kUnset = -1.0;
    /// The figures the texts show now: a text is formatted and set only when its figure changes.
    struct Shown
    {
        double blockadeTime = kUnset, cash = kUnset, countdown = kUnset, bossMoney = kUnset, bashers = kUnset,
               playtime = kUnset, timeReduce = kUnset;
        int canPay = -1;
    };
    /// What the video button's line offers instead of the wait.
    enum class VideoOffer
    {
        Playing = 1,
        Loading = 2,
        Bonus = 3
    };

    void takeParts();
    void alignWithFloor();
    void showStage1(GameSceneManager& scene);
    void showStage2(GameSceneManager& scene);
    void showVideoButton(GameSceneManager& scene);
    /// A countdown text, set when the tenths of a second it shows change.
    static void showCountdown(const engine::Ref<engine::Text>& text, double& shown, double seconds);
    /// Stores `figure` as shown and answers true when it differs from what was shown.
    static bool changed(double& shown, double figure);
    static void setText(const engine::Ref<engine::Text>& text, const std::string& value);
    static void setShown(const engine::Ref<engine::GameObject>& object, bool shown);
    engine::Button* buttonAt(std::string_view path);
    void bind(std::string_view path, std::function<void()> handler);
    static void playClickSound();

    engine::Ref<FloorIdle> floorIdle;
    engine::Ref<engine::GameObject> floorTransform;
    engine::Ref<GameSceneManager> _scene;
    engine::Ref<GameManager> _game;
    Parts _parts;
    Shown _shown;
    int setPosition = 0;
    bool _cityTextSet = false;
    RewardedVideoRequest _video;
    ButtonBindings _bindings;
};
