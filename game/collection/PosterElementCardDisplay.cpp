/*
 * Builds the template of the element card widget and fills its instances. A summary arrives by
 * message or by a direct call; its id selects a catalogue record, which supplies the pictures and
 * the name, while the summary's bonus values supply the stat figures. Children are looked up by
 * name at each use, so the names given while building must match those used in the lookups; a
 * child that is not found is skipped. Selection and greying are kept apart from the element shown.
 */
#include "game/collection/PosterElementCardDisplay.h"

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/GreyShade.h"
#include "game/collection/PosterArt.h"
#include "game/foundation/IPosterOwner.h"
#include "game/foundation/ScriptTexts.h"

#include <cmath>

namespace
{
using engine::UiFactory;
using Display = PosterElementCardDisplay;
// Used both to build the stat boxes and to find them again, so index k means the same box in both
// places.
constexpr const char* kStatNames[4] = {"Stat01", "Stat02", "Stat03", "Stat04"};

void buildStatbox(engine::GameObject& card)
{
    engine::RectTransform& boxRect = UiFactory::createUiObject(card, Display::kStatbox);
    UiFactory::place(boxRect, {0.f, -130.f}, {280.f, 120.f});
    engine::GameObject& box = boxRect.gameObject();
    for (size_t k = 0; k < Display::kStats; ++k)
    {
        // Gives x = -105, -35, 35 and 105: boxes 66 wide in steps of 70, with a gap of 4 between
        // them.
        const float x = -105.f + 70.f * static_cast<float>(k);
        engine::RectTransform& statRect = UiFactory::createUiObject(box, kStatNames[k]);
        UiFactory::place(statRect, {x, 0.f}, {66.f, 110.f});
        engine::Text& text = UiFactory::createText(statRect.gameObject(), "Text", "", {0.f, -30.f}, {66.f, 40.f}, 24);
        text.setColor(engine::Color{1.f, 1.f, 1.f, 1.f});
        UiFactory::createImage(statRect.gameObject(), "Icon", {0.f, 22.f}, {50.f, 50.f}).setRaycastTarget(false);
    }
    box.addComponent<engine::Animator>(GreyShade::flagsOnly({"isStat01", "isStat02", "isStat03", "isStat04"}));
}

void buildElementCard(engine::GameObject& card)
{
    UiFactory::place(card.addComponent<engine::RectTransform>(), {0.f, 0.f}, {300.f, 420.f});
    card.addComponent<engine::Image>();
    card.addComponent<engine::Button>();
    UiFactory::createImage(card, "ElementType", {0.f, 80.f}, {200.f, 200.f}).setRaycastTarget(false);
    UiFactory::createImage(card, "Banner", {0.f, -40.f}, {300.f, 56.f}).setRaycastTarget(false);
    // The two letters stand at x = -125 and 125, one at each end of the banner.
    for (int i = 0; i < 2; ++i)
        UiFactory::createImage(card, "RarityLetter" + std::to_string(i),
                               {-125.f + 250.f * static_cast<float>(i), -40.f}, {40.f, 40.f})
            .setRaycastTarget(false);
    engine::Text& name = UiFactory::createText(card, "NameText", "", {0.f, -40.f}, {220.f, 48.f}, 26);
    name.gameObject().addComponent<engine::LocalizedText>();
    buildStatbox(card);
    // Reaches 8 units past the 300 by 420 card on each side, and stays hidden until setSelected
    // shows it.
    engine::Image& selection = UiFactory::createImage(card, Display::kSelection, {0.f, 0.f}, {316.f, 436.f});
    selection.setColor(engine::Color{1.f, 1.f, 0.6f, 0.35f});
    selection.setRaycastTarget(false);
    selection.gameObject().setActive(false);
    // The flag named here is the one SetGreyedOut sets on the card's Animator, so both must use
    // the same constant.
    GreyShade::add(card, {300.f, 420.f}, Display::kGreyedOutFlag);
    card.addComponent<PosterElementCardDisplay>();
}

const engine::TemplateRegistration regElementCard(Display::kTemplate, &buildElementCard);

// Passes a null object through, so the result of findChild can be handed in unchecked.
template <class T> T* componentOf(engine::GameObject* object)
{
    return object ? object->getComponent<T>() : nullptr;
}
} // namespace

void PosterElementCardDisplay::awake()
{
    _animator = gameObject().getComponent<engine::Animator>();
    answer(IPosterOwner::kShowElementMessage,
           [this](const std::any& argument)
           {
               // The pointer form of any_cast yields null for another argument type instead of
               // throwing, so such a message is ignored.
               if (const auto* element = std::any_cast<PosterElementSummary>(&argument))
                   showElement(*element);
           });
}

void PosterElementCardDisplay::showElement(const PosterElementSummary& element)
{
    // The record has to be chosen first, because setElementInfos reads images and name from it.
    setCraftingCardToDisplay(static_cast<POSTERELEMENTID>(element.posterElementId));
    setElementInfos();
    std::vector<int> stats;
    // Rounds to the nearest whole number, halves away from zero: 2.5 shows as 3, where a plain
    // cast would cut 2.9 to 2.
    for (double value : element.bonusValues)
        stats.push_back(static_cast<int>(std::lround(value)));
    SetStats(stats);
}

void PosterElementCardDisplay::onEnable()
{
    // Sends the remembered state to the Animator again, so a value set before awake had found the
    // Animator still takes effect.
    SetGreyedOut(_isGreyedOut);
}

const std::vector<PosterElementCard>& PosterElementCardDisplay::getAllPosterElementCards() const
{
    return PosterCraftingDisplayData::instance().getAllPosterElementCards();
}

void PosterElementCardDisplay::setCraftingCardToDisplay(POSTERELEMENTID id)
{
    // An id without a record leaves the earlier choice in place, so the pointer never goes back to
    // null here.
    if (const PosterElementCard* record = PosterCraftingDisplayData::instance().elementCard(id))
        _posterElementCard = record;
}

void PosterElementCardDisplay::setElementInfos()
{
    // SetImages and SetTexts dereference the record without a test, so this check has to come
    // before them.
    if (!_posterElementCard)
        return;
    SetImages();
    SetTexts();
}

engine::GameObject* PosterElementCardDisplay::statObject(size_t k) const
{
    engine::GameObject* box = gameObject().findChild(kStatbox);
    // The bound is tested before kStatNames is indexed; a k of 4 or more gives nullptr.
    return box && k < kStats ? box->findChild(kStatNames[k]) : nullptr;
}

engine::Text* PosterElementCardDisplay::statText(size_t k) const
{
    engine::GameObject* stat = statObject(k);
    return componentOf<engine::Text>(stat ? stat->findChild("Text") : nullptr);
}

engine::Animator* PosterElementCardDisplay::statboxAnimator() const
{
    return componentOf<engine::Animator>(gameObject().findChild(kStatbox));
}

void PosterElementCardDisplay::SetImages()
{
    const PosterElementCard& record = *_posterElementCard;
    amountstats = record._boostTypes.size();
    // Starts at 1, so the first box is never switched here. With three boost kinds, boxes 1 and 2
    // are shown and box 3 is hidden.
    for (size_t k = 1; k < kStats; ++k)
        if (engine::GameObject* stat = statObject(k))
            stat->setActive(k < amountstats);
    if (auto* type = componentOf<engine::Image>(gameObject().findChild("ElementType")))
        type->setSprite(engine::spriteFromPath(record._typeSprite));
    if (auto* banner = componentOf<engine::Image>(gameObject().findChild("Banner")))
        banner->setSprite(PosterArt::banner(record._rarity));
    for (const char* letter : {"RarityLetter0", "RarityLetter1"})
        if (auto* image = componentOf<engine::Image>(gameObject().findChild(letter)))
            image->setSprite(PosterArt::rarityLetter(record._rarity));
    // The second bound is needed because the catalogue keeps records with a wrong number of recipe
    // cards, which may be more than the four boxes.
    for (size_t j = 0; j < amountstats && j < kStats; ++j)
    {
        engine::GameObject* stat = statObject(j);
        if (auto* icon = componentOf<engine::Image>(stat ? stat->findChild("Icon") : nullptr))
            icon->setSprite(PosterArt::statIcon(record._boostTypes[j]));
    }
    if (auto* background = gameObject().getComponent<engine::Image>())
        background->setColor(PosterArt::cardColor(record._rarity));
}

void PosterElementCardDisplay::SetTexts()
{
    engine::GameObject* name = gameObject().findChild("NameText");
    // The visible text and the label's key come from the same record field, so the two agree after
    // each change of element.
    if (auto* text = componentOf<engine::Text>(name))
        text->setText(ScriptTexts::Localize(_posterElementCard->_nameLocalizationKey));
    if (auto* label = componentOf<engine::LocalizedText>(name))
        label->setKey(_posterElementCard->_nameLocalizationKey);
}

void PosterElementCardDisplay::SetStats(const std::vector<int>& stats)
{
    // Figures beyond the fourth are ignored, and boxes without a figure keep their earlier text.
    // The values 12 and 5 write "+ 12" and "+ 5" into the first two boxes.
    for (size_t k = 0; k < stats.size() && k < kStats; ++k)
        if (engine::Text* text = statText(k))
            text->setText("+ " + std::to_string(stats[k]));
}

void PosterElementCardDisplay::setSelected(bool selected)
{
    _isSelected = selected;
    if (engine::GameObject* selection = gameObject().findChild(kSelection))
        selection->setActive(selected);
}

void PosterElementCardDisplay::SetGreyedOut(bool greyedOut)
{
    // Stored before the Animator is tested, since onEnable reads it back when there was no
    // Animator to tell yet.
    _isGreyedOut = greyedOut;
    if (engine::Animator* animator = _animator.get())
        animator->setBool(kGreyedOutFlag, greyedOut);
}
