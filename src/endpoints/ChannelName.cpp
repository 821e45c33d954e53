#include "endpoints/ChannelName.h"

#include "base/Text.h"
#include "endpoints/EndpointIDStringList.h"

namespace
{

uint32_t StreamOfSpec(EAPOType type, std::string_view spec)
{
    if (spec.find('{') != std::string_view::npos)
        return CEndpointIDStringList(type).FindEndpointID(spec).value_or(0);
    const bool isNumber = !spec.empty() && spec.front() >= '0' && spec.front() <= '9';
    return isNumber ? LeadingInt(spec) : 0;
}

} // namespace

DecoratedChannelName DecorateChannelName(EAPOType type, std::string_view nameAndSpec)
{
    const size_t separator = nameAndSpec.find(';');
    const std::string name(nameAndSpec.substr(0, separator));
    const uint32_t stream =
        separator == std::string_view::npos ? 0 : StreamOfSpec(type, nameAndSpec.substr(separator + 1));
    return {stream == 0 ? name : name + Format(";%u", stream), stream};
}
