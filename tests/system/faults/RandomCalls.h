#pragma once

#include "system/faults/FaultTest.h"

/// A careless host and a restless user, who make one call at a time to a panel. The panel may have lost its GUI or its
/// plug-in object.
class RandomCalls
{
public:
    RandomCalls(Dice& dice, ShownPanel& panel) : m_dice(dice), m_panel(panel) {}

    /// Any of the entry points.
    void Any();
    /// A mouse or key event, most often on a control.
    void Input();
    void Parameter();
    /// A chunk of the right form, with any numbers in it.
    Bytes WellFormedChunk();

private:
    void LifeCycle();
    void Window();
    void Automation();
    void Processing();
    void Setups();

    void OneOf(std::initializer_list<std::function<void()>> calls) { m_dice.Pick(calls)(); }
    short Coordinate();
    PixelPoint Point();
    PixelRect Rect();
    KCEventData Event();
    KCFourCC SetupCode();
    /// Of the size that the plug-in asks for.
    std::vector<char> Buffer(PluginInfo size);

    Dice& m_dice;
    ShownPanel& m_panel;
    PixelPoint m_pointer;
};
