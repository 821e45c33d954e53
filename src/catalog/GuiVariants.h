#pragma once

// The editions of the panel. The host picks one by a sub-type code; its row tells the product, the features and the
// OEM and codec-vendor combinations that it belongs to. All of it is constant data.

#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class EOemId : uint32_t
{
    Harrun = 0,
    Mirrel = 1,
    Brask = 2,
    Ezo = 3,
    /// This plug-in's own edition.
    Orvik = 4,
    Cymel = 5,
    KorvaAudio = 6,
    Noravel = 7,
    Jessat = 8,
    Rnq = 9
};

enum class ECodecVendorId : int32_t
{
    Any = -1,
    Gemmit = 0,
    Sarvo = 1,
    Yrl = 2,
    PallonLogic = 3,
    Zef = 4,
    Teskel = 5,
    TuningGui = 8
};

enum class EUltoProduct : int32_t
{
    None = -1,
    UltoAudio = 0,
    UltoVolumeSD = 1,
    UltoAudioLE = 2,
    UltoVoicePro = 3,
    UltoAudioLumo = 4,
    UltoSpeech = 5,
    UltoAudioMeters = 15,
    UltoAudioEQ = 16
};

/// The bits of `GuiVariantInfo::nFlags` that this plug-in reads. The others are for its sibling libraries.
enum class VariantFlag : uint32_t
{
    Meters = 0x8,
    /// A system-volume object without a listener.
    SystemVolume = 0x10,
    /// Shows a text about the edition, and connects to no processor.
    Launcher = 0x20,
    /// The system volume with its listener, and the status tooltip.
    MetersPanel = 0x400,
    Draggable = 0x100000,
    /// The master switch and the sound modes have two controls each, of which an option bit picks one.
    PairedControls = 0x800000,
    /// The sound modes are labelled from the first column of the label table.
    FirstLabelColumn = 0x1000000,
    /// The master switch goes both ways, and the balance is the system's.
    MasterAndBalance = 0x2000000
};

struct PluginDllEntry
{
    EOemId eOem;
    ECodecVendorId eCodecVendor;
    const char* szDllName;
};

inline constexpr int32_t AnyHigherDpi = INT32_MAX;

/// How a base variant picks the concrete one for a screen and a format. The ranges include their ends.
struct SubVariantSelector
{
    int32_t nMinDpi;
    int32_t nMaxDpi;
    /// Both 0 for any channel count.
    int32_t nMinChannels;
    int32_t nMaxChannels;
    const char* szSubType;
    /// The panels that the user can change to, or null.
    const char* szSubTypeBasic = nullptr;
    const char* szSubTypeAdvanced = nullptr;
};

struct GuiVariantInfo
{
    const char* szSubType;
    const char* szDescription;
    /// The libraries that show this variant.
    std::span<const PluginDllEntry> dllEntries;
    /// The concrete variants to pick from; empty for most.
    std::span<const SubVariantSelector> selectors;
    EUltoProduct eProduct;
    /// The OEM's product line.
    uint32_t nSeries;
    uint32_t nFlags;
    uint32_t nAux;
    /// The window size below 120 DPI and from there on; 0 when the layout decides.
    int32_t nWidthLowDpi;
    int32_t nHeightLowDpi;
    int32_t nWidthHighDpi;
    int32_t nHeightHighDpi;
    /// The generation of the panel's design.
    uint32_t nGeneration;

    constexpr bool Has(VariantFlag flag) const { return nFlags & static_cast<uint32_t>(flag); }
};

extern const std::span<const GuiVariantInfo> GuiVariantTable;

/// The first row with exactly that key, or null.
const GuiVariantInfo* LookupGuiVariant(std::string_view subType);
int GetGuiVariantCount();
/// Null outside the table.
const GuiVariantInfo* GetGuiVariantByIndex(int index);

/// Whether any bit of the mask is set.
bool GuiVariantHasFlag(const GuiVariantInfo& variant, uint32_t mask);
uint32_t GetGuiVariantDllCount(const GuiVariantInfo& variant);
/// Null past the variant's last entry.
const PluginDllEntry* GetGuiVariantDllEntry(const GuiVariantInfo& variant, uint32_t index);

struct WindowSize
{
    int32_t width;
    int32_t height;

    bool operator==(const WindowSize&) const = default;
};

WindowSize GetGuiVariantWindowSize(const GuiVariantInfo& variant, uint32_t dpi);

/// The product's name, or "UltoAudioMeters" for a meters panel of any product that has one.
std::optional<std::string> GetGuiVariantProductName(const GuiVariantInfo& variant);
/// The name that the product is sold under; it also knows the equaliser panel and the Pro volume panels.
std::optional<std::string> GetProductNameByType(const GuiVariantInfo& variant);
/// The OEM's name, then " - " and the codec vendor's if it has one; nothing when neither has a name.
std::optional<std::string> FormatOemCodecName(EOemId oem, ECodecVendorId codecVendor);

/// These answer "" for an unknown id.
const char* GetOemName(EOemId oem);
const char* GetCodecVendorName(ECodecVendorId codecVendor);
const char* GetProductName(EUltoProduct product);
const char* GetGuiVariantSeriesName(EOemId oem, uint32_t series);
