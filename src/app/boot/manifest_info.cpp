/*
 * Ties the manifest's JSON keys to the fields that `base::FromJson` fills; the keys must match the
 * server's document, whatever the fields are called.
 */
#include "app/boot/manifest_info.h"

#include "base/type.h"

void ManifestInfo::ManifestAsset::Describe(base::Type<ManifestAsset>& type)
{
    type.Field("asset_id", &ManifestAsset::assetName)
        .Field("uncompressed_asset_id", &ManifestAsset::uncompressed_assetName)
        .Field("asset_crc", &ManifestAsset::assetCRC)
        .Field("asset_size", &ManifestAsset::assetSize);
}

void ManifestInfo::Describe(base::Type<ManifestInfo>& type)
{
    type.Field("asset_list", &ManifestInfo::assetList);
}
