#include "engine/core/ChildLookup.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
struct Marker : Component
{
    explicit Marker(std::string i) : id(std::move(i)) {}
    std::string id;
};

// Panel
//   Top (inactive)
//     Deep
//       Twin (marker "deep twin")
//   Twin (marker "near twin")
//   Plain (no marker)
void buildPanel(Scene& scene)
{
    GameObject& panel = scene.createRoot("Panel");
    panel.addComponent<Marker>("panel");
    GameObject& top = panel.createChild("Top");
    top.setActive(false);
    top.createChild("Deep").createChild("Twin").addComponent<Marker>("deep twin");
    panel.createChild("Twin").addComponent<Marker>("near twin");
    panel.createChild("Plain");
}

SceneRegistration regPanel("Test_ChildLookup", &buildPanel);
} // namespace

class ChildLookupTest : public testsupport::EngineFixture
{
protected:
    GameObject& panel()
    {
        if (!GameObject::find("Panel"))
        {
            engine->scenes().loadScene("Test_ChildLookup");
            frames(1);
        }
        return *GameObject::find("Panel");
    }
};

TEST_F(ChildLookupTest, AComponentAtAPathIsFoundThroughInactiveObjectsAndMissesAreNull)
{
    GameObject& root = panel();
    struct Case
    {
        const char* path;
        const char* expected; // the marker's id, or nullptr for a miss
    };
    const Case cases[] = {
        {"Top/Deep/Twin", "deep twin"}, // below an inactive object
        {"Twin", "near twin"},
        {"", "panel"},         // the root itself
        {"Plain", nullptr},    // the object has no such component
        {"Top/Twin", nullptr}, // a path is not a search
        {"Top/Deep/Twin/More", nullptr},
        {"Missing", nullptr},
    };
    for (const Case& c : cases)
    {
        Marker* found = componentAt<Marker>(root, c.path);
        if (c.expected)
        {
            ASSERT_NE(found, nullptr) << c.path;
            EXPECT_EQ(found->id, c.expected) << c.path;
        }
        else
            EXPECT_EQ(found, nullptr) << c.path;
    }
    EXPECT_EQ(componentAt<Marker>(static_cast<const GameObject*>(nullptr), "Twin"), nullptr);
}

TEST_F(ChildLookupTest, ANameSearchIsDepthFirstAndPassesOverAnObjectBeingDestroyed)
{
    GameObject& root = panel();
    // The twin below the inactive "Top" comes first in child order, though it sits deeper.
    ASSERT_NE(componentNamed<Marker>(root, "Twin"), nullptr);
    EXPECT_EQ(componentNamed<Marker>(root, "Twin")->id, "deep twin");
    EXPECT_EQ(findDescendant(root, "Panel"), nullptr); // the root is not its own descendant
    EXPECT_EQ(componentNamed<Marker>(root, "Plain"), nullptr);

    // Until the frame ends a destroyed object is still a child; the search already skips it, but
    // still looks below it.
    GameObject::destroy(root.findChild("Top/Deep/Twin"));
    EXPECT_EQ(componentNamed<Marker>(root, "Twin")->id, "near twin");
    GameObject::destroy(root.findChild("Top"));
    EXPECT_EQ(findDescendant(root, "Deep"), root.findChild("Top/Deep"));
}
