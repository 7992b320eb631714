#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

#include <algorithm>

namespace engine
{

void Dropdown::addOptions(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts)
        _options.push_back({t, nullptr});
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<OptionData>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    refreshShownValue();
}

void Dropdown::clearOptions()
{
    _options.clear();
    _value = 0;
    refreshShownValue();
}

void Dropdown::setValue(int value)
{
    apply(value, true);
}

void Dropdown::setValueWithoutNotify(int value)
{
    apply(value, false);
}

void Dropdown::apply(int value, bool notify)
{
    value = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    bool changed = value != _value;
    _value = value;
    refreshShownValue();
    if (changed && notify)
        onValueChanged.invoke(value);
}

void Dropdown::setCaptionText(Text* caption)
{
    _caption = caption;
    refreshShownValue();
}

void Dropdown::refreshShownValue()
{
    if (Text* caption = _caption.get())
        caption->setText(_options.empty() ? std::string() : _options[static_cast<size_t>(_value)].text);
}

bool Dropdown::onPointerClick(const PointerEvent&)
{
    if (!isActiveAndEnabled() || !isInteractable())
        return false;
    if (isExpanded())
        hide();
    else
        show();
    return true;
}

void Dropdown::show()
{
    Canvas* canvas = Canvas::of(gameObject());
    auto* own = getComponent<RectTransform>();
    if (isExpanded() || !canvas || !own || _options.empty())
        return;
    canvas = canvas->rootCanvas();
    GameObject& root = canvas->gameObject();
    auto* rootRect = root.getComponent<RectTransform>();
    RectTransform& blocker = UiFactory::createStretched(root, kBlockerName);
    blocker.gameObject().addComponent<Image>().setColor(Color::clear());
    blocker.gameObject().addComponent<Button>().onClick.addListener([this] { hide(); });
    _blocker = &blocker.gameObject();

    // The list hangs below the dropdown, as wide as it, one item per option.
    Rect r = own->rect();
    Vec2 topLeft = rootRect->worldToLocal(own->localToWorld({r.xMin(), r.yMin()}));
    Vec2 topRight = rootRect->worldToLocal(own->localToWorld({r.xMax(), r.yMin()}));
    float width = topRight.x - topLeft.x;
    float itemHeight = r.height;
    RectTransform& list = UiFactory::createUiObject(root, kListName);
    list.setPivot({0.f, 1.f});
    UiFactory::place(list, topLeft, {width, itemHeight * static_cast<float>(_options.size())});
    list.gameObject().addComponent<Image>().setColor(Color::white());
    for (int i = 0; i < static_cast<int>(_options.size()); ++i)
        buildItem(list.gameObject(), i, itemHeight, width);
    _list = &list.gameObject();
}

void Dropdown::buildItem(GameObject& list, int index, float itemHeight, float width)
{
    const OptionData& option = _options[static_cast<size_t>(index)];
    Vec2 centre{0.f, -itemHeight * (static_cast<float>(index) + 0.5f)};
    Button& item = UiFactory::createButton(list, "Item " + std::to_string(index), option.text, centre,
                                           {width, itemHeight}, option.image);
    item.getComponent<RectTransform>()->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    item.getComponent<RectTransform>()->setAnchoredPosition(centre);
    if (index == _value)
        item.getComponent<Image>()->setColor(Color::rgba8(220, 230, 245));
    item.onClick.addListener(
        [this, index]
        {
            hide();
            setValue(index);
        });
}

void Dropdown::hide()
{
    // Hidden at once so taps no longer reach them; destroyed at the end of the frame.
    for (Ref<GameObject>* part : {&_list, &_blocker})
        if (GameObject* o = part->get())
        {
            o->setActive(false);
            GameObject::destroy(o);
            part->reset();
        }
}

void Dropdown::onDisable()
{
    Selectable::onDisable();
    hide();
}

} // namespace engine
