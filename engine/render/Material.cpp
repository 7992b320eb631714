/*
 * Checks a property name against the four typed maps of a material.
 */
#include "engine/render/Material.h"

namespace engine
{

bool Material::hasProperty(const std::string& property) const
{
    return _ints.count(property) || _floats.count(property) || _vectors.count(property) || _colors.count(property);
}

} // namespace engine
