/*
 * Ties tabs to pages purely by name. On start it walks the tab bar's children in order, binds each
 * button whose name fits, and shows the first one's page through the same showPage that a click
 * uses. The bindings serve twice: to mark the current tab and to detach the listeners at the end.
 */
#include "game/rewards/InventoryTabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace
{
constexpr std::string_view kTabSuffix = "Tab";

// Needs a name that isTab accepted, as the suffix length is subtracted unchecked: "InstantCashTab"
// becomes "InstantCashPage".
std::string pageOf(const std::string& tabName)
{
    return tabName.substr(0, tabName.size() - kTabSuffix.size()) + "Page";
}

// The name must be longer than the suffix, so a bare "Tab" does not count.
bool isTab(const std::string& name)
{
    return name.size() > kTabSuffix.size() && name.ends_with(kTabSuffix);
}
} // namespace

engine::GameObject* InventoryTabs::pages() const
{
    engine::GameObject* parent = gameObject().parent();
    return parent ? parent->findChild(kPagesObject) : nullptr;
}

void InventoryTabs::start()
{
    std::string first;
    for (size_t i = 0; i < gameObject().childCount(); ++i)
    {
        engine::GameObject* tab = gameObject().child(i);
        auto* button = tab->getComponent<engine::Button>();
        if (!button || !isTab(tab->name()))
            continue;
        const std::string page = pageOf(tab->name());
        if (first.empty())
            first = page;
        _bindings.emplace_back(button, button->onClick.addListener([this, page] { showPage(page); }));
    }
    if (!first.empty())
        showPage(first);
}

void InventoryTabs::onDestroy()
{
    // The listeners capture this component, so they must not outlive it.
    for (auto& [button, id] : _bindings)
        if (engine::Button* b = button.get())
            b->onClick.removeListener(id);
    _bindings.clear();
}

void InventoryTabs::showPage(const std::string& pageName)
{
    engine::GameObject* all = pages();
    // An unknown page name changes nothing, rather than hiding every page.
    if (!all || !all->findChild(pageName))
        return;
    _shown = pageName;
    for (size_t i = 0; i < all->childCount(); ++i)
    {
        engine::GameObject* page = all->child(i);
        if (page->activeSelf() != (page->name() == pageName))
            page->setActive(page->name() == pageName);
    }
    for (auto& [button, id] : _bindings)
        if (engine::Button* b = button.get())
            b->setInteractable(pageOf(b->gameObject().name()) != pageName);
}
