#include "support/MediaFixture.h"

#include "engine/anim/ParentConstraint.h"

using namespace engine;

namespace
{

class ParentConstraintTest : public testsupport::MediaFixture
{
};

// The follower sits in another branch of the hierarchy: it must take the source's world position,
// follow it when the source's parent moves, and stay put once the source is gone.
TEST_F(ParentConstraintTest, FollowsTheSourceAcrossTheHierarchyUntilItIsGone)
{
    GameObject& row = createObject("Row");
    row.transform().setLocalPosition({100.f, 50.f, 0.f});
    GameObject& cell = row.createChild("Cell");
    cell.transform().setLocalPosition({20.f, -10.f, 0.f});
    GameObject& panel = createObject("Panel");
    panel.transform().setLocalPosition({-300.f, 0.f, 0.f});
    GameObject& button = panel.createChild("Button");
    ParentConstraint& constraint = button.addComponent<ParentConstraint>();

    constraint.setSource(&cell);
    EXPECT_EQ(button.transform().position(), (Vec3{120.f, 40.f, 0.f})) << "placed at once";
    EXPECT_EQ(button.parent(), &panel) << "it stays where it is in the hierarchy";

    row.transform().setLocalPosition({0.f, 0.f, 0.f});
    engine->runFrames(1);
    EXPECT_EQ(button.transform().position(), (Vec3{20.f, -10.f, 0.f}));

    GameObject::destroy(&cell);
    engine->runFrames(2);
    EXPECT_EQ(constraint.source(), nullptr);
    EXPECT_EQ(button.transform().position(), (Vec3{20.f, -10.f, 0.f}));
}

} // namespace
