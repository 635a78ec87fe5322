#pragma once
// A growable byte buffer with a read/write position, in the manner of the
// original runtime's byte array: big-endian by default, zlib compression.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::data {

// Reading past the end, or bytes that do not inflate.
class ByteArrayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Endian { Big, Little };

class ByteArray {
  public:
    // Inflating stops with an error past this many bytes unless the caller sets a larger limit.
    static constexpr std::size_t kDefaultInflateLimit = 256u * 1024 * 1024;

    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
    ByteArray(const std::uint8_t* p, std::size_t n) : data_(p, p + n) {}
    static ByteArray fromString(std::string_view s) {
        return ByteArray(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }

    std::size_t length() const { return data_.size(); }
    // Shrinking moves the position back to the new end; growing pads with zeros.
    void setLength(std::size_t n);
    std::size_t position() const { return pos_; }
    void setPosition(std::size_t p) { pos_ = p; }
    std::size_t bytesAvailable() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    Endian endian() const { return endian_; }
    void setEndian(Endian e) { endian_ = e; }
    void clear();

    const std::vector<std::uint8_t>& data() const { return data_; }
    std::vector<std::uint8_t>& data() { return data_; }
    std::string toString() const { return std::string(data_.begin(), data_.end()); }

    bool readBoolean();
    std::int8_t readByte();
    std::uint8_t readUnsignedByte();
    std::int16_t readShort();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    // 16-bit length, then UTF-8 bytes.
    std::string readUTF();
    std::string readUTFBytes(std::size_t n);
    void readBytes(std::vector<std::uint8_t>& out, std::size_t n);
    // Pointer to the next n bytes, advancing past them.
    const std::uint8_t* take(std::size_t n);

    void writeBoolean(bool v);
    void writeByte(std::int32_t v);
    void writeShort(std::int32_t v);
    void writeInt(std::int32_t v);
    void writeUnsignedInt(std::uint32_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeUTF(std::string_view s);  // throws when longer than 65535 bytes
    void writeUTFBytes(std::string_view s);
    void writeBytes(const std::uint8_t* p, std::size_t n);
    void writeBytes(const std::vector<std::uint8_t>& b) { writeBytes(b.data(), b.size()); }

    // zlib stream (RFC 1950). Both replace the whole content and leave the position at the end
    // (compress) or at 0 (uncompress), as the original runtime did.
    void compress();
    void uncompress(std::size_t limit = kDefaultInflateLimit);

    static std::vector<std::uint8_t> deflate(const std::uint8_t* p, std::size_t n, int level = 6);
    static std::vector<std::uint8_t> inflate(const std::uint8_t* p, std::size_t n,
                                             std::size_t limit = kDefaultInflateLimit);
    // Values a decode of what `packedBytes` of zlib inflate to may build: far above what real tables
    // pack to (under one value per packed byte), far below the millions of empty objects a few
    // kilobytes of zeros inflate to.
    static std::size_t inflatedValueBudget(std::size_t packedBytes, std::size_t cap) {
        constexpr std::size_t kFloor = 64 * 1024, kPerByte = 16;
        if (packedBytes >= cap / kPerByte) return cap;
        return std::min(cap, kFloor + kPerByte * packedBytes);
    }

  private:
    void need(std::size_t n) const;
    void put(const void* p, std::size_t n);
    template <typename T>
    T readRaw();
    template <typename T>
    void writeRaw(T v);

    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
    Endian endian_ = Endian::Big;
};

}  // namespace platform::data
