#pragma once

// What a plug-in fills in to ask for a file dialog or a native control. The framework itself creates neither.

#include "framework/values/Geometry.h"
#include "framework/values/Path.h"

#include <windows.h>

#include <list>
#include <string>
#include <vector>

namespace kvFM
{

struct KCDialogCreationOptions
{
    struct FileType
    {
        std::string description;
        std::string extension;
    };

    std::vector<FileType> fileTypes;
    std::string title;
    std::string defaultName;
    KCStPath startFolder;
};

struct KCDialogReply
{
    KCStPath path;
    bool accepted = false;
};

} // namespace kvFM

class KCControlCreationOptionsBase
{
public:
    virtual ~KCControlCreationOptionsBase() = default;

    PixelRect bounds;
    short controlId = 99;
};

class KCListControlCreationOptions : public KCControlCreationOptionsBase
{
public:
    std::list<std::string> items;
    short columns = 1;
    short columnWidth = 50;
};

class KCControlCreationOptions : public KCControlCreationOptionsBase
{
public:
    std::string className;
    std::string title;
};

struct KCControl
{
    HWND handle = nullptr;
    std::string title;
};
