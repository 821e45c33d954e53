#pragma once

#include "control/KorvaUltoAudioGeneric.h"

/// Marks the presets of output 0 for communications use, in the render and the voice-capture processors.
///
/// It holds nothing: each call opens the processors anew, on a thread that must have entered COM.
class CCodecVendorManager : public CKorvaUltoAudioGeneric
{
public:
    /// 1.0 sets the mark, provided that a communications application is recording; any other value clears it. Reading
    /// is true only while the mark is set.
    static constexpr uint32_t CommunicationsParameter = 1;

    bool Initialize(const char*, uint32_t, const char*) override { return true; }
    bool Uninitialize() override { return true; }
    bool SetParameter(uint32_t id, double value) override;
    bool GetParameter(uint32_t id, double* value) override;
};

/// For the A and B processors of render and of voice capture, by APO key name. False when no preset had to change.
bool SetCommunicationsPresetFlag(std::string_view keyName, bool on);
bool GetCommunicationsPresetFlag();
