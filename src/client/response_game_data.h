#pragma once

#include "base/describe.h"

#include <string>

namespace QEL::Client {

/// Names the game-data document that the server wants its clients to use.
struct ResponseGameData {
    static void Describe(base::Type<ResponseGameData>& type);

    std::string version;
    /// The MD5 of the document's text.
    std::string hash;
    std::string url;
};

}  // namespace QEL::Client
