#include "host/HostOptions.h"

#include "base/Text.h"

#include <stdexcept>

const char* const HostUsage = R"(Usage: UltoAudioHost [OPTION...]
Shows the UltoAudio control panel.

  --variant CODE     the panel of that sub-type in place of the advanced one: YA06 to YA29, or YF01 to YF03
                     for the launcher. YA01 to YA05 are product lines, whose panel goes by the screen's DPI
  --endpoint ID      control that audio endpoint, given by its id or its stream number, in place of stream 0
  --dpi NUMBER       choose the panel's size for that DPI in place of the screen's
  --simulate         use a simulated audio system and processor in place of the machine's
  --screenshot FILE  save the panel as a PNG file, and exit
  --help             print this text, and exit)";

namespace
{

bool IsNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int ParseDpi(const std::string& text)
{
    if (!IsNumber(text) || LeadingInt(text) == 0)
        throw std::invalid_argument("--dpi takes a positive number, not '" + text + "'");
    return LeadingInt(text);
}

std::string ParseEndpoint(const std::string& text)
{
    if (!text.starts_with('{') && !IsNumber(text))
        throw std::invalid_argument("--endpoint takes an endpoint id or a stream number, not '" + text + "'");
    return text;
}

} // namespace

HostOptions HostOptions::Parse(std::span<const std::string> arguments)
{
    HostOptions options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string& option = *next++;
        const auto takeValue = [&] {
            if (next == arguments.end() || next->starts_with("--"))
                throw std::invalid_argument(option + " needs a value");
            return *next++;
        };

        if (option == "--variant")
            options.variant = takeValue();
        else if (option == "--endpoint")
            options.endpoint = ParseEndpoint(takeValue());
        else if (option == "--dpi")
            options.dpi = ParseDpi(takeValue());
        else if (option == "--screenshot")
            options.screenshot = takeValue();
        else if (option == "--simulate")
            options.simulate = true;
        else if (option == "--help")
            options.help = true;
        else
            throw std::invalid_argument("There is no option '" + option + "'; --help lists them");
    }
    return options;
}
