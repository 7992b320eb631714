/*
 * Checks that a LocalizedText keeps the Text on its object at the current language's entry for its
 * key, and shows the key itself when no entry exists. Expected strings are read from Localization,
 * so translations may change without breaking the test.
 */
#include "engine/ui/LocalizedText.h"
#include "engine/core/Localization.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LocalizedTextTest, ShowsTheCurrentLanguageAndFollowsASwitch)
{
    test::UiTestBed bed(540, 960, engine::Resources::assetsDir());
    Text* label = nullptr;
    Text* missing = nullptr;
    bed.loadScene(
        [&](Scene& scene)
        {
            Canvas& canvas = UiFactory::createCanvas(scene);
            label = &UiFactory::createText(canvas.gameObject(), "Label", "", {0, 0}, {600, 80}, 40);
            label->gameObject().addComponent<LocalizedText>("NotEnoughMoney");
            missing = &UiFactory::createText(canvas.gameObject(), "Missing", "", {0, 200}, {600, 80}, 40);
            missing->gameObject().addComponent<LocalizedText>("NoSuchKeyAnywhere");
        });
    // The language lives in this shared instance; the first comparison needs it to be English at
    // the start.
    Localization& localization = Localization::instance();
    const std::string english = localization.lookupIn("English", "NotEnoughMoney").text;
    // The label is created with empty text, so an empty entry would match even a label that was
    // never filled.
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(label->text(), english);
    EXPECT_EQ(missing->text(), "NoSuchKeyAnywhere");

    ASSERT_TRUE(localization.setCurrentLanguage("German").ok());
    const Localization::Lookup german = localization.lookup("NotEnoughMoney");
    EXPECT_EQ(label->text(), german.text);
    label->gameObject().setActive(false);
    localization.setCurrentLanguage("English");
    EXPECT_EQ(label->text(), german.text); // a hidden label is not refreshed ...
    label->gameObject().setActive(true);
    EXPECT_EQ(label->text(), english); // ... until it shows again
}
