// No import library holds the endpoint property keys, so this file has their header define them.

#include <propsys.h>

#include <initguid.h>

#include <propkeydef.h>

#include <mmdeviceapi.h>
