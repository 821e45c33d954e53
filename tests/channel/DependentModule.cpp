// A module that cannot load without the library beside it.

extern "C" __declspec(dllimport) int DependencyAnswer();

extern "C" __declspec(dllexport) int Answer()
{
    return DependencyAnswer();
}
