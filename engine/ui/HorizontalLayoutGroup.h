#pragma once
// Children in a row, the first on the left.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace engine
