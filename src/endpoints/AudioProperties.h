#pragma once

#include "base/ComObject.h"
#include "endpoints/CoreAudio.h"
#include "endpoints/MyEndpoint.h"

#include <mmreg.h>

/// Hears of changes to any endpoint, on a thread of the audio service.
class CPropChangeEvent
{
public:
    /// A changed property is reported to these two in turn.
    virtual void OnEndpointChange(const wchar_t* /*deviceId*/, const PROPERTYKEY& /*key*/) {}
    virtual void OnEndpointPropertyChanged(const wchar_t* /*deviceId*/, const PROPERTYKEY& /*key*/) {}
    virtual void OnEndpointStateChanged(const wchar_t* /*deviceId*/, DWORD /*state*/) {}
    /// The id is null when no default device is left.
    virtual void OnDefaultEndpointChanged(EDataFlow /*flow*/, ERole /*role*/, const wchar_t* /*deviceId*/) {}

protected:
    ~CPropChangeEvent() = default;
};

/// Compares all 40 bytes.
bool IsSameFormat(const WAVEFORMATEXTENSIBLE& left, const WAVEFORMATEXTENSIBLE& right);

/// Watches one audio endpoint: its mix format, and whether its enhancements are switched off.
///
/// For one thread, which must have entered COM. The owner decides its lifetime, not the reference count, and resets it
/// first if it registered a listener.
class CAudioProperties : public ComObject<IMMNotificationClient>
{
public:
    /// An empty id stands for the default endpoint. A new one takes effect when the endpoint is next opened.
    const std::string& GetDeviceID() const { return m_deviceId; }
    void SetDeviceID(std::string_view id) { m_deviceId = id; }
    void SetRenderDataFlow() { m_dataFlow = eRender; }
    /// Chooses the last of the active built-in speakers as the device, or none. Does nothing for another flow.
    void FindSpeakersEndpoint(EDataFlow flow);

    /// Opens the endpoint unless it is open, reads its format, and answers whether that changed.
    bool Update();
    /// Closes the endpoint, forgets its format and unregisters the listener. The device id stays.
    void Reset();

    /// All zero until it has been read.
    const WAVEFORMATEXTENSIBLE& GetFormat(bool update = false);
    /// The open endpoint's record until the next `Reset`, or null.
    CMyEndpoint* GetEndpoint() { return m_endpoint ? &*m_endpoint : nullptr; }
    /// Reads the switch afresh.
    bool IsSysFxDisabled();
    /// Whether a processor of that class can work on the format last read; never while enhancements are off. Classes
    /// up to 4 are stereo. Those up to 2, or up to 3 with a restricted rate, end at 96 kHz instead of 192 kHz.
    bool IsFormatSupported(int limitClass, bool restrictRate);

    /// The listener replaces any earlier one, and must live until it is unregistered.
    bool RegisterNotification(CPropChangeEvent& listener);
    bool UnregisterNotification();

    std::string GetDefaultEndpointID() const;
    /// S_FALSE, with `formFactor` left alone, when the device cannot be opened. A missing property reads as 0.
    static HRESULT GetEndpointFormFactor(std::wstring_view id, uint32_t& formFactor);

    STDMETHODIMP OnDeviceStateChanged(LPCWSTR deviceId, DWORD state) override;
    STDMETHODIMP OnDeviceAdded(LPCWSTR) override { return S_OK; }
    STDMETHODIMP OnDeviceRemoved(LPCWSTR) override { return S_OK; }
    STDMETHODIMP OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId) override;
    STDMETHODIMP OnPropertyValueChanged(LPCWSTR deviceId, const PROPERTYKEY key) override;

private:
    void Open();

    WAVEFORMATEXTENSIBLE m_format{};
    std::atomic<CPropChangeEvent*> m_listener = nullptr;
    /// The enumerator that took the registration, kept so that ending it does not depend on getting another.
    ComPtr<IMMDeviceEnumerator> m_registrar;
    ComPtr<IPropertyStore> m_store;
    std::string m_deviceId;
    std::optional<CMyEndpoint> m_endpoint;
    EDataFlow m_dataFlow = eRender;
};
