#pragma once

#include "framework/parameters/ControlParam.h"

using ParamExtensionFactory = std::unique_ptr<KCParamExtension> (*)();

/// What the names in a parameter list stand for. A plug-in adds its own to the framework's.
struct ParamVocabulary
{
    /// Knows the framework's display functions and meters.
    ParamVocabulary();

    std::map<std::string, sUserScaleFunctions> scales;
    std::map<std::string, DisplayFunction> displayFunctions;
    std::map<std::string, ParamExtensionFactory> extensions;
};

/// All parameters, or none and the reason.
struct ParamList
{
    std::vector<sCONTROL_PARAM> params;
    std::string error;
};

/// Reads a `Parameter_List` element. A display function that is not known is no error: a plug-in may set it later.
ParamList ReadParamList(const kvXML::CXMLElement& list, const ParamVocabulary& vocabulary = {});
