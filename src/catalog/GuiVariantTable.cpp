#include "catalog/GuiVariants.h"

namespace
{

using enum EUltoProduct;

constexpr PluginDllEntry PluginDllTable[] = {
    {EOemId::Harrun, ECodecVendorId::Sarvo, "UltoAudioEQ64.dll"},                // 0
    {EOemId::Harrun, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},             // 1
    {EOemId::Brask, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},              // 2
    {EOemId::Brask, ECodecVendorId::Sarvo, "UltoAudioSarvo264.dll"},             // 3
    {EOemId::Brask, ECodecVendorId::Sarvo, "UltoAudioSarvo364.dll"},             // 4
    {EOemId::Brask, ECodecVendorId::Sarvo, "UltoAudioSarvo464.dll"},             // 5
    {EOemId::Brask, ECodecVendorId::Yrl, "UltoAudioYRL64.dll"},                  // 6
    {EOemId::Ezo, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},                // 7
    {EOemId::Ezo, ECodecVendorId::Sarvo, "UltoAudioVnE64.dll"},                  // 8
    {EOemId::Cymel, ECodecVendorId::Sarvo, "UltoAudioVnC64.dll"},                // 9
    {EOemId::Cymel, ECodecVendorId::Gemmit, "UltoAudioVnC64.dll"},               // 10
    {EOemId::Jessat, ECodecVendorId::Sarvo, "UltoAudioVnJ64.dll"},               // 11
    {EOemId::Brask, ECodecVendorId::Any, "UltoAudioVnB64.dll"},                  // 12
    {EOemId::Brask, ECodecVendorId::Any, "UltoAudioVnB64.dll"},                  // 13
    {EOemId::Cymel, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},              // 14
    {EOemId::Harrun, ECodecVendorId::Gemmit, "UltoAudioGemmit64.dll"},           // 15
    {EOemId::Mirrel, ECodecVendorId::Sarvo, "UltoAudioCommon64.dll"},            // 16
    {EOemId::KorvaAudio, ECodecVendorId::TuningGui, "UltoAudioGUI64.dll"},       // 17
    {EOemId::KorvaAudio, ECodecVendorId::TuningGui, "UltoAudioTuningGUI64.dll"}, // 18
    {EOemId::KorvaAudio, ECodecVendorId::TuningGui, "UVTuning64.dll"},           // 19
    {EOemId::KorvaAudio, ECodecVendorId::TuningGui, "UltoVoiceGUI64.dll"},       // 20
    {EOemId::KorvaAudio, ECodecVendorId::TuningGui, "UltoVoiceGUI264.dll"},      // 21
    {EOemId::KorvaAudio, ECodecVendorId::TuningGui, "UltoVolumeSD64.dll"},       // 22
    {EOemId::KorvaAudio, ECodecVendorId::TuningGui, "UltoBeam64.dll"},           // 23
    {EOemId::KorvaAudio, ECodecVendorId::TuningGui, "UltoSpeechTuning64.dll"},   // 24
    {EOemId::Orvik, ECodecVendorId::Any, "UltoAudioOnI64.dll"},                  // 25
    {EOemId::Rnq, ECodecVendorId::Teskel, "UltoAudioVnH64.dll"},                 // 26
    {EOemId::Brask, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},              // 27
    {EOemId::Brask, ECodecVendorId::Gemmit, "UltoAudioGemmit64.dll"},            // 28
    {EOemId::Brask, ECodecVendorId::Yrl, "UltoAudioYRL64.dll"},                  // 29
    {EOemId::Brask, ECodecVendorId::PallonLogic, "UltoAudioPallon64.dll"},       // 30
    {EOemId::Brask, ECodecVendorId::Any, "UltoAudioVnB64.dll"},                  // 31
    {EOemId::Brask, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},              // 32
    {EOemId::Brask, ECodecVendorId::Any, "UltoAudioVnB64.dll"},                  // 33
    {EOemId::Harrun, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},             // 34
    {EOemId::Harrun, ECodecVendorId::Gemmit, "UltoAudioGemmit64.dll"},           // 35
    {EOemId::Harrun, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},             // 36
    {EOemId::Ezo, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},                // 37
    {EOemId::Harrun, ECodecVendorId::Sarvo, "UltoAudioSarvo64.dll"},             // 38
    {EOemId::Orvik, ECodecVendorId::Any, "UltoAudioOnI64.dll"},                  // 39
};

constexpr std::span<const PluginDllEntry> Dlls(size_t first, size_t count)
{
    return std::span(PluginDllTable).subspan(first, count);
}

// clang-format off
constexpr SubVariantSelector SelectorsYA01[] = {
    {0, 119, 0, 0, "YA18"},
    {120, 143, 0, 0, "YA23"},
    {144, AnyHigherDpi, 0, 0, "YA28"},
};

constexpr SubVariantSelector SelectorsYA02[] = {
    {0, 119, 0, 0, "YA19", "YA17"},
    {120, 143, 0, 0, "YA24", "YA22"},
    {144, AnyHigherDpi, 0, 0, "YA29", "YA27"},
};

constexpr SubVariantSelector SelectorsYA03[] = {
    {0, 119, 0, 0, "YA19", "YA16", "YA15"},
    {120, 143, 0, 0, "YA24", "YA21", "YA20"},
    {144, AnyHigherDpi, 0, 0, "YA29", "YA26", "YA25"},
};

constexpr SubVariantSelector SelectorsYA04[] = {
    {0, 119, 0, 0, "YA06"},
    {120, 143, 0, 0, "YA09"},
    {144, AnyHigherDpi, 0, 0, "YA12"},
};

constexpr SubVariantSelector SelectorsYA05[] = {
    {0, 119, 0, 0, "YA08", "YA07"},
    {120, 143, 0, 0, "YA11", "YA10"},
    {144, AnyHigherDpi, 0, 0, "YA14", "YA13"},
};

constexpr SubVariantSelector SelectorsYB12[] = {
    {0, 119, 2, 2, "YB36"},
    {0, 119, 4, 4, "YB37"},
    {0, 119, 6, 6, "YB38"},
    {0, 119, 8, 8, "YB39"},
    {120, 143, 2, 2, "YB40"},
    {120, 143, 4, 4, "YB41"},
    {120, 143, 6, 6, "YB42"},
    {120, 143, 8, 8, "YB43"},
    {144, 191, 2, 2, "YB44"},
    {144, 191, 4, 4, "YB45"},
    {144, 191, 6, 6, "YB46"},
    {144, 191, 8, 8, "YB47"},
    {192, AnyHigherDpi, 2, 2, "YB48"},
    {192, AnyHigherDpi, 4, 4, "YB49"},
    {192, AnyHigherDpi, 6, 6, "YB50"},
    {192, AnyHigherDpi, 8, 8, "YB51"},
};

constexpr SubVariantSelector SelectorsYD01[] = {
    {0, 119, 0, 0, "YD02"},
    {120, 143, 0, 0, "YD03"},
    {144, 191, 0, 0, "YD04"},
    {192, AnyHigherDpi, 0, 0, "YD05"},
};

constexpr SubVariantSelector SelectorsYE01[] = {
    {0, 119, 0, 0, "YE02"},
    {120, 143, 0, 0, "YE03"},
    {144, AnyHigherDpi, 0, 0, "YE04"},
};

constexpr SubVariantSelector SelectorsYE05[] = {
    {0, 119, 0, 0, "YE07"},
    {120, 143, 0, 0, "YE08"},
    {144, AnyHigherDpi, 0, 0, "YE09"},
};

constexpr SubVariantSelector SelectorsYE06[] = {
    {0, 119, 0, 0, "YE10"},
    {120, 143, 0, 0, "YE11"},
    {144, AnyHigherDpi, 0, 0, "YE12"},
};

constexpr SubVariantSelector SelectorsYE13[] = {
    {0, 119, 0, 0, "YE14"},
    {120, 143, 0, 0, "YE15"},
    {144, AnyHigherDpi, 0, 0, "YE16"},
};

constexpr SubVariantSelector SelectorsYE17[] = {
    {0, 119, 0, 0, "YE18"},
    {120, 143, 0, 0, "YE19"},
    {144, AnyHigherDpi, 0, 0, "YE20"},
};

constexpr SubVariantSelector SelectorsYG01[] = {
    {0, 143, 0, 0, "YG02"},
    {144, AnyHigherDpi, 0, 0, "YG03"},
};

// key, description, libraries, selectors, product, series, flags, aux, low- and high-DPI size, generation
// Twelve keys stand twice; only the first row of each is found by key.
constexpr GuiVariantInfo Variants[] = {
    {"YM04", "EQ UA 2.x", Dlls(0, 1), {}, UltoAudioEQ, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YFR", "Embedded - Panel 1", Dlls(36, 2), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF13", "Embedded - Panel 2", Dlls(36, 2), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF14", "Embedded - Panel 3", Dlls(36, 2), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF15", "Embedded - Panel 4", Dlls(36, 2), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF16", "Embedded - Panel 5", Dlls(36, 2), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF01", "Launcher 96 DPI", Dlls(38, 2), {}, UltoAudio, 0, 0x42A1, 1, 0, 0, 0, 0, 3},
    {"YF02", "Launcher 120 DPI", Dlls(38, 2), {}, UltoAudio, 0, 0x42A3, 1, 0, 0, 0, 0, 3},
    {"YF03", "Launcher 144 DPI", Dlls(38, 2), {}, UltoAudio, 0, 0x42A5, 1, 0, 0, 0, 0, 3},
    {"YNS", "Volume - Panel 1", Dlls(34, 2), {}, UltoVolumeSD, 0, 0x4010, 1, 397, 195, 477, 235, 2},
    {"YN05", "Volume - Panel 2", Dlls(34, 2), {}, UltoVolumeSD, 0, 0x4010, 1, 397, 195, 477, 235, 2},
    {"YN06", "Volume - Panel 3", Dlls(34, 2), {}, UltoVolumeSD, 0, 0x4010, 1, 397, 195, 477, 235, 2},
    {"YN07", "Volume - Panel 4", Dlls(34, 2), {}, UltoVolumeSD, 0, 0x4010, 1, 397, 195, 477, 235, 2},
    {"YN08", "Volume - Panel 5", Dlls(34, 2), {}, UltoVolumeSD, 0, 0x4010, 1, 397, 195, 477, 235, 2},
    {"YNM", "Embedded Meters - Panel 1", Dlls(34, 2), {}, UltoAudio, 0, 0x4408, 1, 614, 329, 719, 408, 2},
    {"YN01", "Embedded Meters - Panel 2", Dlls(34, 2), {}, UltoAudio, 0, 0x4408, 1, 614, 329, 719, 408, 2},
    {"YN02", "Embedded Meters - Panel 3", Dlls(34, 2), {}, UltoAudio, 0, 0x4408, 1, 614, 329, 719, 408, 2},
    {"YN03", "Embedded Meters - Panel 4", Dlls(34, 2), {}, UltoAudio, 0, 0x4408, 1, 614, 329, 719, 408, 2},
    {"YN04", "Embedded Meters - Panel 5", Dlls(34, 2), {}, UltoAudio, 0, 0x4408, 1, 614, 329, 719, 408, 2},
    {"YB14", "UA 3.0 - White - Panel 1", Dlls(32, 2), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 3},
    {"YB15", "UA 3.0 - White - Panel 2", Dlls(32, 2), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 3},
    {"YB16", "UA 3.0 - White - Panel 3", Dlls(32, 2), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 3},
    {"YB65", "UA 3.0 - White - Panel 4", Dlls(32, 2), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 3},
    {"YB20", "UA 4.0 - White - Panel 1", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB21", "UA 4.0 - White - Panel 2", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB22", "UA 4.0 - White - Panel 3", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB23", "UA 4.0 - White - Panel 4", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB24", "UA 4.0 - White - Panel 5", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB25", "UA 4.0 - White - Panel 6", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB26", "UA 4.0 - White - Panel 7", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB27", "UA 4.0 - White - Panel 8", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB28", "UA 4.0 - White - Panel 9", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB29", "UA 4.0 - White - Panel 10", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB30", "UA 4.0 - White - Panel 11", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB31", "UA 4.0 - White - Panel 12", Dlls(27, 5), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YB67", "UA Pro 5 - White - Panel 1", Dlls(3, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 5},
    {"YB68", "UA Pro 5 - White - Panel 2", Dlls(3, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 5},
    {"YB69", "UA Pro 5 - White - Panel 3", Dlls(3, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 5},
    {"YB70", "UA Pro 5 - White - Panel 4", Dlls(3, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 5},
    {"YB71", "UA Pro 5 - White - Panel 5", Dlls(3, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 5},
    {"YB72", "UA Pro 5 - White - Panel 6", Dlls(3, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 5},
    {"YB58", "Voice Pro 1 - White - Panel 1", Dlls(1, 2), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 1},
    {"YB17", "Voice Pro 1 - White - Panel 2", Dlls(1, 2), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 1},
    {"YB18", "Voice Pro 1 - White - Panel 3", Dlls(1, 2), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 1},
    {"YB32", "Voice Pro 1 - White - Panel 4", Dlls(1, 2), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 1},
    {"YB33", "Voice Pro 1 - White - Panel 5", Dlls(1, 2), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 1},
    {"YB19", "Voice Pro 1 - White - Panel 6", Dlls(1, 2), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 1},
    {"YB34", "Voice Pro 1 - White - Panel 7", Dlls(1, 2), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 1},
    {"YB73", "Voice Pro 2 - White - Panel 1", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB74", "Voice Pro 2 - White - Panel 2", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB75", "Voice Pro 2 - White - Panel 3", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB76", "Voice Pro 2 - White - Panel 4", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB77", "Voice Pro 2 - White - Panel 5", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB78", "Voice Pro 2 - White - Panel 6", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB61", "Voice Pro 2 - White - Panel 7", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB62", "Voice Pro 2 - White - Panel 8", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB63", "Voice Pro 2 - White - Panel 9", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB64", "Voice Pro 2 - White - Panel 10", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB86", "Voice Pro 2 - White - Panel 11", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB79", "Voice Pro 2 - White - Panel 12", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB80", "Voice Pro 2 - White - Panel 13", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB81", "Voice Pro 2 - White - Panel 14", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB82", "Voice Pro 2 - White - Panel 15", Dlls(12, 1), {}, UltoVoicePro, 0, 0x4000, 0, 0, 0, 0, 0, 2},
    {"YB35", "Volume Pro - White - Panel 1", Dlls(3, 1), {}, UltoVolumeSD, 0, 0x4010, 0, 0, 0, 0, 0, 4},
    {"YB59", "Volume SD - White - Panel 1", Dlls(3, 1), {}, UltoVolumeSD, 0, 0x4010, 0, 0, 0, 0, 0, 3},
    {"YB60", "Volume SD - White - Panel 2", Dlls(3, 1), {}, UltoVolumeSD, 0, 0x4010, 0, 0, 0, 0, 0, 3},
    {"YB83", "Volume Pro - White - Panel 2", Dlls(3, 1), {}, UltoVolumeSD, 0, 0x4010, 0, 0, 0, 0, 0, 4},
    {"YB84", "Volume SD - White - Panel 3", Dlls(3, 1), {}, UltoVolumeSD, 0, 0x4010, 0, 0, 0, 0, 0, 3},
    {"YB85", "Volume SD - White - Panel 4", Dlls(3, 1), {}, UltoVolumeSD, 0, 0x4010, 0, 0, 0, 0, 0, 3},
    {"YB54", "UA LE - White - Panel 1", Dlls(12, 1), {}, UltoAudioLE, 0, 0x4000, 0, 0, 0, 0, 0, 3},
    {"YB55", "UA LE - White - Panel 2", Dlls(12, 1), {}, UltoAudioLE, 0, 0x4000, 0, 0, 0, 0, 0, 3},
    {"YB56", "UA LE - White - Panel 3", Dlls(12, 1), {}, UltoAudioLE, 0, 0x4000, 0, 0, 0, 0, 0, 3},
    {"YB57", "UA LE - White - Panel 4", Dlls(12, 1), {}, UltoAudioLE, 0, 0x4000, 0, 0, 0, 0, 0, 3},
    {"YB52", "UA LE - White - Panel 5", Dlls(12, 1), {}, UltoAudioLE, 0, 0x4000, 0, 0, 0, 0, 0, 3},
    {"YB53", "UA LE - White - Panel 6", Dlls(12, 1), {}, UltoAudioLE, 0, 0x4000, 0, 0, 0, 0, 0, 3},
    {"YB01", "UA Pro 6 Surround Main - White", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB02", "UA Pro 6 - White - Panel 2", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB03", "UA Pro 6 - White - Panel 3", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB04", "UA Pro 6 - White - Panel 4", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB87", "UA Pro 6 - White - Panel 5", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB91", "UA Pro 6 - White - Panel 6", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB92", "UA Pro 6 - White - Panel 7", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB89", "UA Pro 6 - White - Panel 8", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB90", "UA Pro 6 - White - Panel 9", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB88", "UA Pro 6 - White - Panel 10", Dlls(4, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB05", "UA Pro 7 - White - Panel 1", Dlls(5, 2), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 7},
    {"YB06", "UA Pro 7 - White - Panel 2", Dlls(5, 2), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 7},
    {"YB07", "UA Pro 7 - White - Panel 3", Dlls(5, 2), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 7},
    {"YB01", "UA Pro 6 - Any Codec - Panel 1", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB02", "UA Pro 6 - Any Codec - Panel 2", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB03", "UA Pro 6 - Any Codec - Panel 3", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB04", "UA Pro 6 - Any Codec - Panel 4", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB87", "UA Pro 6 - Any Codec - Panel 5", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB91", "UA Pro 6 - Any Codec - Panel 6", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB92", "UA Pro 6 - Any Codec - Panel 7", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB71", "UA Pro 6 - Any Codec - Panel 8", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB67", "UA Pro 6 - Any Codec - Panel 9", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB70", "UA Pro 6 - Any Codec - Panel 10", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB89", "UA Pro 6 - Any Codec - Panel 11", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YB90", "UA Pro 6 - Any Codec - Panel 12", Dlls(13, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 6},
    {"YJ01", "Jessat UA 4.0 - Panel 1", Dlls(11, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YJ02", "Jessat UA 4.0 - Panel 2", Dlls(11, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YJ03", "Jessat UA 4.0 - Panel 3", Dlls(11, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YJ04", "Jessat UA 4.0 - Panel 4", Dlls(11, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YJ05", "Jessat UA 4.0 - Panel 5", Dlls(11, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YJ06", "Jessat UA 4.0 - Panel 6", Dlls(11, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YJ07", "Jessat UA 4.0 - Panel 7", Dlls(11, 1), {}, UltoAudio, 0, 0x4008, 0, 0, 0, 0, 0, 4},
    {"YE21", "EZO UA 3.0", Dlls(7, 1), {}, UltoAudio, 0, 0x4008, 1, 500, 430, 0, 0, 3},
    {"YE01", "EZO UA 3.0 Main", Dlls(7, 1), SelectorsYE01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YE02", "EZO UA 3.0 Main - 100% DPI", Dlls(7, 1), SelectorsYE01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YE03", "EZO UA 3.0 Main - 125% DPI", Dlls(7, 1), SelectorsYE01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YE04", "EZO UA 3.0 Main - 150% DPI", Dlls(7, 1), SelectorsYE01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YE05", "EZO UA 4.0 Main", Dlls(8, 1), SelectorsYE05, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YE07", "EZO UA 4.0 Main - 100% DPI", Dlls(8, 1), SelectorsYE05, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YE08", "EZO UA 4.0 Main - 125% DPI", Dlls(8, 1), SelectorsYE05, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YE09", "EZO UA 4.0 Main - 150% DPI", Dlls(8, 1), SelectorsYE05, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YE06", "EZO UA 4.0 Advanced", Dlls(8, 1), SelectorsYE06, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YE10", "EZO UA 4.0 Advanced - 100% DPI", Dlls(8, 1), SelectorsYE06, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YE11", "EZO UA 4.0 Advanced - 125% DPI", Dlls(8, 1), SelectorsYE06, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YE12", "EZO UA 4.0 Advanced - 150% DPI", Dlls(8, 1), SelectorsYE06, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YE17", "EZO Volume SD", Dlls(8, 1), SelectorsYE17, UltoVolumeSD, 0, 0x4010, 1, 0, 0, 0, 0, 3},
    {"YE18", "EZO Volume SD - 100% DPI", Dlls(8, 1), SelectorsYE17, UltoVolumeSD, 0, 0x4010, 1, 0, 0, 0, 0, 3},
    {"YE19", "EZO Volume SD - 125% DPI", Dlls(8, 1), SelectorsYE17, UltoVolumeSD, 0, 0x4010, 1, 0, 0, 0, 0, 3},
    {"YE20", "EZO Volume SD - 150% DPI", Dlls(8, 1), SelectorsYE17, UltoVolumeSD, 0, 0x4010, 1, 0, 0, 0, 0, 3},
    {"YE13", "EZO UA Lumo", Dlls(8, 1), SelectorsYE13, UltoAudioLumo, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YE14", "EZO UA Lumo - 100% DPI", Dlls(8, 1), SelectorsYE13, UltoAudioLumo, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YE15", "EZO UA Lumo - 125% DPI", Dlls(8, 1), SelectorsYE13, UltoAudioLumo, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YE16", "EZO UA Lumo - 150% DPI", Dlls(8, 1), SelectorsYE13, UltoAudioLumo, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YD01", "Cymel UA 3.0", Dlls(9, 2), SelectorsYD01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YD02", "Cymel UA 3.0 - 100% DPI", Dlls(9, 2), SelectorsYD01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YD03", "Cymel UA 3.0 - 125% DPI", Dlls(9, 2), SelectorsYD01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YD04", "Cymel UA 3.0 - 150% DPI", Dlls(9, 2), SelectorsYD01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YD05", "Cymel UA 3.0 - 200% DPI", Dlls(9, 2), SelectorsYD01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YG01", "RNQ UA 4.0", Dlls(26, 1), SelectorsYG01, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YG02", "RNQ UA 4.0 - 100% DPI", Dlls(26, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YG03", "RNQ UA 4.0 - 150% DPI", Dlls(26, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 4},
    {"YC01", "Cymel Pelm 3 - Panel 1", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC02", "Cymel Pelm 3 - Panel 2", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC03", "Cymel Pelm 3 - Panel 3", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC04", "Cymel Pelm 3 - Panel 4", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC05", "Cymel Pelm 3 - Panel 5", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC06", "Cymel Pelm 3 - Panel 6", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC07", "Cymel Pelm 3 - Panel 7", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC08", "Cymel Pelm 3 - Panel 8", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC09", "Cymel Pelm 3 - Panel 9", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC10", "Cymel Pelm 3 - Panel 10", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC11", "Cymel Pelm 3 - Panel 11", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC12", "Cymel Pelm 3 - Panel 12", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC13", "Cymel Pelm 3 - Panel 13", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YC14", "Cymel Pelm 3 - Panel 14", Dlls(14, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YA01", "Sound Pilot - Value", Dlls(25, 1), SelectorsYA01, UltoAudio, 1, 0x384288, 1, 0, 0, 0, 0, 3},
    {"YA02", "Sound Pilot - All-In-One", Dlls(25, 1), SelectorsYA02, UltoAudio, 1, 0x384288, 1, 0, 0, 0, 0, 3},
    {"YA03", "Sound Pilot - P-Line", Dlls(25, 1), SelectorsYA03, UltoAudio, 0, 0x384288, 1, 0, 0, 0, 0, 3},
    {"YA04", "Sound Pilot - R-Line, Layer 1", Dlls(25, 1), SelectorsYA04, UltoAudio, 3, 0x384288, 1, 0, 0, 0, 0, 4},
    {"YA05", "Sound Pilot - R-Line, Layer 2", Dlls(25, 1), SelectorsYA05, UltoAudio, 4, 0x384288, 1, 0, 0, 0, 0, 4},
    {"YA15", "Advanced - 100% DPI", Dlls(25, 1), {}, UltoAudio, 0, 0x2104088, 1, 650, 679, 650, 679, 3},
    {"YA20", "Advanced - 125% DPI", Dlls(25, 1), {}, UltoAudio, 0, 0x2104088, 1, 650, 679, 650, 679, 3},
    {"YA25", "Advanced - 150% DPI", Dlls(25, 1), {}, UltoAudio, 0, 0x2104088, 1, 650, 679, 650, 679, 3},
    {"YA16", "Basic - 100% DPI", Dlls(25, 1), {}, UltoAudio, 0, 0x1104088, 1, 650, 679, 650, 679, 3},
    {"YA21", "Basic - 125% DPI", Dlls(25, 1), {}, UltoAudio, 0, 0x1104088, 1, 650, 679, 650, 679, 3},
    {"YA26", "Basic - 150% DPI", Dlls(25, 1), {}, UltoAudio, 0, 0x1104088, 1, 650, 679, 650, 679, 3},
    {"YA17", "All-in-One - Basic - 100% DPI", Dlls(25, 1), {}, UltoAudio, 1, 0x1304289, 1, 0, 0, 0, 0, 3},
    {"YA22", "All-in-One - Basic - 125% DPI", Dlls(25, 1), {}, UltoAudio, 1, 0x1304289, 1, 0, 0, 0, 0, 3},
    {"YA27", "All-in-One - Basic - 150% DPI", Dlls(25, 1), {}, UltoAudio, 1, 0x1304289, 1, 0, 0, 0, 0, 3},
    {"YA18", "Sound Pilot - 100% DPI", Dlls(25, 1), {}, UltoAudio, 2, 0xB04081, 1, 0, 0, 0, 0, 3},
    {"YA23", "Sound Pilot - 125% DPI", Dlls(25, 1), {}, UltoAudio, 2, 0xB04081, 1, 0, 0, 0, 0, 3},
    {"YA28", "Sound Pilot - 150% DPI", Dlls(25, 1), {}, UltoAudio, 2, 0xB04081, 1, 0, 0, 0, 0, 3},
    {"YA24", "Sound Pilot - 125% DPI - Open button", Dlls(25, 1), {}, UltoAudio, 2, 0xB04081, 1, 0, 0, 0, 0, 3},
    {"YA19", "Sound Pilot - 100% DPI - Open button", Dlls(25, 1), {}, UltoAudio, 2, 0xB04081, 1, 0, 0, 0, 0, 3},
    {"YA29", "Sound Pilot - 150% DPI - Open button", Dlls(25, 1), {}, UltoAudio, 2, 0xB04081, 1, 0, 0, 0, 0, 3},
    {"YA06", "Sound Pilot - 100% DPI, R-Line, Layer 1", Dlls(25, 1), {}, UltoAudio, 3, 0xB04081, 1, 0, 0, 0, 0, 4},
    {"YA09", "Sound Pilot - 125% DPI, R-Line, Layer 1", Dlls(25, 1), {}, UltoAudio, 3, 0xB04081, 1, 0, 0, 0, 0, 4},
    {"YA12", "Sound Pilot - 150% DPI, R-Line, Layer 1", Dlls(25, 1), {}, UltoAudio, 3, 0xB04081, 1, 0, 0, 0, 0, 4},
    {"YA08", "Sound Pilot - 100% DPI, R-Line, Layer 2", Dlls(25, 1), {}, UltoAudio, 4, 0xB04081, 1, 0, 0, 0, 0, 4},
    {"YA11", "Sound Pilot - 125% DPI, R-Line, Layer 2", Dlls(25, 1), {}, UltoAudio, 4, 0xB04081, 1, 0, 0, 0, 0, 4},
    {"YA14", "Sound Pilot - 150% DPI, R-Line, Layer 2", Dlls(25, 1), {}, UltoAudio, 4, 0xB04081, 1, 0, 0, 0, 0, 4},
    {"YA07", "All-in-One - Basic - 100% DPI, R-Line, Layer 2", Dlls(25, 1), {}, UltoAudio, 4, 0x1304289, 1, 0, 0, 0, 0, 4},
    {"YA10", "All-in-One - Basic - 125% DPI, R-Line, Layer 2", Dlls(25, 1), {}, UltoAudio, 4, 0x1304289, 1, 0, 0, 0, 0, 4},
    {"YA13", "All-in-One - Basic - 150% DPI, R-Line, Layer 2", Dlls(25, 1), {}, UltoAudio, 4, 0x1304289, 1, 0, 0, 0, 0, 4},
    {"YD06", "Cymel UA 3.0 Embedded - Panel 1", Dlls(9, 2), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YD07", "Cymel UA 3.0 Embedded - Panel 2", Dlls(9, 2), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YFH", "Harrun Embedded - Panel 1", Dlls(15, 1), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF04", "Harrun Embedded - Panel 2", Dlls(15, 1), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF05", "Harrun Embedded - Panel 3", Dlls(15, 1), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF07", "Harrun Embedded - Panel 4", Dlls(15, 1), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF08", "Harrun Embedded - Panel 5", Dlls(15, 1), {}, UltoAudio, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF06", "Harrun Volume - Panel 1", Dlls(15, 1), {}, UltoVolumeSD, 0, 0x4010, 1, 397, 195, 477, 235, 2},
    {"YFV", "Harrun Voice - Panel 1", Dlls(15, 1), {}, UltoVoicePro, 0, 0x4000, 1, 0, 0, 0, 0, 1},
    {"YF17", "Harrun Voice - Panel 2", Dlls(15, 1), {}, UltoVoicePro, 0, 0x4000, 1, 0, 0, 0, 0, 1},
    {"YF18", "Harrun Volume - Panel 2", Dlls(15, 1), {}, UltoVolumeSD, 0, 0x4010, 1, 397, 195, 477, 235, 2},
    {"YF19", "Harrun Volume - Panel 3", Dlls(15, 1), {}, UltoVolumeSD, 0, 0x4010, 1, 397, 195, 477, 235, 2},
    {"YH03", "Mirrel UA 3.0", Dlls(16, 1), {}, UltoAudio, 0, 0x4008, 1, 700, 500, 700, 500, 3},
    {"YHU", "Mirrel UA 2.0 - Panel 1", Dlls(16, 1), {}, UltoAudio, 0, 0x4008, 1, 650, 402, 650, 402, 2},
    {"YH01", "Mirrel UA 2.0 - Panel 2", Dlls(16, 1), {}, UltoAudio, 0, 0x4008, 1, 650, 402, 650, 402, 2},
    {"YH02", "Mirrel UA 2.0 - Panel 3", Dlls(16, 1), {}, UltoAudio, 0, 0x4008, 1, 650, 402, 650, 402, 2},
    {"YB13", "Brask Meters", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB12", "Brask Meters Pro", Dlls(27, 5), SelectorsYB12, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB36", "Brask Meters Pro - 100% DPI, 2 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB37", "Brask Meters Pro - 100% DPI, 4 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB38", "Brask Meters Pro - 100% DPI, 6 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB39", "Brask Meters Pro - 100% DPI, 8 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB40", "Brask Meters Pro - 125% DPI, 2 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB41", "Brask Meters Pro - 125% DPI, 4 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB42", "Brask Meters Pro - 125% DPI, 6 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB43", "Brask Meters Pro - 125% DPI, 8 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB44", "Brask Meters Pro - 150% DPI, 2 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB45", "Brask Meters Pro - 150% DPI, 4 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB46", "Brask Meters Pro - 150% DPI, 6 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB47", "Brask Meters Pro - 150% DPI, 8 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB48", "Brask Meters Pro - 200% DPI, 2 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB49", "Brask Meters Pro - 200% DPI, 4 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB50", "Brask Meters Pro - 200% DPI, 6 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB51", "Brask Meters Pro - 200% DPI, 8 channels", Dlls(27, 5), {}, UltoAudioMeters, 0, 0x4408, 0, 191, 349, 191, 349, 4},
    {"YB66", "Brask Speech", Dlls(12, 1), {}, UltoSpeech, 0, 0x4000, 0, 0, 0, 0, 0, 1},
    {"YB08", "GKTW / Biz - Panel 1", Dlls(32, 2), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YB09", "GKTW / Biz - Panel 2", Dlls(32, 2), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YB10", "GKTW / Biz - Panel 3", Dlls(32, 2), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YB11", "GKTW / Biz - Panel 4", Dlls(32, 2), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YFL", "Embedded LE - Panel 1", Dlls(34, 2), {}, UltoAudioLE, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF09", "Embedded LE - Panel 2", Dlls(34, 2), {}, UltoAudioLE, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF10", "Embedded LE - Panel 3", Dlls(34, 2), {}, UltoAudioLE, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF11", "Embedded LE - Panel 4", Dlls(34, 2), {}, UltoAudioLE, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YF12", "Embedded LE - Panel 5", Dlls(34, 2), {}, UltoAudioLE, 0, 0x4008, 1, 614, 329, 719, 408, 2},
    {"YJ10", "Tuning - UA 3.0", Dlls(17, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"UVSD", "Tuning - Volume SD", Dlls(22, 1), {}, UltoVolumeSD, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YK13", "Tuning - Voice Pro 1 - Panel 1", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK01", "Tuning - Voice Pro 1 - Panel 2", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK04", "Tuning - Voice Pro 1 - Panel 3", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK08", "Tuning - Voice Pro 1 - Panel 4", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK02", "Tuning - Voice Pro 1 - Panel 5", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK10", "Tuning - Voice Pro 1 - Panel 6", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK11", "Tuning - Voice Pro 1 - Panel 7", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK03", "Tuning - Voice Pro 1 - Panel 8", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK05", "Tuning - Voice Pro 1 - Panel 9", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK06", "Tuning - Voice Pro 1 - Panel 10", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK09", "Tuning - Voice Pro 1 - Panel 11", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK07", "Tuning - Voice Pro 1 - Panel 12", Dlls(20, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YK14", "Tuning - Voice Pro 2 - Panel 1", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK15", "Tuning - Voice Pro 2 - Panel 2", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK16", "Tuning - Voice Pro 2 - Panel 3", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK17", "Tuning - Voice Pro 2 - Panel 4", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK18", "Tuning - Voice Pro 2 - Panel 5", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK19", "Tuning - Voice Pro 2 - Panel 6", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK20", "Tuning - Voice Pro 2 - Panel 7", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK21", "Tuning - Voice Pro 2 - Panel 8", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK22", "Tuning - Voice Pro 2 - Panel 9", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK23", "Tuning - Voice Pro 2 - Panel 10", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YK12", "Tuning - Voice Pro 2 - Panel 11", Dlls(21, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 2},
    {"YM01", "Tuning - Voice Pro 3 - Panel 1", Dlls(19, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YM02", "Tuning - Voice Pro 3 - Panel 2", Dlls(19, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YM03", "Tuning - Voice Pro 3 - Panel 3", Dlls(19, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 3},
    {"YJ12", "Tuning - UA Pro 6 - Panel 1", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ20", "Tuning - UA Pro 6 - Panel 2", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ18", "Tuning - UA Pro 6 - Panel 3", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ15", "Tuning - UA Pro 6 - Panel 4", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ19", "Tuning - UA Pro 6 - Panel 5", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ08", "Tuning - UA Pro 6 - Panel 6", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ14", "Tuning - UA Pro 6 - Panel 7", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ17", "Tuning - UA Pro 6 - Panel 8", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ13", "Tuning - UA Pro 6 - Panel 9", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ09", "Tuning - UA Pro 6 - Panel 10", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ21", "Tuning - UA Pro 6 - Panel 11", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ16", "Tuning - UA Pro 6 - Panel 12", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ11", "Tuning - UA Pro 6 - Panel 13", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 6},
    {"YJ22", "Tuning - UA Pro 7 - Panel 1", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ23", "Tuning - UA Pro 7 - Panel 2", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ24", "Tuning - UA Pro 7 - Panel 3", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ25", "Tuning - UA Pro 7 - Panel 4", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ26", "Tuning - UA Pro 7 - Panel 5", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ27", "Tuning - UA Pro 7 - Panel 6", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ28", "Tuning - UA Pro 7 - Panel 7", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ29", "Tuning - UA Pro 7 - Panel 8", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ30", "Tuning - UA Pro 7 - Panel 9", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ31", "Tuning - UA Pro 7 - Panel 10", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ32", "Tuning - UA Pro 7 - Panel 11", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YJ33", "Tuning - UA Pro 7 - Panel 12", Dlls(18, 1), {}, UltoAudio, 0, 0x4008, 1, 0, 0, 0, 0, 7},
    {"YM05", "Tuning - Beam", Dlls(23, 1), {}, UltoVoicePro, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YL02", "Tuning - Speech - Panel 1", Dlls(24, 1), {}, UltoSpeech, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"YL01", "Tuning - Speech - Panel 2", Dlls(24, 1), {}, UltoSpeech, 0, 0x4008, 1, 0, 0, 0, 0, 1},
    {"APORenderGFX", "Render APO - GFX", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOCaptureLFX", "Capture APO - LFX", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOVSDRenderGFX", "Render VSD APO - GFX", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOVSDCaptureLFX", "Capture VSD APO - LFX", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOUVCaptureLFX", "Capture UV APO - LFX", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOUZCaptureLFX", "Capture UZ APO - LFX", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOUVCapturePSS", "Capture UV APO - PSS", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOUVCaptureDock", "Capture UV APO - Dock", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APORenderA", "Render APO - A", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APORenderB", "Render APO - B", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"TCPIP", "Remote APO - TCP/IP", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOCustom", "Custom APO", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOUVCaptureA", "Capture UV APO - A", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"APOUVCaptureB", "Capture UV APO - B", {}, {}, None, 0, 0, 1, 0, 0, 0, 0, 0},
    {"BraskPresets", "Brask Presets", {}, {}, UltoAudio, 0, 0, 0, 0, 0, 0, 0, 3},
};
// clang-format on
static_assert(std::size(Variants) == 294);

} // namespace

constinit const std::span<const GuiVariantInfo> GuiVariantTable = Variants;
