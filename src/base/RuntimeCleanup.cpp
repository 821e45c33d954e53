// Is linked into each library that is loaded and unloaded. Each has its own copy of the C++ runtime, which reserves
// some 70 KB for exceptions and leaves it to the end of the process to take them back.

namespace __gnu_cxx
{
void __freeres() noexcept;
}

namespace
{

[[gnu::destructor]] void FreeExceptionReserve()
{
    __gnu_cxx::__freeres();
}

} // namespace
