/*
 * Builds the poster card widget and keeps its pictures, texts and grey state in step with the card
 * it shows. A setter stores a new record, count, kind or value and then calls UpdateCard(), which
 * redraws everything and ends in filter(), where the grey state is decided. The record (Card)
 * supplies type, rarity and artwork, while the awaited type and kind are held apart from it and
 * compared with it. Parts are looked up once by child name, so the names in the builder and in
 * findParts() must agree.
 */
#include "game/collection/CraftingCardDisplay.h"

#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/GreyShade.h"
#include "game/collection/PosterArt.h"

#include <algorithm>

namespace
{
using engine::UiFactory;
constexpr int kRarityLetters = 2;

// The text starts empty and its LocalizedText has no key; SetText() supplies one once a record is
// known.
engine::LocalizedText& label(engine::GameObject& card, const char* name, engine::Vec2 position, int size)
{
    engine::Text& text = UiFactory::createText(card, name, "", position, {220.f, 36.f}, size);
    text.setColor(engine::Color{0.1f, 0.1f, 0.1f, 1.f});
    return text.gameObject().addComponent<engine::LocalizedText>();
}

void buildCard(engine::GameObject& card)
{
    UiFactory::place(card.addComponent<engine::RectTransform>(), {0.f, 0.f}, {240.f, 340.f});
    card.addComponent<engine::Image>();
    card.addComponent<engine::Button>();
    UiFactory::createImage(card, "CardCategory", {-80.f, 140.f}, {60.f, 60.f}).setRaycastTarget(false);
    UiFactory::createImage(card, "CardType", {0.f, 40.f}, {170.f, 170.f}).setRaycastTarget(false);
    UiFactory::createImage(card, "CardBanner", {0.f, -75.f}, {240.f, 50.f}).setRaycastTarget(false);
    // Index 0 lands at x = -95 and index 1 at -95 + 190 = 95, the two ends of the banner. The
    // numbers in the names must run from 0 without a gap, because findParts() stops at the first
    // one missing.
    for (int i = 0; i < kRarityLetters; ++i)
        UiFactory::createImage(card, "RarityLetter" + std::to_string(i), {-95.f + 190.f * static_cast<float>(i), -75.f},
                               {40.f, 40.f})
            .setRaycastTarget(false);
    UiFactory::createImage(card, "StatIcon", {-60.f, -120.f}, {44.f, 44.f}).setRaycastTarget(false);
    UiFactory::createText(card, CraftingCardDisplay::kStat, "", {40.f, -120.f}, {130.f, 44.f}, 32);
    label(card, "CategoryText", {0.f, 140.f}, 22);
    label(card, "NameText", {0.f, -75.f}, 24);
    label(card, "StatInfoText", {0.f, -148.f}, 18); // inside the card, under its grey shade too
    engine::Image& counter = UiFactory::createImage(card, CraftingCardDisplay::kCounter, {90.f, 140.f}, {70.f, 50.f});
    counter.setRaycastTarget(false);
    UiFactory::createText(counter.gameObject(), "Text", "", {0.f, 0.f}, {70.f, 50.f}, 28);
    engine::Image& glow = UiFactory::createImage(card, "CardGlow", {0.f, 0.f}, {250.f, 350.f});
    glow.setColor(engine::Color{1.f, 0.9f, 0.3f, 0.35f});
    glow.setRaycastTarget(false);
    glow.gameObject().setActive(false);
    engine::Image& selection =
        UiFactory::createImage(card, CraftingCardDisplay::kSelection, {0.f, 0.f}, {256.f, 356.f});
    selection.setColor(engine::Color{1.f, 1.f, 1.f, 0.3f});
    selection.setRaycastTarget(false);
    selection.gameObject().setActive(false);
    // The shade gets the same flag name that filter() sets on the animator, which ties the two
    // together.
    GreyShade::add(card, {240.f, 340.f}, CraftingCardDisplay::kGreyedOutFlag);
    card.addComponent<CraftingCardDisplay>();
}

const engine::TemplateRegistration regCard(CraftingCardDisplay::kTemplate, &buildCard);
} // namespace

// Without a record UpdateCard() merely clamps the count, so a fresh widget stays blank until a
// setter provides one.
void CraftingCardDisplay::awake()
{
    findParts();
    UpdateCard();
}

engine::GameObject* CraftingCardDisplay::part(const char* name) const
{
    return gameObject().findChild(name);
}

void CraftingCardDisplay::findParts()
{
    // Runs once, from whichever of awake(), UpdateCard() or setCardType() comes first, so a widget
    // can be filled before it wakes. Without the guard the rarity letters would be appended again
    // on each call. Children added later are not picked up.
    if (_found)
        return;
    _found = true;
    Data = &PosterCraftingDisplayData::instance();
    auto image = [this](const char* name) { return part(name) ? part(name)->getComponent<engine::Image>() : nullptr; };
    auto localizer = [this](const char* name)
    { return part(name) ? part(name)->getComponent<engine::LocalizedText>() : nullptr; };
    CardCategory = image("CardCategory");
    CardType = image("CardType");
    CardBanner = image("CardBanner");
    StatIcon = image("StatIcon");
    _background = gameObject().getComponent<engine::Image>();
    for (int i = 0; part(("RarityLetter" + std::to_string(i)).c_str()); ++i)
        RarityLetters.emplace_back(image(("RarityLetter" + std::to_string(i)).c_str()));
    if (engine::GameObject* counter = part(kCounter))
        if (engine::GameObject* text = counter->findChild("Text"))
            CardCounterText = text->getComponent<engine::Text>();
    if (engine::GameObject* stat = part(kStat))
        Stat = stat->getComponent<engine::Text>();
    CardCategoryLocalizer = localizer("CategoryText");
    CardNameLocalizer = localizer("NameText");
    StatInfoLocalizer = localizer("StatInfoText");
    _cardButton = gameObject().getComponent<engine::Button>();
    _animator = gameObject().getComponent<engine::Animator>();
}

void CraftingCardDisplay::UpdateCard()
{
    findParts();
    CountToDisplay = std::max(CountToDisplay, 0);
    // The count is clamped before this exit, so it is never left negative, even on a widget that
    // has no record yet.
    if (!Card || !Data || !_cardButton)
        return;
    SetImages();
    SetText();
    filter();
}

void CraftingCardDisplay::show(engine::Image* image, engine::SpriteRef sprite)
{
    if (image)
        image->setSprite(std::move(sprite));
}

// Needs a record: Card is read without a check here and in SetText(). UpdateCard() makes that
// check before calling either; a direct caller has to make it too.
void CraftingCardDisplay::SetImages()
{
    show(CardCategory.get(), PosterArt::category(Card->_category));
    show(CardBanner.get(), PosterArt::banner(Card->_rarity));
    show(CardType.get(), PosterArt::cardType(Card->_type));
    show(StatIcon.get(), PosterArt::statIcon(Card->_category));
    for (const engine::Ref<engine::Image>& letter : RarityLetters)
        show(letter.get(), PosterArt::rarityLetter(Card->_rarity));
    if (engine::Image* background = _background.get())
        background->setColor(PosterArt::cardColor(Card->_rarity));
}

void CraftingCardDisplay::setKey(engine::LocalizedText* label, const std::string& key)
{
    if (!label)
        return;
    // The refresh applies the new key to the label at once; setting the key is kept as a separate
    // step.
    label->setKey(key);
    label->refresh();
}

void CraftingCardDisplay::SetText()
{
    if (engine::Text* stat = Stat.get())
    {
        // A bonus of 0 hides the value instead of showing "+ 0"; a bonus of 15 reads "+ 15".
        stat->gameObject().setActive(boostValue != 0);
        if (boostValue != 0)
            stat->setText("+ " + std::to_string(boostValue));
    }
    setKey(CardCategoryLocalizer.get(), PosterArt::categoryNameKey(Card->_category));
    setKey(CardNameLocalizer.get(), PosterArt::cardNameKey(Card->_type));
    setKey(StatInfoLocalizer.get(), PosterArt::statDescriptionKey(Card->_category));
    if (engine::GameObject* counter = part(kCounter))
        counter->setActive(CountToDisplay >= 2);
    if (CountToDisplay >= 2)
        setCounterText(CountToDisplay);
}

// Random as the awaited type or kind matches any record, and both start as Random, so a new widget
// with a record and its initial count of 1 is not greyed. If Rare cards of one type are awaited
// and the record has another type, the flag turns on whatever the count is. Without a record
// neither test passes.
void CraftingCardDisplay::filter()
{
    const bool typeMatches = Card && (_isCardOfType == Card->_type || _isCardOfType == CARDTYPE::Random);
    const bool kindMatches =
        Card && (_isCardOfCategory == Card->_category || _isCardOfCategory == PosterCardBoostType::Random);
    const bool shown = typeMatches && kindMatches && CountToDisplay > 0 && !_isGreyedOut;
    if (engine::Animator* animator = _animator.get())
        animator->setBool(kGreyedOutFlag, !shown);
}

void CraftingCardDisplay::SetGreyedOut(bool greyedOut)
{
    // Stored as well as applied, so later calls of filter(), from UpdateCard() or onEnable(), keep
    // the manual grey.
    _isGreyedOut = greyedOut;
    filter();
}

void CraftingCardDisplay::SetGlow(bool glow)
{
    if (engine::GameObject* cardGlow = part("CardGlow"))
        cardGlow->setActive(glow);
}

void CraftingCardDisplay::SetSelected(bool selected)
{
    _isSelected = selected;
    if (engine::GameObject* selection = part(kSelection))
        selection->setActive(selected);
}

void CraftingCardDisplay::setCraftingCardAmount(int amount)
{
    CountToDisplay = amount;
    // Written for counts below 2 as well, although SetText() then hides the counter. With a
    // record, an amount of 0 leaves the counter hidden and the card greyed.
    setCounterText(amount);
    UpdateCard();
}

void CraftingCardDisplay::setCounterText(int amount)
{
    if (engine::Text* counter = CardCounterText.get())
        counter->setText("x" + std::to_string(amount));
}

void CraftingCardDisplay::setCraftingCardToDisplayWithPosterCard(const PosterCard& card, bool isGreyedOut)
{
    // Comes first because it picks the record that the later calls draw. The count is not touched,
    // so a caller that shows a stack sets it separately.
    setCardType(card.cardtype);
    _isCardOfCategory = card.posterBonus.boostType;
    _isGreyedOut = isGreyedOut;
    boostValue = card.posterBonus.value;
    // UpdateCard() returns before its own filter() call when there is no record, so the grey state
    // is brought up to date here first.
    filter();
    UpdateCard();
}

void CraftingCardDisplay::setCardType(CARDTYPE type)
{
    // Data is set in findParts(), so this call must come before the list is read, even on a widget
    // that has not woken.
    findParts();
    const std::vector<CraftingCard>& cards = Data->getCardList();
    const auto index = static_cast<size_t>(type);
    // The type's numeric value is the index into the card list. A value that is no card type, or
    // lies beyond the list, keeps the previous record, yet still becomes the awaited type below.
    if (PosterTypes::isCardType(type) && index < cards.size())
        Card = cards[index];
    _isCardOfType = type;
}

// Replaces the record but not the awaited type, so a record of another type shows up greyed unless
// the awaited type is Random.
void CraftingCardDisplay::setNewCraftingCard(const CraftingCard& card)
{
    Card = card;
    UpdateCard();
}

std::optional<PosterCard> CraftingCardDisplay::shownPosterCard() const
{
    if (!Card)
        return std::nullopt;
    // The rarity comes from the record: one passed in with a PosterCard is not kept by this
    // widget.
    return PosterCard(Card->_type, PosterBonus{_isCardOfCategory, boostValue}, Card->_rarity);
}
