// Taps go through the same hit test whether they come from tap(path), tapAt or injected pointer
// events: the topmost raycast target wins, and a button only fires when it is interactable.
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
// The fixture's SetUp must build exactly this path, since both the pointer lookups and the taps by
// path go through it.
constexpr const char* kButton = "Canvas/Panel/BuyButton";

// One row of the tap table. `arrange` runs after the scene is rebuilt, so its lambda must reach
// objects through the fixture's members and not through pointers taken earlier.
struct TapCase
{
    const char* name;
    std::function<void()> arrange;
    bool fires;
    TapStatus status;
};

// Builds one clickable button and, on a second canvas, a stretched half-transparent cover that
// starts inactive. With the cover inactive a tap reaches the button; a test that activates it puts
// a raycast target in the way.
class TapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bed.loadScene(
            [this](Scene& scene)
            {
                Canvas& canvas = UiFactory::createCanvas(scene);
                auto& panel = UiFactory::createStretched(canvas.gameObject(), "Panel");
                Button& b =
                    UiFactory::createButton(panel.gameObject(), "BuyButton", "Buy", {0.f, 300.f}, {400.f, 150.f});
                b.onClick.addListener([this] { ++clicks; });
                Canvas& overlay = UiFactory::createCanvas(scene, "Overlay", 5);
                auto& cover = UiFactory::createStretched(overlay.gameObject(), "Cover");
                cover.gameObject().addComponent<Image>().setColor({0.f, 0.f, 0.f, 0.5f});
                cover.gameObject().setActive(false);
            });
        // The pointer belongs to the scene just loaded, so each further SetUp has to fetch it
        // again.
        button = GameObject::find(kButton)->getComponent<Button>();
    }

    // The cover is inactive when a case first asks for it, so this lookup relies on the scene's
    // find returning inactive objects too.
    GameObject& cover() { return *bed.engine().scenes().activeScene()->find("Overlay/Cover"); }

    test::UiTestBed bed;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(TapTest, TapByPathFollowsInteractabilityAndWhatCoversTheButton)
{
    // Refused means the tap reached the button but it may not fire, through its own flag or
    // through a group above it. NoHandler means something else was hit that does not handle
    // clicks, here the cover.
    const TapCase cases[] = {
        {"plain", [] {}, true, TapStatus::Clicked},
        {"not interactable", [&] { button->setInteractable(false); }, false, TapStatus::Refused},
        {"group not interactable",
         [&] { GameObject::find("Canvas/Panel")->addComponent<CanvasGroup>().setInteractable(false); }, false,
         TapStatus::Refused},
        {"covered by an overlay", [&] { cover().setActive(true); }, false, TapStatus::NoHandler},
        {"overlay lets taps through",
         [&]
         {
             // The cover stays active in this case and the next. Here the group takes everything
             // below it out of the hit test, there only the one graphic is taken out, and both
             // times the tap falls through to the button.
             cover().setActive(true);
             cover().addComponent<CanvasGroup>().setBlocksRaycasts(false);
         },
         true, TapStatus::Clicked},
        {"overlay graphic is no raycast target",
         [&]
         {
             cover().setActive(true);
             cover().getComponent<Image>()->setRaycastTarget(false);
         },
         true, TapStatus::Clicked},
    };
    for (const TapCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case needs an untouched scene, or a disabled button would leak into the next row.
        // SetUp loads the scene again and refreshes `button`, but it does not reset `clicks`, so
        // that is done by hand.
        TearDown();
        clicks = 0;
        SetUp();
        c.arrange();
        TapResult result = bed.input().tap(kButton);
        EXPECT_EQ(clicks, c.fires ? 1 : 0);
        EXPECT_EQ(result.status, c.status);
    }
}

TEST_F(TapTest, TapReportsTheObjectHitAndMissingPaths)
{
    TapResult onLabel = Input::tap(kButton);
    EXPECT_TRUE(onLabel.clicked());
    // The label is no raycast target, so the button's own image is what the tap lands on.
    EXPECT_EQ(onLabel.hitPath, kButton);
    // A path that names nothing gives NotFound before any hit test matters, while a point with no
    // raycast target under it gives NothingHit. The stretched panel has no graphic, so it does not
    // count as a hit.
    EXPECT_EQ(Input::tap("Canvas/Panel/NoSuchButton").status, TapStatus::NotFound);
    EXPECT_EQ(Input::tapAt({5.f, 5.f}).status, TapStatus::NothingHit);
    // An inactive button is reported like a missing one, not as Refused.
    GameObject::find(kButton)->setActive(false);
    EXPECT_EQ(Input::tap(kButton).status, TapStatus::NotFound);
    // Of the four taps only the first one clicked.
    EXPECT_EQ(clicks, 1);
}

TEST_F(TapTest, InjectedMousePressAndReleaseClickInTheFrame)
{
    Vec2 centre = button->getComponent<RectTransform>()->screenCenter();
    // An injected event is only queued; the next step delivers it. The press alone must change the
    // look and start a touch without clicking, because the click belongs to the release.
    bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerDown, centre));
    bed.engine().step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(clicks, 0);
    bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerUp, centre));
    bed.engine().step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    // The ended touch stays readable for the frame of its release and is gone one step later, so
    // readers get one frame to see the Ended phase.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    bed.engine().step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TapTest, ReleaseAwayFromTheButtonDoesNotClick)
{
    Vec2 centre = button->getComponent<RectTransform>()->screenCenter();
    bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerDown, centre));
    // Press and release arrive in the same frame but at different places. A click needs the
    // release to land on the button as well, so the corner point must cancel it.
    bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerUp, {5.f, 5.f}));
    bed.engine().step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(TapTest, PressedLookFadesToThePressedColour)
{
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.f};
    colors.fadeDuration = 0.1f;
    button->setColors(colors);
    Graphic* face = button->targetGraphic();
    ASSERT_NE(face, nullptr);
    Vec2 centre = button->getComponent<RectTransform>()->screenCenter();
    bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerDown, centre));
    bed.engine().step();
    // The target colour switches in the frame of the press, while the shown tint only gets there
    // over the fade. Running 0.2 s is twice the 0.1 s fade, so the tint must have arrived exactly.
    EXPECT_EQ(face->tintTarget(), colors.pressedColor);
    bed.engine().runRealSeconds(0.2);
    EXPECT_EQ(face->currentTint(), colors.pressedColor);
    // The pointer is still down at this point, so this also checks that the disabled look wins
    // over the pressed one.
    button->setInteractable(false);
    bed.engine().runRealSeconds(0.2);
    EXPECT_EQ(face->currentTint(), colors.disabledColor);
}

TEST_F(TapTest, MultiTouchSwitchLimitsTouchesToOneFinger)
{
    for (bool multi : {true, false})
    {
        SCOPED_TRACE(multi);
        Input::setMultiTouchEnabled(multi);
        // The last argument is the finger's id. Two different ids make two touches when the switch
        // is on; when it is off the second finger is ignored.
        bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerDown, {10.f, 10.f}, 1));
        bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerDown, {200.f, 10.f}, 2));
        bed.engine().step();
        EXPECT_EQ(Input::touchCount(), multi ? 2 : 1);
        // Both fingers are released in both passes, so lifting the ignored finger must not leave a
        // touch behind. Two frames are needed: one shows the ended touches, the next drops them.
        bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerUp, {10.f, 10.f}, 1));
        bed.input().inject(InputEvent::pointer(InputEvent::Type::PointerUp, {200.f, 10.f}, 2));
        bed.engine().runFrames(2);
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(TapTest, ListenersAreRemovedByIdAndAllAtOnce)
{
    std::vector<int> calls;
    int a = button->onClick.addListener([&calls, v = 10] { calls.push_back(v); });
    button->onClick.addListener([&calls, v = 20] { calls.push_back(v); });
    EXPECT_TRUE(button->onClick.removeListener(a));
    // An id is good for one removal; a second attempt reports false and changes nothing.
    EXPECT_FALSE(button->onClick.removeListener(a));
    // Invoking the event directly skips the hit test, so only the listener list decides what runs:
    // the fixture's counter and the listener that adds 20.
    button->onClick.invoke();
    EXPECT_EQ(calls, std::vector<int>({20}));
    button->onClick.removeAllListeners();
    button->onClick.invoke();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(clicks, 1); // the fixture's listener ran on the first invoke only
}

TEST_F(TapTest, ListenerMayRemoveItselfWhileTheClickRuns)
{
    int id = 0, runs = 0;
    // The lambda captures `id` by reference because the value is only known once addListener has
    // returned, which is before the first tap runs it.
    id = button->onClick.addListener(
        [&]
        {
            ++runs;
            button->onClick.removeListener(id);
        });
    Input::tap(kButton);
    // The second tap shows both halves: the removed listener stays at one run, while the fixture's
    // listener, in the same list, was not skipped and counts two clicks.
    Input::tap(kButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace engine
