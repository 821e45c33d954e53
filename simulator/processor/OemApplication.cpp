/*
 * Listens with a hidden window for two registered broadcast messages and switches the output of
 * processors A and B to the one in the message. WindowProc picks out the two messages, and
 * SwitchOutput checks the request against A before changing both.
 */
#include "simulator/processor/OemApplication.h"

#include "base/Text.h"
#include "catalog/OutputModeMessages.h"

#include <stdexcept>

// Registering the same name yields the same message number in every program, and 0 on failure.
// Both numbers are set before the window exists and can receive anything.
OemApplication::OemApplication(uint32_t stream)
    : m_message(RegisterWindowMessageA(OutputModeMessageName)),
      m_zefMessage(RegisterWindowMessageA(ZefOutputModeMessageName)),
      m_renderA(KorvaFX_Initialize(Format("APORenderA;%u", stream).c_str())),
      m_renderB(KorvaFX_Initialize(Format("APORenderB;%u", stream).c_str()))
{
    // A broadcast reaches hidden top-level windows, but none that is only for messages.
    if (!m_message || !m_zefMessage || !Create("UltoAudioOemApplication", nullptr, "", nullptr, WS_POPUP, 0, 0))
        throw std::runtime_error("The OEM application's window could not be created");
}

LRESULT OemApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != m_message && message != m_zefMessage)
        return CGenericWindow::WindowProc(window, message, wParam, lParam);

    SwitchOutput(wParam);
    return 0;
}

void OemApplication::SwitchOutput(WPARAM output) const
{
    uint32_t outputCount = 0;
    uint32_t activeOutput = 0;
    uint32_t sound = 0;
    // Processor A answers for both. The range check on the full WPARAM comes before the cast to 32
    // bits; with seven outputs, 7 is ignored, as is the output already active.
    if (!KorvaFX_Preset_GetCount(m_renderA.get(), &outputCount, nullptr) || output >= outputCount ||
        !KorvaFX_Preset_GetActive(m_renderA.get(), &activeOutput, &sound) || output == activeOutput)
        return;

    // A comes last: its change is the one that the panel hears of.
    for (const KORVAFX processor : {m_renderB.get(), m_renderA.get()})
        KorvaFX_Preset_SetActive(processor, static_cast<int32_t>(output), static_cast<int32_t>(sound));
}
