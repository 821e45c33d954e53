#pragma once

#include "framework/presets/PresetsManager.h"

/// The framework's presets manager, less the menu item that saves a default preset: the processor has its own.
class CMyPresetsManager : public CPresetsManager
{
public:
    using CPresetsManager::CPresetsManager;

    long SaveMenu_PrepareMenu(CMenuDescription& menu) override;
};
