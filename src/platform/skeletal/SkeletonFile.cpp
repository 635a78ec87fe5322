/*
 * Reads the armature document out of a PNG and writes one into it. Both directions go through the
 * same chunk walker, which checks the structure and hands each chunk to a callback. Reading
 * verifies the document chunk's checksum, inflates it, parses the JSON and passes it to
 * SkeletonReader with the atlas size from the picture header. Inflate and JSON errors are rethrown
 * as SkeletalError, so callers handle one type.
 */
#include "platform/skeletal/SkeletonFile.h"

#include <zlib.h>

#include <cstring>
#include <string>

#include "platform/data/ByteArray.h"
#include "platform/data/Json.h"
#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/SkeletonReader.h"

namespace platform::skeletal {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr char kDocChunk[4] = {'s', 'k', 'A', 'r'};

// PNG stores numbers with the most significant byte first: 00 00 01 02 gives 258.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void putBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}

// A PNG checksum covers type and data but not the length field, so n is the data length plus 4.
std::uint32_t chunkCrc(const std::uint8_t* typeAndData, std::size_t n) {
    return static_cast<std::uint32_t>(crc32(0, typeAndData, static_cast<uInt>(n)));
}

struct Chunk {
    std::size_t offset;  // of the length field
    std::uint32_t length;
    const std::uint8_t* type;
    const std::uint8_t* data;
};

// Walks the chunks up to IEND, checking every length against what is left.
template <class F>
void eachChunk(const std::uint8_t* bytes, std::size_t size, F&& f) {
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        throw SkeletalError("not a skeletal animation file (no PNG signature)");
    std::size_t pos = sizeof kSignature;
    bool first = true;
    while (true) {
        // A chunk takes at least 12 bytes: length, type and checksum at 4 each. pos never passes
        // size, so the subtraction cannot wrap. With 30 bytes left, a length of up to 18 is
        // accepted below.
        if (size - pos < 12) throw SkeletalError("truncated file");
        const std::uint32_t length = be32(bytes + pos);
        if (length > size - pos - 12) throw SkeletalError("chunk runs past the end of the file");
        Chunk c{pos, length, bytes + pos + 4, bytes + pos + 8};
        if (first && std::memcmp(c.type, "IHDR", 4) != 0) throw SkeletalError("the picture has no header");
        first = false;
        f(c);
        pos += 12 + length;
        // The callback has seen IEND by now; bytes after it are ignored, and write does not copy
        // them.
        if (std::memcmp(c.type, "IEND", 4) == 0) return;
    }
}

}  // namespace

SkeletonFile::Contents SkeletonFile::read(const std::uint8_t* bytes, std::size_t size) {
    if (size > kMaxFileBytes) throw SkeletalError("file too large");
    int width = 0, height = 0;
    const Chunk* doc = nullptr;
    Chunk found{};
    int docs = 0;
    eachChunk(bytes, size, [&](const Chunk& c) {
        if (std::memcmp(c.type, "IHDR", 4) == 0) {
            if (c.length != 13) throw SkeletalError("bad picture header");
            const std::uint32_t w = be32(c.data), h = be32(c.data + 4);
            // The upper limit also keeps both values within int for the casts below.
            if (w == 0 || h == 0 || w > 16384 || h > 16384) throw SkeletalError("bad atlas size");
            width = static_cast<int>(w);
            height = static_cast<int>(h);
        } else if (std::memcmp(c.type, kDocChunk, 4) == 0) {
            // c ends with the callback, so the chunk is copied out. Its pointers still aim into
            // the caller's bytes, which must outlive this call.
            found = c;
            doc = &found;
            ++docs;
        }
    });
    if (!doc) throw SkeletalError("the file holds no armature document");
    if (docs > 1) throw SkeletalError("the file holds more than one armature document");
    // The stored checksum follows the data. The walker counted its 4 bytes in the 12, so reading
    // it stays within the file.
    if (chunkCrc(doc->type, doc->length + 4) != be32(doc->data + doc->length))
        throw SkeletalError("armature document is damaged (checksum)");

    std::vector<std::uint8_t> text;
    try {
        // The limit applies to the inflated size, since a small chunk can expand to far more than
        // the file holds.
        text = data::ByteArray::inflate(doc->data, doc->length, kMaxDocumentBytes);
    } catch (const data::ByteArrayError& e) {
        throw SkeletalError(std::string("armature document does not inflate: ") + e.what());
    }
    data::Value json;
    try {
        json = data::Json::parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    } catch (const data::JsonError& e) {
        throw SkeletalError(std::string("armature document is not JSON: ") + e.what());
    }
    Contents out;
    out.data = SkeletonReader::read(json, width, height);
    out.atlasWidth = width;
    out.atlasHeight = height;
    return out;
}

std::vector<std::uint8_t> SkeletonFile::write(const std::vector<std::uint8_t>& png, std::string_view json) {
    std::vector<std::uint8_t> out(kSignature, kSignature + sizeof kSignature);
    const std::vector<std::uint8_t> packed =
        data::ByteArray::deflate(reinterpret_cast<const std::uint8_t*>(json.data()), json.size(), 9);
    eachChunk(png.data(), png.size(), [&](const Chunk& c) {
        if (std::memcmp(c.type, kDocChunk, 4) == 0) return;
        // Copies from the length field through the checksum, so the copied chunks keep checksums
        // that match their content.
        out.insert(out.end(), png.begin() + static_cast<std::ptrdiff_t>(c.offset),
                   png.begin() + static_cast<std::ptrdiff_t>(c.offset + 12 + c.length));
        // The walker insists that IHDR is the first chunk, so the document lands ahead of the
        // picture data.
        if (std::memcmp(c.type, "IHDR", 4) != 0) return;
        const std::size_t start = out.size();
        putBe32(out, static_cast<std::uint32_t>(packed.size()));
        out.insert(out.end(), kDocChunk, kDocChunk + 4);
        out.insert(out.end(), packed.begin(), packed.end());
        // start is the length field, so start + 4 is the type, where the checksum begins.
        // out.data() must be taken after the inserts, which may have moved the buffer.
        putBe32(out, chunkCrc(out.data() + start + 4, packed.size() + 4));
    });
    return out;
}

}  // namespace platform::skeletal
