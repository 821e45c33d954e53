#pragma once

#include "control/KorvaUltoAudioGeneric.h"

#include <vector>

class PanelFrame;

/// While it lives, a frame's panel hears of every change that the processor or one of its clients announces. It is made
/// on the frame's thread, and the frame outlives it.
class ChangeWatcher
{
public:
    explicit ChangeWatcher(PanelFrame& frame);

private:
    std::vector<KorvaFXHandle> m_processors;
};
