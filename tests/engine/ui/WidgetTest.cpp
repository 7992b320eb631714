// The interactive widgets driven the way a player drives them: taps through the input module,
// drags as injected pointer events, typed text.
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
// Taps address objects by their path under "Canvas", so the names given at creation are part of
// each test.
class WidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bed.loadScene([this](Scene& scene) { canvas = &UiFactory::createCanvas(scene); });
    }
    GameObject& root() { return canvas->gameObject(); }
    // Each event gets a frame of its own, so the widgets see a movement spread over time: 100
    // pixels in 5 steps move 20 pixels a frame. The last move already lands on `to`, and the
    // release happens there. The frame length matters because inertia depends on the speed of the
    // drag.
    void drag(Vec2 from, Vec2 to, int steps = 5, double frame = 1.0 / 60.0)
    {
        bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerDown, from));
        bed.engine().step(frame);
        for (int i = 1; i <= steps; ++i)
        {
            bed.input().inject(
                InputEvent::pointer(InputEvent::Type::PointerMove, from + (to - from) * (float(i) / steps)));
            bed.engine().step(frame);
        }
        bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerUp, to));
        bed.engine().step(frame);
    }
    test::UiTestBed bed;
    Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, ToggleFlipsOnTapAndGroupKeepsOneOn)
{
    auto makeToggle = [&](const std::string& name, Vec2 at) -> Toggle&
    {
        Image& face = UiFactory::createImage(root(), name, at, {100.f, 100.f});
        Toggle& t = face.gameObject().addComponent<Toggle>();
        t.setTargetGraphic(&face);
        return t;
    };
    Toggle& a = makeToggle("A", {-200.f, 0.f});
    Toggle& b = makeToggle("B", {200.f, 0.f});
    std::vector<bool> changes;
    a.onValueChanged.addListener([&](bool on) { changes.push_back(on); });
    // A new toggle is on, so the first tap turns it off.
    EXPECT_TRUE(Input::tap("Canvas/A").clicked());
    EXPECT_FALSE(a.isOn());
    EXPECT_EQ(changes, std::vector<bool>({false}));

    ToggleGroup& group = root().addComponent<ToggleGroup>();
    a.setIsOn(true);
    a.setGroup(&group);
    b.setGroup(&group); // b is on as well: joining turns a off
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    // Refusing this tap keeps the group's rule that one toggle is on; only turning on another
    // member can switch b off.
    Input::tap("Canvas/B"); // the only toggle on stays on
    EXPECT_TRUE(b.isOn());
    Input::tap("Canvas/A");
    EXPECT_TRUE(a.isOn());
    EXPECT_FALSE(b.isOn());
}

TEST_F(WidgetTest, SliderFollowsTheTapAndClampsItsValue)
{
    Image& back = UiFactory::createImage(root(), "Slider", {0.f, 0.f}, {800.f, 60.f});
    Slider& slider = back.gameObject().addComponent<Slider>();
    RectTransform& fill = UiFactory::createUiObject(back.gameObject(), "Fill");
    // With no size of its own the fill is shaped by its anchors alone, and the slider moves these.
    fill.setSizeDelta({0.f, 0.f});
    slider.setFillRect(&fill);
    slider.setRange(0.f, 10.f);
    std::vector<float> values;
    slider.onValueChanged.addListener([&](float v) { values.push_back(v); });
    // Taps take screen pixels, so the target is computed from the world bounds and not from the
    // design size.
    Rect r = back.rectTransform()->worldQuad().bounds();
    Input::tapAt({r.x + r.width * 0.75f, r.center().y});
    EXPECT_NEAR(slider.value(), 7.5f, 0.05f);
    EXPECT_NEAR(fill.anchorMax().x, 0.75f, 0.01f);
    // Switching to whole numbers rounds the present value at once, 7.5 to 8, and reports it as a
    // change.
    slider.setWholeNumbers(true);
    EXPECT_EQ(slider.value(), 8.f);
    slider.setValue(42.f);
    EXPECT_EQ(slider.value(), 10.f);
    slider.setValueWithoutNotify(3.f);
    EXPECT_EQ(values.size(), 3u); // 7.5, 8, 10; the silent set is not reported
    slider.setInteractable(false);
    // The tap near the left end would set a value close to 0 if the slider still reacted.
    Input::tapAt({r.x + 2.f, r.center().y});
    EXPECT_EQ(slider.value(), 3.f);
}

// A 400 unit view over content 1600 units high. The content hangs from the view's top edge with
// its pivot there, so anchored y is 0 at the top and grows to 1600 - 400 = 1200 at the bottom.
class ScrollTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        // The base version must run first: it creates the canvas that root() returns.
        WidgetTest::SetUp();
        Image& view = UiFactory::createImage(root(), "Scroll", {0.f, 0.f}, {400.f, 400.f});
        scroll = &view.gameObject().addComponent<ScrollRect>();
        content = &UiFactory::createUiObject(view.gameObject(), "Content");
        content->setAnchors({0.f, 1.f}, {1.f, 1.f});
        content->setPivot({0.5f, 1.f});
        content->setSizeDelta({0.f, 1600.f});
        content->setAnchoredPosition({0.f, 0.f});
        scroll->setContent(content);
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionMapsTopAndBottom)
{
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);
    scroll->setVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(content->anchoredPosition().y, 1200.f, 0.01f);
    // The normalized position counts from the bottom, so y is (1 - 0.25) * 1200 = 900.
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 900.f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollTest, DragScrollsClampedAndInertiaCarriesOn)
{
    Vec2 centre = scroll->getComponent<RectTransform>()->screenCenter();
    drag(centre, centre + Vec2{0.f, 100.f}); // 100 pixels = 200 design units up
    float afterDrag = content->anchoredPosition().y;
    EXPECT_NEAR(afterDrag, 200.f, 30.f);
    bed.engine().runFrames(10);
    EXPECT_GT(content->anchoredPosition().y, afterDrag + 1.f); // still moving after release
    bed.engine().runRealSeconds(5.0);
    // The comparison is exact: the velocity has to reach zero, not merely become small. It also
    // lets the next drag begin at rest.
    EXPECT_EQ(scroll->velocity(), Vec2{});
    drag(centre, centre + Vec2{0.f, -400.f}); // far past the top
    // The drag covers 800 design units and inertia adds to it; the time lets everything settle,
    // and clamping must stop the content exactly at the top.
    bed.engine().runRealSeconds(2.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.01f);
}

TEST_F(ScrollTest, ButtonInsideScrollClicksOnTapButNotOnDrag)
{
    int clicks = 0;
    Button& b = UiFactory::createButton(content->gameObject(), "Row", "Row", {0.f, -100.f}, {300.f, 100.f});
    // Anchored to the content's top, the row is within the view. Anchored to the middle of the
    // content, it would sit 800 units down and out of reach of a tap.
    b.getComponent<RectTransform>()->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    b.onClick.addListener([&] { ++clicks; });
    EXPECT_TRUE(Input::tap("Canvas/Scroll/Content/Row").clicked());
    Vec2 at = b.getComponent<RectTransform>()->screenCenter();
    drag(at, at + Vec2{0.f, 60.f});
    // The one click is the tap's. The drag begins and ends with a press and release too, but must
    // scroll the content instead.
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->anchoredPosition().y, 50.f);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextUpToItsLimit)
{
    Image& face = UiFactory::createImage(root(), "Name", {0.f, 0.f}, {600.f, 100.f});
    InputField& field = face.gameObject().addComponent<InputField>();
    Text& shown = UiFactory::createText(face.gameObject(), "Text", "", {0.f, 0.f}, {600.f, 100.f});
    field.setTextComponent(&shown);
    field.setCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field.onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });

    // Text typed while no field has focus is dropped, not saved up: none of it appears after the
    // tap below.
    bed.input().typeText("ignored");
    bed.engine().step();
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(Input::tap("Canvas/Name").clicked());
    EXPECT_TRUE(field.isFocused());
    bed.input().typeText("Ab\xC3\xA9");
    // Sent apart from the text before it because c, d, e and f are hex digits and would be read as
    // part of the \xA9 escape. Both pieces arrive in the same frame.
    bed.input().typeText("cdef");
    bed.engine().step();
    // Seven characters were typed, and the limit of 5 drops the last two. The literal is split for
    // the same hex escape reason.
    EXPECT_EQ(field.text(), "Ab\xC3\xA9"
                            "cd"); // five characters, the é counting once
    EXPECT_EQ(shown.text(), field.text());
    bed.input().pressKey(Key::Backspace);
    bed.input().pressKey(Key::Backspace);
    // The third press must remove both bytes of the é; removing one would leave broken UTF-8.
    bed.input().pressKey(Key::Backspace);
    bed.engine().step();
    EXPECT_EQ(field.text(), "Ab");
    bed.input().pressKey(Key::Return);
    bed.engine().step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, std::vector<std::string>({"Ab"}));
    // A tap elsewhere also ends an edit.
    Input::tap("Canvas/Name");
    Input::tapAt({5.f, 5.f});
    EXPECT_FALSE(field.isFocused());
    // Ending an edit is reported even when the text did not change during it.
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(changes.back(), "Ab");
}

TEST_F(WidgetTest, DropdownOpensItsListAndChoosesByTap)
{
    Image& face = UiFactory::createImage(root(), "Language", {0.f, 0.f}, {400.f, 80.f});
    Dropdown& dropdown = face.gameObject().addComponent<Dropdown>();
    Text& caption = UiFactory::createText(face.gameObject(), "Label", "", {0.f, 0.f}, {400.f, 80.f});
    dropdown.setCaptionText(&caption);
    dropdown.addOptions(std::vector<std::string>{"English", "Deutsch",
                                                 "Fran\xC3\xA7"
                                                 "ais"});
    std::vector<int> chosen;
    dropdown.onValueChanged.addListener([&](int v) { chosen.push_back(v); });
    // The first option is selected and its caption shown as soon as options exist, without a frame
    // in between.
    EXPECT_EQ(caption.text(), "English");

    EXPECT_TRUE(Input::tap("Canvas/Language").clicked());
    EXPECT_TRUE(dropdown.isExpanded());
    // The open list is a child of the canvas, not of the dropdown, and its items count from 0, so
    // "Item 2" is the third option.
    EXPECT_TRUE(Input::tap("Canvas/Dropdown List/Item 2").clicked());
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(chosen, std::vector<int>({2}));
    EXPECT_EQ(caption.text(), "Fran\xC3\xA7"
                              "ais");
    // The dropdown counts as closed at once, but its list object is only expected to be gone after
    // a frame.
    bed.engine().step();
    EXPECT_EQ(GameObject::find("Canvas/Dropdown List"), nullptr);

    Input::tap("Canvas/Language");
    Input::tapAt({5.f, 900.f}); // the blocker closes the list without a choice
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(chosen.size(), 1u);
    // Only indices 0 to 2 exist, so 7 must not become the value.
    dropdown.setValue(7);
    EXPECT_EQ(dropdown.value(), 2);
}

} // namespace
} // namespace engine
