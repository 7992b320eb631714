#pragma once
// The blockade overlay of the open business scene; BlockadeController implements it (made on first
// use through Service<IBlockadeController>). Neutral answer: there is no overlay, nothing is shown.
class FloorIdle;

class IBlockadeController
{
public:
    virtual ~IBlockadeController() = default;
    /// Places the overlay over the (locked) floor and shows it.
    virtual void Block(FloorIdle& floor) { (void)floor; }
};
