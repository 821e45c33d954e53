// A library that a module needs and that lies only beside that module.

extern "C" __declspec(dllexport) int DependencyAnswer()
{
    return 42;
}
