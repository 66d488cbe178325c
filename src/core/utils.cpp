/*
 * Walks the scene hierarchy up or down, reads length-prefixed texts from streams, and converts
 * dates, digests and debug sizes. The routines keep no state of their own; ReadCustomString builds
 * on CopyToStream.
 */
#include "core/utils.h"

#include "base/error.h"
#include "base/utf8.h"
#include "engine/ui/debug_gui.h"
#include "platform/device/screen.h"
#include "platform/digest.h"

#include <array>
#include <sstream>

namespace QEL::Stavik::Utils {

Ref<SceneObject> FindSceneObject(std::string_view name, const Ref<SceneObject>& container, bool findInactive)
{
    // This search does not look at `findInactive`.
    if (!container)
        return SceneObject::Find(name);
    return container->SelfAndDescendants(findInactive ? IncludeInactive : engine::ActiveOnly)
        .Find([name](const Ref<SceneObject>& object) { return object->Name() == name; });
}

Ref<SceneObject> FindParentWithTag(const Ref<SceneObject>& childObject, std::string_view tag)
{
    Ref<SceneObject> ancestor = childObject->Parent();
    // Ends at the nearest match, or empty once the walk passes the root.
    while (ancestor && ancestor->Tag() != tag)
        ancestor = ancestor->Parent();
    return ancestor;
}

void ToggleActiveRecursively(const Ref<SceneObject>& trans, bool state)
{
    for (const Ref<SceneObject>& object : trans->SelfAndDescendants()) {
        if (object)  // An earlier object's hooks may have destroyed it.
            object->SetActive(state);
    }
}

void SetLayer(const Ref<SceneObject>& trans, int layer, bool includeChildren)
{
    for (const Ref<SceneObject>& object : includeChildren ? trans->SelfAndDescendants() : List<Ref<SceneObject>>{trans})
        object->SetLayer(layer);
}

std::string ReadCustomString(std::istream& reader)
{
    std::array<char, 4> prefix;
    if (!reader.read(prefix.data(), prefix.size()))
        throw base::Error("The stream ends inside the length of a text");

    uint32_t length = 0;
    // The cast to uint8_t stops a byte above 127 from spreading its sign into the higher bits. The
    // bytes 44, 1, 0, 0 give 44 + 256 = 300.
    for (size_t i = 0; i < prefix.size(); ++i)
        length |= uint32_t{static_cast<uint8_t>(prefix[i])} << (8 * i);

    // Piece by piece, so that a damaged length cannot claim gigabytes.
    std::array<char, 4096> buffer;
    std::ostringstream text;
    // If the stream ends early, the text is simply what arrived; only a cut-off length throws.
    CopyToStream(reader, text, buffer, length);
    return base::utf8::Encode(base::utf8::Decode(text.str()));
}

void CopyToStream(std::istream& src, std::ostream& dst, std::span<char> buffer, int64_t numBytes)
{
    while (numBytes > 0) {
        // Through a buffer of 4096, 10000 bytes go as 4096, 4096 and 1808.
        src.read(buffer.data(), std::min<int64_t>(numBytes, std::ssize(buffer)));
        // Without this return a dry source would keep the loop running forever, as `numBytes`
        // would no longer fall.
        if (src.gcount() == 0)
            return;
        dst.write(buffer.data(), src.gcount());
        numBytes -= src.gcount();
    }
}

double ConvertToUnixTimestamp(base::DateTime date)
{
    return static_cast<double>(date.UnixSeconds());
}

std::string MD5Hash(std::string_view text)
{
    std::string ascii;
    // Decoding first makes a character of several bytes count as one question mark, not one for
    // each byte.
    for (const char32_t character : base::utf8::Decode(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return platform::Md5Hex(ascii);
}

void DebugFontUpdate()
{
    constexpr int ReferenceWidth = 1024;
    constexpr int ReferenceFontSize = 20;

    constexpr float ReferenceBarWidth = 30;

    // Text fields take the buttons' size, and are centred already.
    const int width = platform::Screen::Width();
    // Multiplying before the whole-number division keeps the scale: a width of 1920 gives 38400 /
    // 1024 = 37, while dividing first would give 20.
    DebugGui::Skin().ButtonFontSize = static_cast<float>(width * ReferenceFontSize / ReferenceWidth);
    // Computed in floats, so the same width gives 56.25.
    DebugGui::Skin().ScrollbarWidth = static_cast<float>(width) / ReferenceWidth * ReferenceBarWidth;
}

}  // namespace QEL::Stavik::Utils
