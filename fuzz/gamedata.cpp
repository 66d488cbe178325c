// The game-data document as a download brings it: the first byte says whether it came packed with gzip and whether it
// is the document or its texts; the rest is the body. It goes the way that `GamedataManager` takes with it: unpacked,
// checked against its hash, then read into the tables. Bad input may only throw.

#include "base/json_binding.h"
#include "client/data/gamedata_manager.h"
#include "client/data/tables/localization_data.h"
#include "fuzz/fuzz_support.h"
#include "platform/storage/gzip.h"

namespace {

using QEL::Client::GamedataManager;

template<class Work>
void Attempt(Work work)
{
    try {
        work();
    } catch (const std::exception&) {
        // What the manager catches, and reports as a damaged document.
    }
}

}  // namespace

void fuzz::SetUpFuzzing() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool packed = data[0] & 1;
    const bool texts = data[0] & 2;
    std::string body(fuzz::Text(data + 1, size - 1));
    Attempt([&] {
        const std::string text = packed ? platform::Gunzip(body) : std::move(body);
        const std::string hash = GamedataManager::GenerateMD5(text);
        fuzz::Require(hash.size() == 32 && hash == GamedataManager::GenerateMD5(text), "a hash is stable");
        if (texts)
            (void)base::ParseJson<Ptr<LocalizationWrapper>>(text);
        else
            fuzz::Require(GamedataManager::Parse(text) != nullptr, "a document that reads holds tables");
    });
    return 0;
}
