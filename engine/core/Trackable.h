#pragma once
// Base of everything a checked handle (Ref<T>) can point at. The control block outlives the
// object; once the object is destroyed the block reads empty and every Ref to it expires.
#include <memory>

namespace engine
{

class Trackable
{
public:
    Trackable() : _block(std::make_shared<Block>(Block{this})) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { _block->target = nullptr; }

    struct Block
    {
        Trackable* target;
    };
    std::weak_ptr<Block> trackingBlock() const { return _block; }

private:
    std::shared_ptr<Block> _block;
};

} // namespace engine
