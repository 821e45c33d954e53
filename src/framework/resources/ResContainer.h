#pragma once

#include "base/Bytes.h"
#include "framework/values/FourCC.h"
#include "framework/xml/XMLTreeBuilder.h"

#include <windows.h>

/// The resources compiled into a plug-in.
class KTResContainerType
{
public:
    explicit KTResContainerType(HMODULE module) : m_module(module) {}
    virtual ~KTResContainerType() = default;

    /// The module instance from which the plug-in loads its strings, dialogs and bitmaps.
    HMODULE GetModule() const { return m_module; }

    /// Empty when there is no such resource. The bytes last as long as the module. The blanks that fill up a type are
    /// no part of its name: "PNG " finds the resources of type PNG.
    virtual ByteView Find(KCFourCC type, uint16_t id) const;

    /// A failure names the resource and the line, and is written to the debugger output too.
    kvXML::Document ReadXML(KCFourCC type, uint16_t id, kvXML::ElementFilter filter = {}) const;

private:
    HMODULE m_module;
};

// A resource reference is the plug-in's module handle. All instances of a plug-in share one container, which lives
// until each attachment has been detached. Any thread may call these; a failure leaves the container null.

long RMAttachResContainer(void* resourceReference, KTResContainerType** container);
long RMGetResContainer(void* resourceReference, KTResContainerType** container);
long RMDetachResContainer(KTResContainerType* container);
