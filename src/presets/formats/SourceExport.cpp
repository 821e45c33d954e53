#include "base/Text.h"
#include "presets/ParamNames.h"
#include "presets/Preset.h"

std::string CUltoAudioPreset::ExportCSource() const
{
    if (m_ParamIDs.empty())
        return {};

    std::string ids, values;
    for (size_t i = 0; i < GetParamCount(); ++i)
    {
        const std::string name = GetParamName(m_ParamIDs[i]);
        ids += Format("\t%s,\r\n", name.c_str());
        values += Format("\t%s,\t// %s,\r\n", FormatDouble(m_ParamValues[i]).c_str(), name.c_str());
    }
    return Format("const int cnParamCount = %zu;\r\n"
                  "unsigned int anParamIDs[cnParamCount] = \r\n{\r\n%s};\r\n\r\n"
                  "double adParamValues[cnParamCount] = \r\n{\r\n%s};\r\n\r\n"
                  "bool WriteUltoAudioPreset(KORVAFX hKorvaFX)\r\n{\r\n"
                  "\treturn KorvaFX_SetParametersArray(hKorvaFX, &anParamIDs[0], &adParamValues[0], cnParamCount);\r\n"
                  "}\r\n",
                  GetParamCount(), ids.c_str(), values.c_str());
}
