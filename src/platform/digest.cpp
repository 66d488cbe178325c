/*
 * Wraps OpenSSL's digests, HMAC and random generator. OpenSSL writes straight into a string of the
 * right size, digests are then turned into hexadecimal, and a failure becomes a base::Error.
 */
#include "platform/digest.h"

#include "base/error.h"
#include "base/text.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace {

constexpr size_t Md5Size = 16;

unsigned char* BytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes)
{
    // The string needs its full size before OpenSSL writes into it. ToHex then turns 16 bytes into
    // 32 digits.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), BytesOf(digest), nullptr, algorithm, nullptr))
        throw base::Error(std::string(EVP_MD_get0_name(algorithm)) + " is not available");
    return base::ToHex(digest);
}

}  // namespace

std::string Md5Hex(std::string_view bytes)
{
    return HexDigest(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes)
{
    return HexDigest(EVP_sha256(), bytes);
}

std::string HmacMd5Hex(std::string_view key, std::string_view message)
{
    std::string digest(Md5Size, '\0');
    // An empty view may have a null pointer, which OpenSSL takes as no key at all rather than as a
    // key of length zero.
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "MD5", nullptr, key.empty() ? "" : key.data(), key.size(),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), BytesOf(digest), Md5Size, nullptr))
        throw base::Error("HMAC-MD5 is not available");
    return base::ToHex(digest);
}

std::string RandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    // RAND_bytes can also return -1, so only 1 counts as success. The count has to fit an int.
    if (RAND_bytes(BytesOf(bytes), static_cast<int>(count)) != 1)
        throw base::Error("The system has no random bytes to give");
    return bytes;
}

}  // namespace platform
