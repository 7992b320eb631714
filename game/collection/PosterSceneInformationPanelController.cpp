/*
 * Fills the information panel from the percentage texts of PosterBoostHandler. For each boost kind
 * the texts are matched by position with the rows of that kind, and every row then decides from
 * its own text whether it shows as locked. Nothing is cached, so the rows are only as fresh as the
 * last initialize call.
 */
#include "game/collection/PosterSceneInformationPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Image.h"
#include "game/collection/PosterBoostHandler.h"
#include "game/foundation/ZylLogger.h"
#include "game/widgets/ChildText.h"

#include <charconv>

std::vector<const char*> PosterSceneInformationPanelController::rowsOf(PosterCardBoostType kind)
{
    switch (kind)
    {
    case PosterCardBoostType::OUTFIT:
        return {"OutfitPanel"};
    case PosterCardBoostType::LUCK:
        return {"LuckPanel"};
    case PosterCardBoostType::WEALTH:
        return {"WealthPanel"};
    case PosterCardBoostType::TOOLS:
        // The order must equal the order of the handler's texts, since row and text are paired by
        // index alone.
        return {"ToolsMoveSpeedPanel", "ToolsEarnSpeedPanel", "ToolsCapacityPanel", "ToolsUpgradeCostPanel"};
    default:
        return {};
    }
}

std::optional<double> PosterSceneInformationPanelController::numberOf(const std::string& text)
{
    if (text.size() < 2)
        return std::nullopt;
    double value = 0.0;
    // Skips the sign, because from_chars does not accept a leading plus. The sign must therefore
    // be present: "30" would be read as 0 and lock its row.
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole rest must be a number: "+12x" stops at the x and yields nothing.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

void PosterSceneInformationPanelController::awake()
{
    _buttons.bind(engine::componentAt<engine::Button>(&gameObject(), "CloseButton"),
                  [this] { gameObject().setActive(false); });
}

void PosterSceneInformationPanelController::initializeInformationPanelForAllBoosts()
{
    for (PosterCardBoostType kind : {PosterCardBoostType::OUTFIT, PosterCardBoostType::TOOLS, PosterCardBoostType::LUCK,
                                     PosterCardBoostType::WEALTH})
        initializeBonusPanelForBoostType(kind);
}

void PosterSceneInformationPanelController::initializeBonusPanelForBoostType(PosterCardBoostType kind)
{
    const std::vector<const char*> rows = rowsOf(kind);
    const std::vector<std::string> texts =
        PosterBoostHandler::getInstance().getBoostFactorForPosterBoostTypeInPercentAsString(kind);
    // Only surplus texts are reported, and they are dropped. Fewer texts are normal: with two for
    // TOOLS, the capacity and upgrade cost rows get nullptr and show locked.
    if (texts.size() > rows.size())
        ZylLogger::Error(kRowCountMessage);
    for (size_t i = 0; i < rows.size(); ++i)
        showRow(rows[i], i < texts.size() ? &texts[i] : nullptr);
}

// A row without a text keeps its number text and shows locked, as one whose number is 0; an
// unreadable text counts as 0.
void PosterSceneInformationPanelController::showRow(const char* row, const std::string* text)
{
    engine::GameObject* panel = gameObject().findChild(row);
    if (!panel)
        return;
    if (text)
        setChildText(*panel, "NumberText", *text + "%");
    const bool locked = !text || numberOf(*text).value_or(0.0) == 0.0;
    if (engine::GameObject* lockedImage = panel->findChild("LockedImage"))
        lockedImage->setActive(locked);
    if (auto* plus = engine::componentAt<engine::Image>(panel, "PlusLockImage"))
        plus->setSprite(engine::spriteFromPath(locked ? kLockedSprite : kPlusSprite));
}
