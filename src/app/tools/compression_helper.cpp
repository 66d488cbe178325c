/*
 * Reads a whole file, gzips it, writes the result and then deletes the source, turning exceptions
 * into false.
 */
#include "app/tools/compression_helper.h"

#include "core/debug.h"
#include "platform/storage/files.h"
#include "platform/storage/gzip.h"

bool CompressionHelper::Compress(const std::filesystem::path& srcFile, const std::filesystem::path& destFile)
{
    try {
        QEL::Debug::Log("COMPRESSING " + srcFile.string());
        platform::WriteFile(destFile, platform::Gzip(platform::ReadFile(srcFile), platform::GzipLevel::Best));
        QEL::Debug::Log("COMPRESSED " + srcFile.string());
        // Runs only if the write did not throw. The two paths must differ, or this would delete
        // the result.
        std::filesystem::remove(srcFile);
        return true;
    } catch (const std::exception&) {
        QEL::Debug::Log("FAILED TO COMPRESS FILE " + srcFile.string() + " to " + destFile.string());
        return false;
    }
}
