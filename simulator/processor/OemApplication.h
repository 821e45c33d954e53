#pragma once

#include "base/GenericWindow.h"
#include "control/KorvaUltoAudioGeneric.h"

/// Stands in for the computer maker's program: when the panel broadcasts an output mode, it moves both render
/// processors of a stream to that output, and keeps the sound mode. Its thread must pump messages.
class OemApplication : private CGenericWindow
{
public:
    /// Throws `std::runtime_error` when it cannot listen.
    explicit OemApplication(uint32_t stream);

private:
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void SwitchOutput(WPARAM output) const;

    const UINT m_message;
    const UINT m_zefMessage;
    const KorvaFXHandle m_renderA;
    const KorvaFXHandle m_renderB;
};
