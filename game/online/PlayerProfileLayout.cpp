/*
 * Creates the named widgets of the profile screen under the parents it is given. The names are a
 * contract: PlayerProfilePanelController finds its widgets by paths such as
 * "CityInformations/InformationPanel/Cities", so a rename must be made on both sides or the widget
 * stays unfilled. informationPanel builds the frame of one block, and progressBlocks stacks three
 * such blocks.
 */
#include "game/online/PlayerProfileLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/interface/OverviewLayout.h"

using engine::UiFactory;

namespace
{
// The three lists run in parallel, one index per city. Image and text names must match those in
// PlayerProfilePanelController.cpp.
constexpr const char* kCityImageNames[] = {"NewYorkImage", "ChicagoImage", "HollywoodImage", "LasVegasImage"};
constexpr const char* kCityTextNames[] = {"NewYorkText", "ChicagoText", "HollywoodText", "LasVegasText"};
constexpr const char* kCityLabels[] = {"New York", "Chicago", "Hollywood", "Las Vegas"};

engine::GameObject& informationPanel(engine::GameObject& content, const std::string& block, float y, float height)
{
    engine::GameObject& group = PlayerProfileLayout::panel(content, block, {0.f, y}, {960.f, height});
    // Replaces the dialog colour that panel has just given the image.
    group.getComponent<engine::Image>()->setColor(PlayerProfileLayout::kRowColor);
    // Callers get the inner object, not the block itself, so their children end up under
    // "InformationPanel".
    return UiFactory::createStretched(group, "InformationPanel").gameObject();
}
} // namespace

engine::SpriteRef PlayerProfileLayout::sprite(const std::string& name)
{
    return engine::spriteFromPath("Sprites/PlayerProfile/" + name);
}

engine::GameObject& PlayerProfileLayout::friendList(engine::GameObject& tab, engine::Vec2 position, engine::Vec2 size,
                                                    engine::Vec2 rowSize)
{
    return OverviewLayout::cardGrid(tab, position, size, rowSize, "Content");
}

void PlayerProfileLayout::reloadParts(engine::GameObject& tab, engine::Vec2 reloadAt, engine::Vec2 listAt)
{
    button(tab, "ReloadButton", "Reload", reloadAt, {300.f, 110.f});
    engine::GameObject& animation =
        UiFactory::createImage(tab, "RefreshAnimation", listAt, {220.f, 220.f}, sprite("Reload")).gameObject();
    // Animation and notice share the place of the list, so both start hidden and leave it visible.
    animation.setActive(false);
    engine::GameObject& notice = panel(tab, "NoFriendPanel", listAt, {800.f, 220.f});
    DialogLayout::darkText(notice, "Text", {0.f, 0.f}, {760.f, 200.f}, 44).setText("Invite your friends!");
    notice.setActive(false);
}

void PlayerProfileLayout::progressBlocks(engine::GameObject& content, float top)
{
    // Each y is a block's centre. With top = 0 the blocks reach from 0 to -180, -200 to -320 and
    // -340 to -760, which leaves gaps of 20; a changed height means moving the blocks below it.
    engine::GameObject& cities =
        UiFactory::createStretched(informationPanel(content, "CityInformations", top - 90.f, 180.f), "Cities")
            .gameObject();
    for (int i = 0; i < 4; ++i)
        UiFactory::createImage(cities, kCityImageNames[i], {-345.f + 230.f * static_cast<float>(i), 0.f},
                               {210.f, 150.f}, sprite(std::string("City") + std::to_string(i + 1)))
            .setRaycastTarget(false);

    engine::GameObject& number = informationPanel(content, "LocationInformations", top - 260.f, 120.f);
    DialogLayout::darkText(number, "Label", {-200.f, 0.f}, {520.f, 100.f}, 44).setText("Businesses");
    // Created without text; the profile panel later writes the number into it.
    DialogLayout::darkText(number, "NumberText", {300.f, 0.f}, {260.f, 100.f}, 52);

    engine::GameObject& cash = informationPanel(content, "TotalIdleCash", top - 550.f, 420.f);
    for (int i = 0; i < 4; ++i)
    {
        // The rows lie at 150, 50, -50 and -150. The suffix "Label" keeps the caption's name apart
        // from the value text, which is the one looked up later.
        const float y = 150.f - 100.f * static_cast<float>(i);
        DialogLayout::darkText(cash, std::string(kCityTextNames[i]) + "Label", {-220.f, y}, {460.f, 90.f}, 44,
                               engine::TextAnchor::MiddleLeft)
            .setText(kCityLabels[i]);
        DialogLayout::darkText(cash, kCityTextNames[i], {240.f, y}, {420.f, 90.f}, 44, engine::TextAnchor::MiddleRight);
    }
}

engine::Text& PlayerProfileLayout::plainText(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                             engine::Vec2 size, int fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = DialogLayout::darkText(parent, name, position, size, fontSize, alignment);
    text.setSupportRichText(false);
    // A name of up to 30 characters shrinks until it fits its rectangle.
    text.setResizeTextRange(kLeastFontSize, fontSize);
    text.setResizeTextForBestFit(true);
    return text;
}

engine::GameObject& PlayerProfileLayout::overlay(engine::GameObject& canvas, const std::string& name)
{
    engine::GameObject& dim = UiFactory::createStretched(canvas, name).gameObject();
    dim.addComponent<engine::Image>().setColor(engine::Color{0.f, 0.f, 0.f, 0.7f});
    // Hidden from the start; the caller gets the object back to fill it and show it when needed.
    dim.setActive(false);
    return dim;
}

engine::GameObject& PlayerProfileLayout::panel(engine::GameObject& parent, const std::string& name,
                                               engine::Vec2 position, engine::Vec2 size)
{
    // No sprite is given, so the panel is a plain area in the dialog colour.
    return UiFactory::createImage(parent, name, position, size, nullptr, DialogLayout::kPanelColor).gameObject();
}

engine::Button& PlayerProfileLayout::button(engine::GameObject& parent, const std::string& name,
                                            const std::string& label, engine::Vec2 position, engine::Vec2 size)
{
    return UiFactory::createButton(parent, name, label, position, size);
}
