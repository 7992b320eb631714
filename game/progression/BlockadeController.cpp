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

#include <cmath>
#include <cstdio>

namespace
{
struct OverlayState
{
    engine::Ref<BlockadeController> instance;
};

/// The simulation's way to the overlay: the scene's BlockadeController, made when first asked.
class OverlayService : public IBlockadeController
{
public:
    void Block(FloorIdle& floor) override
    {
        if (BlockadeController* overlay = BlockadeController::GetInstance())
            overlay->Block(floor);
    }
};

const Service<IBlockadeController>::Provider g_provider([](IBlockadeController&) -> IBlockadeController&
                                                        { return engine::processState<OverlayService>(); });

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
    engine::GameObject* overlay = engine::GameObject::find(kObjectName);
    if (overlay)
        ZylLogger::Error("Blockade already instantiated!!!");
    else
    {
        ZylLogger::Warning("Instantiating Blockade");
        engine::GameObject* hell = engine::GameObject::find(kHellObject);
        engine::GameObject* parent = hell ? hell->findChild(kContentObject) : nullptr;
        overlay = parent ? engine::Resources::instantiate(kTemplate, parent) : nullptr;
        if (!overlay)
        {
            ZylLogger::Error("Error while Instantiating Blockade Prefab.");
            return nullptr;
        }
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
    controller->floorTransform = nullptr;
    controller->setPosition = 0;
    return controller;
}

std::string BlockadeController::TimeSpanToString(double seconds)
{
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
    bind("Stage1/UnblockButton", [this] { onUnblockButtonClicked(); });
    bind("Stage2/VideoButton", [this] { onVideoButtonClicked(); });
    bind("Stage2/BossMoneyButton", [this] { onBossMoneyButtonClicked(); });
    bind("Stage2/BlockadeBasherButton", [this] { onBlockadeBasherButtonClicked(); });
}

void BlockadeController::bind(std::string_view path, std::function<void()> handler)
{
    _bindings.bind(buttonAt(path), std::move(handler));
}

void BlockadeController::onDestroy()
{
    _bindings.clear();
}

engine::Button* BlockadeController::buttonAt(std::string_view path)
{
    return engine::componentAt<engine::Button>(gameObject(), path);
}

void BlockadeController::setText(std::string_view path, const std::string& text)
{
    if (engine::Text* t = engine::componentAt<engine::Text>(gameObject(), path))
        if (t->text() != text)
            t->setText(text);
}

void BlockadeController::setShown(std::string_view path, bool shown)
{
    if (engine::GameObject* object = gameObject().findChild(path))
        if (object->activeSelf() != shown)
            object->setActive(shown);
}

// Showing.

void BlockadeController::Block(FloorIdle& floor)
{
    floorIdle = &floor;
    floorTransform = &floor.gameObject();
    setPosition = 2;
    gameObject().setActive(true);
    if (!_cityTextSet)
    {
        setText("Text", ScriptTexts::Localize(locationName(currentCity()) + "_PD"));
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
    const engine::Vec2 centre = floorRect->worldQuad().at(0.5f, 0.5f);
    rect->setAnchoredPosition(parentRect->worldToLocal(engine::Vec3{centre.x, centre.y, 0.f}));
}

void BlockadeController::update()
{
    if (!floorTransform)
        return;
    if (setPosition > 0)
    {
        alignWithFloor();
        --setPosition;
    }
    GameSceneManager* scene = GameSceneManager::find();
    if (!scene)
        return;
    if (scene->isBlockadeStage1())
        showStage1(*scene);
    else if (scene->isBlockadeStage2())
        showStage2(*scene);
}

void BlockadeController::showStage1(GameSceneManager&)
{
    setShown("Stage1", true);
    setShown("Stage2", false);
    FloorIdle* floor = floorIdle.get();
    GameManager* gm = GameManager::find();
    if (!floor || !gm)
        return;
    const IdleNumber price = BlockadeRules::getCashMoneyNeededForUnblocking(floor->thisIdle);
    const bool canPay = gm->hasEnoughCashMoneyToRemove(price);
    if (engine::Button* unblock = buttonAt("Stage1/UnblockButton"))
    {
        unblock->setInteractable(canPay);
        if (auto* image = unblock->gameObject().getComponent<engine::Image>())
            image->setSprite(canPay ? CanUnblockSymbol : IsBlockedSymbol);
    }
    setText("Stage1/BlockadeTime", TimeSpanToString(BlockadeRules::getSecondsNeededForUnblocking(floor->thisIdle)));
    setText("Stage1/CashText", price.ToString());
}

void BlockadeController::showStage2(GameSceneManager& scene)
{
    setShown("Stage2", true);
    setShown("Stage1", false);
    FloorIdle* floor = floorIdle.get();
    if (!floor)
        return;
    const float elapsed = scene.getBlockadeTime();
    const float countdown = BlockadeRules::getSecondsNeededForUnblocking(floor->thisIdle);
    if (elapsed < 0.f || countdown < elapsed)
    {
        Unblock();
        return;
    }
    const float left = countdown - elapsed;
    setText("Stage2/CountdownBar/BlockadeTimeText", TimeSpanToString(left));
    engine::GameObject* bar = gameObject().findChild("Stage2/CountdownBar");
    if (auto* image = bar ? bar->getComponent<engine::Image>() : nullptr)
        image->setFillAmount(countdown > 0.f ? 1.f - left / countdown : 1.f);
    setText("Stage2/BossMoneyButton/BossMoneyText",
            BlockadeRules::getBossMoneyNeededForUnblocking(floor->thisIdle, elapsed).ToString());
    setText("Stage2/BlockadeBasherButton/Amount",
            std::to_string(Service<IShopItemsManager>::get().getBlockadeBashers()));
    showVideoButton(scene);
}

void BlockadeController::showVideoButton(GameSceneManager& scene)
{
    const double wait = scene.getBlockadeVideoWaitTime();
    const bool available = RewardedVideoInterface::getInstance().isAdAvailable();
    setShown("Stage2/VideoButton/PlaytimeTitleText", wait > 0.0);
    setShown("Stage2/VideoButton/PlaytimeText", wait > 0.0);
    setShown("Stage2/VideoButton/TimeReduceText", wait <= 0.0);
    if (wait > 0.0)
        setText("Stage2/VideoButton/PlaytimeText", TimeSpanToString(wait));
    else if (_video.isWatchingVideo())
        setText("Stage2/VideoButton/TimeReduceText", ScriptTexts::Localize("PLAYING"));
    else
        setText("Stage2/VideoButton/TimeReduceText",
                available ? "-" + plainNumber(GameSceneManager::BlockadeVideoTimeBonus() / 60.f) + "m"
                          : ScriptTexts::Localize("LOADING"));
    if (engine::Button* video = buttonAt("Stage2/VideoButton"))
        video->setInteractable(available && !_video.isWatchingVideo() && wait <= 0.0);
}

// Ending.

void BlockadeController::Unblock()
{
    gameObject().setActive(false);
    floorTransform = nullptr;
    FloorIdle* floor = floorIdle.get();
    floorIdle = nullptr;
    if (!floor)
        return;
    floor->endBlockade();
    const std::string sceneId = GameManager::statics().activeSceneId;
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
    GameManager* gm = GameManager::find();
    GameSceneManager* scene = GameSceneManager::find();
    FloorIdle* floor = floorIdle.get();
    if (!gm || !scene || !floor || !scene->isBlockadeStage1())
        return;
    const IdleNumber price = BlockadeRules::getCashMoneyNeededForUnblocking(floor->thisIdle);
    if (!gm->hasEnoughCashMoneyToRemove(price))
        return;
    gm->removeCashMoney(price);
    scene->setNextBlockageStage();
}

void BlockadeController::onVideoButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    GameManager* gm = GameManager::find();
    if (gm && !Service<IShopItemsManager>::get().getRemoveAds())
        gm->PauseMusic();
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
    const IdleNumber amount = BlockadeRules::getBossMoneyNeededForUnblocking(floor->thisIdle, scene->getBlockadeTime());
    if (!GameManager::hasEnoughBossMoneyToRemove(amount))
    {
        Service<ISceneChangeManager>::get().LoadSceneAdditive(kNotEnoughBossMoneyScene);
        return;
    }
    if (amount.getValue() > 0.0)
        GameManager::removeBossMoney(amount, BossMoneyPurchase::BlockadeRemove, true);
    Unblock();
}

void BlockadeController::onBlockadeBasherButtonClicked()
{
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    if (shop.getBlockadeBashers() <= 0)
    {
        Service<IExternGUIButtonController>::get().activateBlockadeBasherInformationPanel(
            ScriptTexts::Localize("FinishDailyQuests"));
        return;
    }
    shop.removeBlockadeBasher();
    shop.SaveShopItemsToJSON();
    Unblock();
}
