/*
 * Runs the overlay that covers a blocked floor until its blockade ends. GetInstance finds or makes
 * the overlay, Block hands it a floor, and update then polls GameSceneManager for the stage and
 * refreshes the matching half of the view. The button handlers change cash, stage or stock, and
 * the view follows on a later update. An expired countdown, boss money and a basher all end in
 * Unblock, which lets go of the floor. Texts are rewritten only when the figure kept in _shown
 * changes.
 */
#include "game/progression/BlockadeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/PlainNumber.h"
#include "game/simulation/BlockadeRules.h"
#include "game/simulation/BusinessScene.h"
#include "game/simulation/IExternGUIButtonController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The cached overlay is a Ref that GetInstance tests before use; an empty one leads to a new
// lookup by name.
struct OverlayState
{
    engine::Ref<BlockadeController> instance;
};

/// The simulation's way to the overlay: the scene's BlockadeController, made when first asked.
class OverlayService : public IBlockadeController
{
public:
    // The request is dropped when no overlay can be found or made; GetInstance has then logged the
    // reason.
    void Block(FloorIdle& floor) override
    {
        if (BlockadeController* overlay = BlockadeController::GetInstance())
            overlay->Block(floor);
    }
};

const Service<IBlockadeController>::Provider g_provider([](IBlockadeController&) -> IBlockadeController&
                                                        { return engine::processState<OverlayService>(); });

// Gives the stem of a localization key: a city with the value 3 yields "Location3", which Block
// extends to "Location3_PD".
std::string locationName(GameManager::Location city)
{
    return city == GameManager::Location::UnknownLocation ? "UnknownLocation"
                                                          : "Location" + std::to_string(static_cast<int>(city));
}

GameManager::Location currentCity()
{
    return GameManager::getLocation(GameManager::statics().activeSceneId);
}
} // namespace

// The instance.

BlockadeController* BlockadeController::GetInstance()
{
    OverlayState& state = engine::processState<OverlayState>();
    if (state.instance)
        return state.instance.get();
    ZylLogger::Info("BlockadeController: creating instance");
    // An overlay that exists without being cached is logged as an error, yet it is still taken and
    // cached below.
    engine::GameObject* overlay = engine::GameObject::find(kObjectName);
    if (overlay)
        ZylLogger::Error("Blockade already instantiated!!!");
    else
    {
        ZylLogger::Warning("Instantiating Blockade");
        engine::GameObject* hell = engine::GameObject::find(kHellObject);
        engine::GameObject* parent = hell ? hell->findChild(kContentObject) : nullptr;
        // Without "Hell" and its "HellContent" there is no parent, so nothing is instantiated and
        // the call fails.
        overlay = parent ? engine::Resources::instantiate(kTemplate, parent) : nullptr;
        if (!overlay)
        {
            ZylLogger::Error("Error while Instantiating Blockade Prefab.");
            return nullptr;
        }
        // This is the name the find above looks for, so a later call with an empty cache can meet
        // this object again.
        overlay->setName(kObjectName);
        ZylLogger::Info("Succesfully loaded Blockade from Resources");
    }
    BlockadeController* controller = overlay->getComponent<BlockadeController>();
    if (!controller)
    {
        ZylLogger::Error("Error finding fresh instantiated Blockade object");
        return nullptr;
    }
    ZylLogger::Warning("getting BlockadeController instance...");
    state.instance = controller;
    // Without a floor update returns at once, so the overlay stays idle until Block gives it one.
    controller->floorTransform = nullptr;
    controller->setPosition = 0;
    return controller;
}

std::string BlockadeController::TimeSpanToString(double seconds)
{
    // Negative input counts as 0 and tenths are cut, not rounded. 3661.27 s gives 36612 tenths and
    // "1h:01m:01.2s"; 90061 s gives "1d:1h:01m", where the seconds are dropped.
    const long long tenths = static_cast<long long>(std::floor(std::max(0.0, seconds) * 10.0));
    const long long whole = tenths / 10;
    char text[48];
    if (seconds >= 86400.0)
        std::snprintf(text, sizeof(text), "%lldd:%lldh:%02lldm", whole / 86400, whole / 3600 % 24, whole / 60 % 60);
    else
        std::snprintf(text, sizeof(text), "%lldh:%02lldm:%02lld.%llds", whole / 3600, whole / 60 % 60, whole % 60,
                      tenths % 10);
    return text;
}

// Set-up.

void BlockadeController::awake()
{
    takeParts();
    bind("Stage1/UnblockButton", [this] { onUnblockButtonClicked(); });
    bind("Stage2/VideoButton", [this] { onVideoButtonClicked(); });
    bind("Stage2/BossMoneyButton", [this] { onBossMoneyButtonClicked(); });
    bind("Stage2/BlockadeBasherButton", [this] { onBlockadeBasherButtonClicked(); });
}

void BlockadeController::takeParts()
{
    const engine::GameObject& root = gameObject();
    auto text = [&root](std::string_view path) { return engine::componentAt<engine::Text>(root, path); };
    // Paths are relative to the overlay's root and must match the template's names. The Refs are
    // tested before use, so an absent part is skipped while the rest still works.
    _parts.stage1 = root.findChild("Stage1");
    _parts.stage2 = root.findChild("Stage2");
    _parts.playtimeTitle = root.findChild("Stage2/VideoButton/PlaytimeTitleText");
    // PlaytimeText and TimeReduceText are each taken twice: as an object to show or hide, and
    // further down as a Text to write to.
    _parts.playtime = root.findChild("Stage2/VideoButton/PlaytimeText");
    _parts.timeReduce = root.findChild("Stage2/VideoButton/TimeReduceText");
    _parts.unblock = buttonAt("Stage1/UnblockButton");
    _parts.video = buttonAt("Stage2/VideoButton");
    _parts.unblockImage = engine::componentAt<engine::Image>(root, "Stage1/UnblockButton");
    _parts.bar = engine::componentAt<engine::Image>(root, "Stage2/CountdownBar");
    _parts.city = text("Text");
    _parts.blockadeTime = text("Stage1/BlockadeTime");
    _parts.cash = text("Stage1/CashText");
    _parts.countdown = text("Stage2/CountdownBar/BlockadeTimeText");
    _parts.bossMoney = text("Stage2/BossMoneyButton/BossMoneyText");
    _parts.bashers = text("Stage2/BlockadeBasherButton/Amount");
    _parts.playtimeText = text("Stage2/VideoButton/PlaytimeText");
    _parts.timeReduceText = text("Stage2/VideoButton/TimeReduceText");
}

// The overlay is made in a running business scene, so "Scripts" is there when it starts.
void BlockadeController::start()
{
    // Looked up once, for the per-frame refresh; while _scene is empty, update shows neither
    // stage.
    _scene = GameSceneManager::find();
    _game = GameManager::find();
}

void BlockadeController::bind(std::string_view path, std::function<void()> handler)
{
    _bindings.bind(buttonAt(path), std::move(handler));
}

void BlockadeController::onDestroy()
{
    // The handlers capture this, so they must not outlive the component.
    _bindings.clear();
}

engine::Button* BlockadeController::buttonAt(std::string_view path)
{
    return engine::componentAt<engine::Button>(gameObject(), path);
}

bool BlockadeController::changed(double& shown, double figure)
{
    // Has a side effect: the new figure is stored at once, so a second call with the same figure
    // answers false. Ask once per refresh and set the text on true. Exact comparison is enough
    // here, since a needless refresh does no harm.
    if (shown == figure)
        return false;
    shown = figure;
    return true;
}

void BlockadeController::setText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        if (t->text() != value)
            t->setText(value);
}

void BlockadeController::setShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.get())
        if (o->activeSelf() != shown)
            o->setActive(shown);
}

void BlockadeController::showCountdown(const engine::Ref<engine::Text>& text, double& shown, double seconds)
{
    // Compares in tenths, the finest step the text has. 12.38 s and 12.34 s both give 123, so the
    // text is left alone; 12.29 s gives 122 and is written. The figure is at least 0 and so
    // differs from kUnset, which makes the first call write.
    if (changed(shown, std::floor(std::max(0.0, seconds) * 10.0)))
        setText(text, TimeSpanToString(seconds));
}

// Showing.

void BlockadeController::Block(FloorIdle& floor)
{
    // A further call replaces the floor held before. The floor is kept as a component for its
    // blockade data and as an object for its position.
    floorIdle = &floor;
    floorTransform = &floor.gameObject();
    setPosition = 2;
    gameObject().setActive(true);
    // The city line is written on the first Block and then kept for the life of this overlay.
    if (!_cityTextSet)
    {
        setText(_parts.city, ScriptTexts::Localize(locationName(currentCity()) + "_PD"));
        _cityTextSet = true;
    }
}

// The overlay takes the floor's place in its parent's space.
void BlockadeController::alignWithFloor()
{
    auto* floorRect = floorTransform ? floorTransform->getComponent<engine::RectTransform>() : nullptr;
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    engine::GameObject* parent = gameObject().parent();
    auto* parentRect = parent ? parent->getComponent<engine::RectTransform>() : nullptr;
    if (!floorRect || !rect || !parentRect)
        return;
    // The floor's centre goes through world space because the floor and the overlay may have
    // different parents. If a RectTransform is missing, the overlay stays where it was.
    const engine::Vec2 centre = floorRect->worldQuad().at(0.5f, 0.5f);
    rect->setAnchoredPosition(parentRect->worldToLocal(engine::Vec3{centre.x, centre.y, 0.f}));
}

void BlockadeController::update()
{
    if (!floorTransform)
        return;
    // Block sets 2, so the overlay is aligned on two updates (2, 1, 0) and then left in place.
    // This comes before the scene check and does not depend on the stage.
    if (setPosition > 0)
    {
        alignWithFloor();
        --setPosition;
    }
    GameSceneManager* scene = _scene.get();
    if (!scene)
        return;
    // The stage is read anew each frame, so a paid stage 1 turns into stage 2 without the button
    // handler touching the view.
    if (scene->isBlockadeStage1())
        showStage1(*scene);
    else if (scene->isBlockadeStage2())
        showStage2(*scene);
}

// The price and the countdown follow the barrier skills, the button the city's cash.
void BlockadeController::showStage1(GameSceneManager&)
{
    setShown(_parts.stage1, true);
    setShown(_parts.stage2, false);
    FloorIdle* floor = floorIdle.get();
    GameManager* gm = _game.get();
    if (!floor || !gm)
        return;
    const IdleNumber price = BlockadeRules::getCashMoneyNeededForUnblocking(floor->thisIdle);
    // An int rather than a bool, because _shown.canPay starts at -1: the first refresh then sets
    // button and sprite whichever way the answer falls.
    const int canPay = gm->hasEnoughCashMoneyToRemove(price) ? 1 : 0;
    if (canPay != _shown.canPay)
    {
        _shown.canPay = canPay;
        if (engine::Button* unblock = _parts.unblock.get())
            unblock->setInteractable(canPay == 1);
        if (engine::Image* image = _parts.unblockImage.get())
            image->setSprite(canPay == 1 ? CanUnblockSymbol : IsBlockedSymbol);
    }
    // Shows the full length of the countdown, which has not started in this stage.
    showCountdown(_parts.blockadeTime, _shown.blockadeTime,
                  BlockadeRules::getSecondsNeededForUnblocking(floor->thisIdle));
    if (changed(_shown.cash, price.getValue()))
        setText(_parts.cash, price.ToString());
}

void BlockadeController::showStage2(GameSceneManager& scene)
{
    setShown(_parts.stage2, true);
    setShown(_parts.stage1, false);
    FloorIdle* floor = floorIdle.get();
    if (!floor)
        return;
    const float elapsed = scene.getBlockadeTime();
    const float countdown = BlockadeRules::getSecondsNeededForUnblocking(floor->thisIdle);
    // A negative elapsed time ends the blockade as well as one past the countdown. An exact match
    // still shows 0 with a full bar and ends on a later frame. The return is needed because
    // Unblock has hidden the overlay and cleared floorIdle.
    if (elapsed < 0.f || countdown < elapsed)
    {
        Unblock();
        return;
    }
    const float left = countdown - elapsed;
    showCountdown(_parts.countdown, _shown.countdown, left);
    if (engine::Image* image = _parts.bar.get())
    {
        // The bar fills as time passes: with a countdown of 3600 s and 900 s elapsed, 2700 s are
        // left and the fill is 0.25. The test keeps a countdown of 0 from being a divisor and
        // shows a full bar.
        const float fill = countdown > 0.f ? 1.f - left / countdown : 1.f;
        if (image->fillAmount() != fill)
            image->setFillAmount(fill);
    }
    // The price depends on the elapsed time, so it is worked out each frame, but its text changes
    // only with the value.
    const IdleNumber bossMoney = BlockadeRules::getBossMoneyNeededForUnblocking(floor->thisIdle, elapsed);
    if (changed(_shown.bossMoney, bossMoney.getValue()))
        setText(_parts.bossMoney, bossMoney.ToString());
    const int bashers = Service<IShopItemsManager>::get().getBlockadeBashers();
    if (changed(_shown.bashers, bashers))
        setText(_parts.bashers, std::to_string(bashers));
    showVideoButton(scene);
}

void BlockadeController::showVideoButton(GameSceneManager& scene)
{
    const double wait = scene.getBlockadeVideoWaitTime();
    const bool available = RewardedVideoInterface::getInstance().isAdAvailable();
    // The wait's title and time share the button with the bonus line; exactly one of the two
    // groups is meant to show, split at a wait of 0.
    setShown(_parts.playtimeTitle, wait > 0.0);
    setShown(_parts.playtime, wait > 0.0);
    setShown(_parts.timeReduce, wait <= 0.0);
    if (wait > 0.0)
        showCountdown(_parts.playtimeText, _shown.playtime, wait);
    else
    {
        // A playing video takes precedence over availability. The offer is stored as a number so
        // that it can use the same change test as the other texts.
        const VideoOffer offer = _video.isWatchingVideo() ? VideoOffer::Playing
                                 : available              ? VideoOffer::Bonus
                                                          : VideoOffer::Loading;
        if (changed(_shown.timeReduce, static_cast<double>(offer)))
            setText(_parts.timeReduceText,
                    offer == VideoOffer::Playing ? ScriptTexts::Localize("PLAYING")
                    : offer == VideoOffer::Bonus
                        ? "-" + plainNumber(GameSceneManager::BlockadeVideoTimeBonus() / 60.f) + "m"
                        : ScriptTexts::Localize("LOADING"));
    }
    if (engine::Button* video = _parts.video.get())
    {
        // Needs a ready video, none playing and no wait left. It is compared with the button's own
        // state instead of a cached one.
        const bool interactable = available && !_video.isWatchingVideo() && wait <= 0.0;
        if (video->interactable() != interactable)
            video->setInteractable(interactable);
    }
}

// Ending.

void BlockadeController::Unblock()
{
    gameObject().setActive(false);
    floorTransform = nullptr;
    FloorIdle* floor = floorIdle.get();
    // The floor is released before the blockade is ended, with a local pointer carrying it through
    // the rest. A second call therefore finds no floor and returns, so ending and reporting happen
    // once per Block.
    floorIdle = nullptr;
    if (!floor)
        return;
    floor->endBlockade();
    const std::string sceneId = GameManager::statics().activeSceneId;
    // Offered for floor -6 of "A1", and not once the shop items say the welcome package is owned.
    // A missing canvas or pack just skips the offer.
    if (sceneId == "A1" && floor->thisIdle == -6 && !Service<IShopItemsManager>::get().getWelcomePackage())
    {
        engine::GameObject* hud = engine::GameObject::find(BusinessScene::kHudCanvas);
        if (engine::GameObject* pack = hud ? hud->findChild(BusinessScene::kWelcomePack) : nullptr)
            pack->setActive(true);
    }
    Service<IEventTrackingBase>::get().startGameProgressEventRequest(GameProgressDataForm{
        GameProgress::RemovedBlockade, sceneId, BlockadeRules::getBlockadeNumber(floor->thisIdle)});
}

// Buttons.

void BlockadeController::playClickSound()
{
    engine::GameObject* sound = engine::GameObject::find("Sound");
    if (engine::AudioSource* click = sound ? sound->getComponent<engine::AudioSource>() : nullptr)
        click->play();
}

void BlockadeController::onUnblockButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    playClickSound();
    // Handlers look up the managers at the click instead of using the Refs taken in start.
    GameManager* gm = GameManager::find();
    GameSceneManager* scene = GameSceneManager::find();
    FloorIdle* floor = floorIdle.get();
    if (!gm || !scene || !floor || !scene->isBlockadeStage1())
        return;
    // Price and funds are checked again, since the button's state dates from the last refresh and
    // the cash may have changed since.
    const IdleNumber price = BlockadeRules::getCashMoneyNeededForUnblocking(floor->thisIdle);
    if (!gm->hasEnoughCashMoneyToRemove(price))
        return;
    // Reached only after the stage and funds checks, so a payment moves the blockade on by exactly
    // one stage call.
    gm->removeCashMoney(price);
    scene->setNextBlockageStage();
}

void BlockadeController::onVideoButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    GameManager* gm = GameManager::find();
    // The music is left playing when the shop items say ads are removed.
    if (gm && !Service<IShopItemsManager>::get().getRemoveAds())
        gm->PauseMusic();
    // Both outcomes go to OnVideoWatched, whose text is a reward label on success and a reason on
    // failure.
    RewardedVideoRequest::Status status = _video.watch(
        *this, kPlacement, VideoRequestors::Blockade, [this](const std::string& label) { OnVideoWatched(true, label); },
        [this](const std::string& reason) { OnVideoWatched(false, reason); });
    // A request that shows nothing ends the pause it began.
    if (status == RewardedVideoRequest::Status::NoAdReady && gm)
        gm->ResumeMusic();
}

void BlockadeController::OnVideoWatched(bool success, const std::string& rewardnameorerrordescription)
{
    if (!success)
    {
        ZylLogger::Info("Blockade video not watched: " + rewardnameorerrordescription);
        return;
    }
    if (GameManager* gm = GameManager::find())
        gm->ResumeMusic();
    // The overlay is not closed here. The next refresh reads the scene's blockade time, and
    // showStage2 calls Unblock if the countdown has run out.
    if (GameSceneManager* scene = GameSceneManager::find())
        scene->unblockVideoWatched();
    Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::Blockade, false, true, true, true);
}

void BlockadeController::onBossMoneyButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    playClickSound();
    GameSceneManager* scene = GameSceneManager::find();
    FloorIdle* floor = floorIdle.get();
    if (!scene || !floor || !scene->isBlockadeStage2())
        return;
    // Worked out for the moment of the click, so the amount charged can differ from the text of
    // the last refresh.
    const IdleNumber amount = BlockadeRules::getBossMoneyNeededForUnblocking(floor->thisIdle, scene->getBlockadeTime());
    if (!GameManager::hasEnoughBossMoneyToRemove(amount))
    {
        // The blockade goes on unchanged while this scene is loaded on top.
        Service<ISceneChangeManager>::get().LoadSceneAdditive(kNotEnoughBossMoneyScene);
        return;
    }
    // An amount of 0 is not booked as a purchase, but the blockade still ends.
    if (amount.getValue() > 0.0)
        GameManager::removeBossMoney(amount, BossMoneyPurchase::BlockadeRemove, true);
    Unblock();
}

void BlockadeController::onBlockadeBasherButtonClicked()
{
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    // With no basher in stock the click leads to the information panel, and the blockade stays.
    if (shop.getBlockadeBashers() <= 0)
    {
        Service<IExternGUIButtonController>::get().activateBlockadeBasherInformationPanel(
            ScriptTexts::Localize("FinishDailyQuests"));
        return;
    }
    // The basher is taken and the stock saved before the blockade ends, so the cost is recorded
    // first.
    shop.removeBlockadeBasher();
    shop.SaveShopItemsToJSON();
    Unblock();
}
