#pragma once
// Named shader properties of a drawn component: integers, floats, vectors and colours. The 2D
// drawing reads the colour "_Color" (multiplied into the tint); every other property is kept for
// the code that sets and reads it, as the simple renderer has no shaders.
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine
{

struct Vec4
{
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    constexpr bool operator==(const Vec4&) const = default;
};

class Material
{
public:
    static constexpr const char* kColorProperty = "_Color";

    explicit Material(std::string name = "Default") : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

    void setInt(const std::string& property, int value) { _ints[property] = value; }
    int getInt(const std::string& property) const { return find(_ints, property).value_or(0); }
    void setFloat(const std::string& property, float value) { _floats[property] = value; }
    float getFloat(const std::string& property) const { return find(_floats, property).value_or(0.f); }
    void setVector(const std::string& property, Vec4 value) { _vectors[property] = value; }
    Vec4 getVector(const std::string& property) const { return find(_vectors, property).value_or(Vec4{}); }
    void setColor(const std::string& property, Color value) { _colors[property] = value; }
    Color getColor(const std::string& property) const { return find(_colors, property).value_or(Color::white()); }
    bool hasProperty(const std::string& property) const;

    /// The tint the material adds to what it draws ("_Color", white when unset).
    Color tint() const { return getColor(kColorProperty); }

private:
    template <class T> static std::optional<T> find(const std::map<std::string, T>& map, const std::string& key)
    {
        auto it = map.find(key);
        return it == map.end() ? std::nullopt : std::optional<T>(it->second);
    }

    std::string _name;
    std::map<std::string, int> _ints;
    std::map<std::string, float> _floats;
    std::map<std::string, Vec4> _vectors;
    std::map<std::string, Color> _colors;
};

using MaterialRef = std::shared_ptr<Material>;

} // namespace engine
