#pragma once

// Tags without data, by which a plug-in refers to the system and to the present date.

struct CGeneralSysUtils
{
};

struct PCurrentDateAndTime
{
};
