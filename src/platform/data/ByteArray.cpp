/*
 * Reads and writes typed values at a shared position in one growable buffer, and packs or unpacks
 * zlib data. Reads go through take(), which checks the bytes left before it moves the position;
 * writes go through put(), which overwrites in place and grows the buffer as needed. Numbers pass
 * through readRaw() and writeRaw(), where the chosen byte order is applied. Inflating tries
 * libdeflate first and falls back to zlib.
 */
#include "platform/data/ByteArray.h"

#include <libdeflate.h>
#include <zlib.h>

#include <bit>
#include <cstring>
#include <memory>
#include <optional>

namespace platform::data {

void ByteArray::setLength(std::size_t n) {
    data_.resize(n);
    if (pos_ > n) pos_ = n;
}

void ByteArray::clear() {
    data_.clear();
    pos_ = 0;
}

// Compares with what is left rather than adding n to the position, so a huge n cannot wrap around.
// A position past the end counts as nothing left, and a request for zero bytes still passes there.
void ByteArray::need(std::size_t n) const {
    if (n > bytesAvailable()) {
        throw ByteArrayError("End of file was encountered: need " + std::to_string(n) + " bytes at " +
                             std::to_string(pos_) + ", have " + std::to_string(bytesAvailable()));
    }
}

// The pointer leads into the buffer itself, so it holds only until the buffer is resized or
// replaced. When need() throws, the position has not moved.
const std::uint8_t* ByteArray::take(std::size_t n) {
    need(n);
    const std::uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
}

// Copies through a byte array because the position may not be aligned for T. The bytes are
// reversed when the chosen order differs from the machine's: 01 02 read as big-endian on a
// little-endian machine becomes 02 01 in memory, the value 258. Single bytes pass unchanged, as
// the loop then runs zero times.
template <typename T>
T ByteArray::readRaw() {
    const std::uint8_t* p = take(sizeof(T));
    std::uint8_t buf[sizeof(T)];
    std::memcpy(buf, p, sizeof(T));
    bool swap = (endian_ == Endian::Big) != (std::endian::native == std::endian::big);
    if (swap) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(buf[i], buf[sizeof(T) - 1 - i]);
    }
    T v;
    std::memcpy(&v, buf, sizeof(T));
    return v;
}

template <typename T>
void ByteArray::writeRaw(T v) {
    std::uint8_t buf[sizeof(T)];
    std::memcpy(buf, &v, sizeof(T));
    bool swap = (endian_ == Endian::Big) != (std::endian::native == std::endian::big);
    if (swap) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(buf[i], buf[sizeof(T) - 1 - i]);
    }
    put(buf, sizeof(T));
}

// Overwrites what lies at the position and extends the buffer only when the write runs past its
// end. With 10 bytes and the position at 8, writing 4 grows it to 12. If the position was set
// beyond the end, resize() fills the gap with zeros. An empty write returns early, so it neither
// grows the buffer nor hands memcpy a null pointer.
void ByteArray::put(const void* p, std::size_t n) {
    if (n == 0) return;
    if (pos_ + n > data_.size()) data_.resize(pos_ + n);
    std::memcpy(data_.data() + pos_, p, n);
    pos_ += n;
}

bool ByteArray::readBoolean() {
    return readRaw<std::uint8_t>() != 0;
}
std::int8_t ByteArray::readByte() {
    return readRaw<std::int8_t>();
}
std::uint8_t ByteArray::readUnsignedByte() {
    return readRaw<std::uint8_t>();
}
std::int16_t ByteArray::readShort() {
    return readRaw<std::int16_t>();
}
std::uint16_t ByteArray::readUnsignedShort() {
    return readRaw<std::uint16_t>();
}
std::int32_t ByteArray::readInt() {
    return readRaw<std::int32_t>();
}
std::uint32_t ByteArray::readUnsignedInt() {
    return readRaw<std::uint32_t>();
}
float ByteArray::readFloat() {
    return readRaw<float>();
}
double ByteArray::readDouble() {
    return readRaw<double>();
}

// The length counts bytes, not characters. It is consumed first, so if the text is cut short the
// position stays just after the length when the error is thrown.
std::string ByteArray::readUTF() {
    std::size_t n = readUnsignedShort();
    return readUTFBytes(n);
}

std::string ByteArray::readUTFBytes(std::size_t n) {
    const std::uint8_t* p = take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
}

void ByteArray::readBytes(std::vector<std::uint8_t>& out, std::size_t n) {
    const std::uint8_t* p = take(n);
    out.assign(p, p + n);
}

void ByteArray::writeBoolean(bool v) {
    writeRaw<std::uint8_t>(v ? 1 : 0);
}
// Keeps the low 8 bits, so signed and unsigned values share this method: -1 is stored as 0xFF and
// 300 as 44.
void ByteArray::writeByte(std::int32_t v) {
    writeRaw<std::uint8_t>(static_cast<std::uint8_t>(v));
}
// Keeps the low 16 bits: -2 is stored as 0xFFFE, which readShort() returns as -2 and
// readUnsignedShort() as 65534.
void ByteArray::writeShort(std::int32_t v) {
    writeRaw<std::uint16_t>(static_cast<std::uint16_t>(v));
}
void ByteArray::writeInt(std::int32_t v) {
    writeRaw<std::int32_t>(v);
}
void ByteArray::writeUnsignedInt(std::uint32_t v) {
    writeRaw<std::uint32_t>(v);
}
void ByteArray::writeFloat(float v) {
    writeRaw<float>(v);
}
void ByteArray::writeDouble(double v) {
    writeRaw<double>(v);
}

void ByteArray::writeUTF(std::string_view s) {
    // Checked before anything is written, so a refused text leaves the buffer unchanged.
    if (s.size() > 0xFFFF) throw ByteArrayError("writeUTF: text longer than 65535 bytes");
    writeRaw<std::uint16_t>(static_cast<std::uint16_t>(s.size()));
    put(s.data(), s.size());
}

void ByteArray::writeUTFBytes(std::string_view s) {
    put(s.data(), s.size());
}
void ByteArray::writeBytes(const std::uint8_t* p, std::size_t n) {
    put(p, n);
}

std::vector<std::uint8_t> ByteArray::deflate(const std::uint8_t* p, std::size_t n, int level) {
    // The largest size the packed data can take; compress2 then replaces it with the size really
    // used, to which the output is cut.
    uLongf bound = compressBound(static_cast<uLong>(n));
    std::vector<std::uint8_t> out(bound);
    int rc = compress2(out.data(), &bound, p, static_cast<uLong>(n), level);
    if (rc != Z_OK) throw ByteArrayError("compress failed: " + std::to_string(rc));
    out.resize(bound);
    return out;
}

namespace {

// libdeflate inflates in one call about twice as fast as zlib, but needs room for the whole
// output: it starts from a guess and grows. The room is left uninitialised, so a generous guess
// costs only address space (pages never written are never touched), and the result is copied out
// at its size: configuration replies pack 9 to 1 and more, and a guess too small inflates twice.
// nullopt leaves the stream to zlib, whose error says what is wrong with it.
// Room kept after the bytes: a JSON parse in place pads them with zeros without moving them.
constexpr std::size_t kSpare = 64;

std::optional<std::vector<std::uint8_t>> inflateWhole(const std::uint8_t* p, std::size_t n,
                                                      std::size_t limit) {
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> d(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!d) return std::nullopt;
    // The first guess is 16 times the input, at least 64 KiB and at most the limit. 1,000 packed
    // bytes start at 65,536, and 10,000 at 160,000. Testing n against limit / 16 first keeps the
    // product from overflowing.
    std::size_t room = std::min(limit, std::max<std::size_t>(64 * 1024, n > limit / 16 ? limit : n * 16));
    for (;;) {
        std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[room]);
        std::size_t got = 0;
        const libdeflate_result r = libdeflate_zlib_decompress(d.get(), p, n, out.get(), room, &got);
        if (r == LIBDEFLATE_SUCCESS) {
            std::vector<std::uint8_t> result;
            result.reserve(got + kSpare);
            result.assign(out.get(), out.get() + got);
            return result;
        }
        // Damaged data would fail with more room too, so only a lack of space leads to another
        // round.
        if (r != LIBDEFLATE_INSUFFICIENT_SPACE) return std::nullopt;
        if (room == limit) throw ByteArrayError("inflated data exceeds " + std::to_string(limit) + " bytes");
        // Growth is fourfold and ends exactly on the limit, which the equality test above relies
        // on to stop the loop.
        room = room > limit / 4 ? limit : room * 4;
    }
}

}  // namespace

std::vector<std::uint8_t> ByteArray::inflate(const std::uint8_t* p, std::size_t n, std::size_t limit) {
    // Data over the limit throws from inside this call and does not reach the zlib path.
    if (auto whole = inflateWhole(p, n, limit)) return std::move(*whole);
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw ByteArrayError("inflateInit failed");
    std::vector<std::uint8_t> out;
    out.reserve(std::min<std::size_t>(limit, n * 4 + 64));
    zs.next_in = const_cast<Bytef*>(p);
    zs.avail_in = static_cast<uInt>(n);
    std::uint8_t chunk[64 * 1024];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        // zs has no destructor, so each way out after inflateInit must call inflateEnd, and here
        // only after the check that builds on its result. A missing message is reported as
        // truncated data.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw ByteArrayError(std::string("not a zlib stream: ") + (zs.msg ? zs.msg : "truncated data"));
        }
        std::size_t got = sizeof chunk - zs.avail_out;
        // Tested before the chunk is appended, so the output never grows past the limit.
        if (out.size() + got > limit) {
            inflateEnd(&zs);
            throw ByteArrayError("inflated data exceeds " + std::to_string(limit) + " bytes");
        }
        out.insert(out.end(), chunk, chunk + got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) {
            inflateEnd(&zs);
            throw ByteArrayError("not a zlib stream: truncated data");
        }
    }
    inflateEnd(&zs);
    return out;
}

void ByteArray::compress() {
    // The packed bytes are complete before they replace the content, so an error leaves data and
    // position as they were.
    data_ = deflate(data_.data(), data_.size());
    pos_ = data_.size();
}

void ByteArray::uncompress(std::size_t limit) {
    data_ = inflate(data_.data(), data_.size(), limit);
    pos_ = 0;
}

}  // namespace platform::data
