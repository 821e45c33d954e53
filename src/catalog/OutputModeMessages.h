#pragma once

// The registered window messages by which the panel asks the OEM's application to change the output. Their wParam is
// an `EOutputMode`.

inline constexpr const char* OutputModeMessageName = "UAExternalOutputMode";
/// Takes its place on machines with a codec by ZEF.
inline constexpr const char* ZefOutputModeMessageName = "WM_KorvaFX_ZEF_ExternalOutputMode";
