#pragma once
// A choice among options: the caption shows the chosen option's text; a tap opens a list of the
// options below it on top of its canvas (with a full-screen blocker behind that closes the list),
// and a tap on an item ("Dropdown List/Item <i>") chooses it. onValueChanged gets the new index.
#include "engine/core/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace engine
{

class Text;

class Dropdown : public Selectable
{
public:
    struct OptionData
    {
        std::string text;
        SpriteRef image;
    };
    static constexpr const char* kListName = "Dropdown List";
    static constexpr const char* kBlockerName = "Blocker";

    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return _options; }
    void addOptions(const std::vector<std::string>& texts);
    void addOptions(const std::vector<OptionData>& options);
    void clearOptions();
    int value() const { return _value; }
    /// Clamped to the options; notifies when it changed.
    void setValue(int value);
    void setValueWithoutNotify(int value);
    void setCaptionText(Text* caption);
    void refreshShownValue();

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(_list); }

    bool handlesClick() const override { return true; }
    bool onPointerClick(const PointerEvent&) override;

protected:
    void onDisable() override;
    void onDestroy() override { hide(); }

private:
    void apply(int value, bool notify);
    void buildItem(GameObject& list, int index, float itemHeight, float width);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

} // namespace engine
