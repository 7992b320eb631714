#pragma once
// The widget of one poster element (template "Prefabs/PosterElementCard"): the element type's
// picture, the rarity's banner, letters and colour, the localized name and up to four stat boxes
// under "Statbox" ("Stat01" to "Stat04", each with its "Text" first and its "Icon"). Users fill it
// in this order: setCraftingCardToDisplay(id), setElementInfos(), then SetStats with the owned
// element's four card values. "Statbox" carries an animator with the highlight flags "isStat01"
// to "isStat04"; the widget's own animator has the flag "GreyedOut".
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/collection/PosterCraftingDisplayData.h"
#include "game/foundation/IPosterOwner.h"

#include <vector>

class PosterElementCardDisplay : public engine::Component
{
public:
    static constexpr const char* kTemplate = "Prefabs/PosterElementCard";
    static constexpr const char* kGreyedOutFlag = "GreyedOut";
    static constexpr const char* kStatbox = "Statbox";
    static constexpr const char* kSelection = "Card_selection";
    static constexpr const char* kStatFlags[4] = {"isStat01", "isStat02", "isStat03", "isStat04"};
    static constexpr size_t kStats = 4;

    /// The record to show is the display data's entry of the id; an id it lacks shows nothing new.
    void setCraftingCardToDisplay(POSTERELEMENTID id);
    void setElementInfos();
    /// The stat text at position k shows "+ " and entry k (as many as both have).
    void SetStats(const std::vector<int>& stats);
    void setSelected(bool selected);
    void SetGreyedOut(bool greyedOut);
    const std::vector<PosterElementCard>& getAllPosterElementCards() const;
    /// The three steps for an element of the collection (the reward screen's card): the record of
    /// its id, then its card values as stats.
    void showElement(const PosterElementSummary& element);

    const PosterElementCard* shownRecord() const { return _posterElementCard; }
    bool isSelected() const { return _isSelected; }
    bool isGreyedOut() const { return _isGreyedOut; }
    /// The text of stat box k ("Stat01" is 0).
    engine::Text* statText(size_t k) const;
    engine::Animator* statboxAnimator() const;

protected:
    void awake() override;
    /// An animator wakes with its defaults: the flag is set again whenever the widget is shown.
    void onEnable() override;

private:
    void SetImages();
    void SetTexts();
    engine::GameObject* statObject(size_t k) const;

    const PosterElementCard* _posterElementCard = nullptr;
    size_t amountstats = 0;
    bool _isSelected = false;
    bool _isGreyedOut = false;
    engine::Ref<engine::Animator> _animator;
};
