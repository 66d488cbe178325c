#pragma once

#include "base/describe.h"

#include <cstdint>
#include <string>

/// The list of a build's data files.
struct ManifestInfo {
    /// One data file. A copy beside the stored file is its version record.
    struct ManifestAsset {
        static void Describe(base::Type<ManifestAsset>& type);

        /// Its path on the server and in the data folder. One that ends in ".gz" is stored unpacked, without that.
        std::string assetName;
        std::string uncompressed_assetName;
        /// Only a version tag: it is never checked against the content.
        std::uint32_t assetCRC = 0;
        std::int64_t assetSize = 0;
    };

    static void Describe(base::Type<ManifestInfo>& type);

    List<ManifestAsset> assetList;
};
