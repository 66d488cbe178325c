#pragma once

#include "base/list.h"

#include <string>

/// Lines that a tool keeps about its runs of the mesh batcher.
class MeshBatcherLog {
public:
    struct MeshBatcherLogItem {
        std::string logInfo;
        std::string id;
    };

    static void Log(std::string s, std::string id = {}) { meshBatcherLog.Add({std::move(s), std::move(id)}); }
    static void Clear() { meshBatcherLog.Clear(); }

    static inline List<MeshBatcherLogItem> meshBatcherLog;
};
