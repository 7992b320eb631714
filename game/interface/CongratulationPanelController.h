#pragma once
// The dialog of the shared reward screen "Congratulations" (its panel
// "CongratulationsCanvas/CongratulationPanel"). It grants nothing: the caller has granted the
// reward already. startDialog shows the named reward's picture and "YouReceive" + its text in
// "RewardImage" and "RewardText"; "Cash" and "BossMoney" then let icons fly to the HUD counters
// "CASH" and "SUPERCASH BACKGROUND" (500 and 10, whatever the amount); "PosterElement" and
// "PosterUpgradeItem" show the poster owner's newest element or upgrade item as a card instead. An
// unknown name changes nothing; a missing counter, poster owner or picture is logged and skipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/IPosterOwner.h"
#include "game/foundation/IStartDialog.h"

#include <optional>
#include <string>
#include <vector>

class CongratulationPanelController : public engine::Component, public IStartDialog<CongratulationsInfo>
{
public:
    static constexpr const char* kCanvasObject = "CongratulationsCanvas";
    static constexpr const char* kPanelObject = "CongratulationPanel";
    static constexpr const char* kRewardTextObject = "RewardText";
    static constexpr const char* kRewardImageObject = "RewardImage";
    static constexpr const char* kItemUpgradedPref = "ItemUpgraded";
    static constexpr const char* kNoBoostTypeMessage = "No PosterCardBoostType available";
    static constexpr double kCashFlight = 500.0;
    static constexpr double kBossMoneyFlight = 10.0;

    void startDialog(CongratulationsInfo obj) override;
    void initPanel();
    void setItemImageAndText(const std::string& name, const IdleNumber& amount);
    void handleNewCraftedPosterElement();
    void handleNewCraftedPosterUpgradeItem();
    void deactivateRewardImageAndText();
    /// The element "ItemUpgraded" 1 asks for (the last upgraded), else the newest; the preference goes.
    std::optional<PosterElementSummary> getLastCreatedPosterElement();
    /// The index of the poster lists for a PosterCardBoostType; outside 1 to 5 logged and 0.
    static int boostTypeIndex(int posterCardBoostType);

    std::vector<engine::SpriteRef> itemSpriteList;
    std::vector<engine::SpriteRef> posterUpgradeItemSprites;
    std::vector<engine::SpriteRef> statIconSprites;
    std::vector<engine::SpriteRef> bannerSprites;
    std::string posterElementPrefab;
    std::string upgradeItemPrefab;

private:
    void flyTo(const char* counter, double amount);
    void showSprite(engine::Image* image, const std::vector<engine::SpriteRef>& sprites, int index);
    engine::GameObject* cardFrom(const std::string& prefab);

    engine::Ref<engine::Text> itemText;
    engine::Ref<engine::Image> itemImage;
};
