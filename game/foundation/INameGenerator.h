#pragma once
// Random person names for managers and profiles; NameGenerator implements it (installed through
// Service<INameGenerator>). Neutral answer: an empty name.
#include <string>

class INameGenerator
{
public:
    virtual ~INameGenerator() = default;
    virtual std::string CreateRandomName() { return {}; }
};
