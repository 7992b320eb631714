#pragma once
// The information panel of the poster scene ("SafeAreaPanel/InformationPanel"): one row per bonus
// the poster factors give (outfit; tools move speed, earn speed, capacity, upgrade cost; luck;
// wealth), each "NumberText" showing the factor's percentage text and "%". A row whose number is 0,
// or that has no text (a tools bonus not yet unlocked), shows "LockedImage" and the locked picture
// in "PlusLockImage". The texts are read back in the one format they are written in, whatever the
// device's language.
#include "engine/core/Component.h"
#include "game/collection/PosterTypes.h"
#include "game/widgets/ButtonBindings.h"

#include <optional>
#include <string>
#include <vector>

class PosterSceneInformationPanelController : public engine::Component
{
public:
    static constexpr const char* kRowCountMessage =
        "textComponents list and boostValues list don't have the same amount of elements!";
    static constexpr const char* kLockedSprite = "Posters/LockedBonus";
    static constexpr const char* kPlusSprite = "Posters/PlusBonus";

    /// The rows of a kind, in text order; empty for other values.
    static std::vector<const char*> rowsOf(PosterCardBoostType kind);
    /// The number of a percentage text without its sign ("+30" 30, "-70" 70); none when unreadable.
    static std::optional<double> numberOf(const std::string& text);

    void initializeInformationPanelForAllBoosts();
    void initializeBonusPanelForBoostType(PosterCardBoostType kind);

protected:
    void awake() override;

private:
    void showRow(const char* row, const std::string* text);

    ButtonBindings _buttons;
};
