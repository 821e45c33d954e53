#include "framework/values/Memory.h"

#include <new>

char* KCMemUtils::NewKTPtr(size_t size)
{
    return new (std::nothrow) char[size];
}

void KCMemUtils::DisposeKTPtr(char* block)
{
    delete[] block;
}
