#include "support/TemporaryFolder.h"

#include "base/Text.h"

#include <filesystem>
#include <random>

TemporaryFolder::TemporaryFolder()
{
    do
        m_path = (std::filesystem::temp_directory_path() / Format("UltoAudio-%08x", std::random_device()())).string();
    while (!std::filesystem::create_directory(m_path));
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
