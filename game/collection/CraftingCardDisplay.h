#pragma once
// The widget of one poster card (template "Prefabs/CraftingCard"): its category, type, banner and
// stat pictures, rarity letters, bonus value, stack counter and the labels of its category, name
// and stat, greyed out (animator flag "Greyed Out") unless the card shown matches the type and
// kind it stands for, its count is above 0 and nobody greyed it. Used by the forge's card list and
// its chosen-card panels.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/collection/PosterCard.h"
#include "game/collection/PosterCraftingDisplayData.h"

#include <memory>
#include <optional>
#include <vector>

class CraftingCardDisplay : public engine::Component
{
public:
    static constexpr const char* kTemplate = "Prefabs/CraftingCard";
    static constexpr const char* kGreyedOutFlag = "Greyed Out";
    static constexpr const char* kSelection = "Card_selection";
    static constexpr const char* kCounter = "CardCounter";
    static constexpr const char* kStat = "Stat";

    /// Clamps the count to at least 0; with a card record and the button: pictures, texts, filter.
    void UpdateCard();
    void SetImages();
    void SetText();
    /// "Greyed Out" is false only for a matching type and kind, a count above 0, not greyed by hand.
    void filter();
    void SetGreyedOut(bool greyedOut);
    void SetGlow(bool glow);
    void SetSelected(bool selected);
    void setAmountToDisplay(int amount) { setCraftingCardAmount(amount); }
    void setCraftingCardAmount(int amount);
    void setCounterText(int amount);
    void setCraftingCardToDisplayWithPosterCard(const PosterCard& card, bool isGreyedOut);
    void setCardType(CARDTYPE type);
    void setNewCraftingCard(const CraftingCard& card);

    bool isGreyedOut() const { return _isGreyedOut; }
    bool isSelected() const { return _isSelected; }
    int countToDisplay() const { return CountToDisplay; }
    int shownBoostValue() const { return boostValue; }
    const std::optional<CraftingCard>& card() const { return Card; }
    /// The poster card shown: the record's type and rarity with the shown kind and value (none
    /// before a record is set).
    std::optional<PosterCard> shownPosterCard() const;
    engine::Button* button() const { return _cardButton.get(); }

protected:
    void awake() override;
    /// An animator wakes with its defaults: the flag is set again whenever the widget is shown.
    void onEnable() override { filter(); }

private:
    void findParts();
    engine::GameObject* part(const char* name) const;
    static void show(engine::Image* image, engine::SpriteRef sprite);
    static void setKey(engine::LocalizedText* label, const std::string& key);

    std::optional<CraftingCard> Card;
    const PosterCraftingDisplayData* Data = nullptr;
    engine::Ref<engine::Image> CardCategory, CardType, CardBanner, StatIcon, _background;
    std::vector<engine::Ref<engine::Image>> RarityLetters;
    engine::Ref<engine::Text> CardCounterText, Stat;
    engine::Ref<engine::LocalizedText> CardCategoryLocalizer, CardNameLocalizer, StatInfoLocalizer;
    engine::Ref<engine::Button> _cardButton;
    engine::Ref<engine::Animator> _animator;
    int boostValue = 0;
    int CountToDisplay = 1;
    CARDTYPE _isCardOfType = CARDTYPE::Random;
    PosterCardBoostType _isCardOfCategory = PosterCardBoostType::Random;
    bool _isGreyedOut = false;
    bool _isSelected = false;
    bool _found = false;
};
