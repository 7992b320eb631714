// componentCast answers as dynamic_cast does, for every dynamic type and also when it is asked again
// about a type it has seen: a type that is no T for one target is still asked about another, and a
// T reached over a second base is the T part of the object.
#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
struct Shape : Component
{
};
struct Round : Shape
{
};
struct Named
{
    virtual ~Named() = default;
    int tag = 7;
};
// The Named part lies before the Component part, so a cast to it moves the pointer.
struct NamedRound : Named, Round
{
};

TEST(ComponentCastTest, AnswersAsDynamicCastAlsoForTypesAskedBefore)
{
    Component plain;
    Shape shape;
    Round round;
    NamedRound namedRound;
    Component* const components[] = {&plain, &shape, &round, &namedRound};
    for (int pass = 0; pass < 2; ++pass)
        for (Component* c : components)
        {
            EXPECT_EQ(componentCast<Shape>(c), dynamic_cast<Shape*>(c)) << typeid(*c).name() << ", pass " << pass;
            EXPECT_EQ(componentCast<Round>(c), dynamic_cast<Round*>(c)) << typeid(*c).name() << ", pass " << pass;
            EXPECT_EQ(componentCast<Named>(c), dynamic_cast<Named*>(c)) << typeid(*c).name() << ", pass " << pass;
        }
    ASSERT_NE(componentCast<Named>(&namedRound), nullptr);
    EXPECT_EQ(componentCast<Named>(&namedRound)->tag, 7);
    EXPECT_EQ(componentCast<Round>(nullptr), nullptr);
}

} // namespace
} // namespace engine
