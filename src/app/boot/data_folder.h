#pragma once

#include "app/boot/manifest_info.h"

#include <filesystem>

/// The folder "GameData", where each downloaded data file lies beside its version record. Safe on any thread.
namespace DataFolder {

using Entry = ManifestInfo::ManifestAsset;

std::filesystem::path Path();
/// False for an id that could lead out of the folder, or change the request that fetches it.
bool IsSafeId(std::string_view id);

/// Deletes the files that the manifest does not list, and gives the entries that have no current file.
List<Entry> Reconcile(const ManifestInfo& manifest);
/// Deletes the entry's version record and makes its folder. False when that fails.
bool MakeRoomFor(const Entry& entry);
/// Stores the downloaded bytes, and only then the version record. Throws when either fails.
void Store(const Entry& entry, std::string_view bytes);
/// Deletes what a run that was killed may have left of a file.
void DeleteTempBuffer();

}  // namespace DataFolder
