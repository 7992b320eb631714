#pragma once
// Children in a column, the first at the top.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine
