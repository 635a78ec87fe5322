#pragma once
// Read cursor and running budget shared by the AMF0 and AMF3 readers of one decode.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/amf/AmfError.h"
#include "platform/amf/AmfLimits.h"

namespace platform::amf {

class AmfInput {
  public:
    AmfInput(const std::uint8_t* p, std::size_t n, const AmfLimits& limits = {})
        : begin_(p), p_(p), end_(p + n), limits_(limits) {}

    const AmfLimits& limits() const { return limits_; }
    std::size_t position() const { return static_cast<std::size_t>(p_ - begin_); }
    std::size_t remaining() const { return static_cast<std::size_t>(end_ - p_); }

    void need(std::size_t n) const {
        if (n > remaining()) [[unlikely]]
            failTruncated(n);
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw AmfError("AMF decode error at byte " + std::to_string(position()) + ": " + what);
    }
    // The failures of the hot reads, out of line so that the reads stay small enough to inline.
    [[noreturn, gnu::noinline, gnu::cold]] void failTruncated(std::size_t n) const {
        fail("truncated input (" + std::to_string(n) + " bytes needed)");
    }
    [[noreturn, gnu::noinline, gnu::cold]] void failValues() const { fail("more values than the limit"); }
    [[noreturn, gnu::noinline, gnu::cold]] void failCopied() const {
        fail("member names over the size limit");
    }
    [[noreturn, gnu::noinline, gnu::cold]] void failLength(std::size_t n, const char* why) const {
        fail("length " + std::to_string(n) + why);
    }

    std::uint8_t u8() {
        need(1);
        return *p_++;
    }
    std::uint16_t u16() {
        need(2);
        std::uint16_t v = static_cast<std::uint16_t>(p_[0] << 8 | p_[1]);
        p_ += 2;
        return v;
    }
    std::uint32_t u32() {
        need(4);
        std::uint32_t v =
            std::uint32_t(p_[0]) << 24 | std::uint32_t(p_[1]) << 16 | std::uint32_t(p_[2]) << 8 | p_[3];
        p_ += 4;
        return v;
    }
    double f64() {
        need(8);
        std::uint64_t bits;
        std::memcpy(&bits, p_, sizeof bits);
        if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
        p_ += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // Variable-length unsigned 29-bit integer: 7 bits in each of up to three bytes, 8 in the fourth.
    [[gnu::always_inline]] std::uint32_t u29() {
        if (remaining() < 4) [[unlikely]]
            return u29Near();
        return u29At(p_);
    }
    // The same from p, which has at least four bytes after it; p moves past the integer.
    [[gnu::always_inline]] static std::uint32_t u29At(const std::uint8_t*& p) {
        std::uint32_t v = p[0];
        if (v < 0x80) {
            p += 1;
            return v;
        }
        v = (v & 0x7F) << 7 | (p[1] & 0x7F);
        if (p[1] < 0x80) {
            p += 2;
            return v;
        }
        v = v << 7 | (p[2] & 0x7F);
        if (p[2] < 0x80) {
            p += 3;
            return v;
        }
        v = v << 8 | p[3];
        p += 4;
        return v;
    }

    // For a reader's member loop, which keeps the cursor and the count of values in registers and
    // hands them back before any other read (a store into the values it builds would otherwise
    // make the compiler reload them from here).
    const std::uint8_t* cursor() const { return p_; }
    const std::uint8_t* end() const { return end_; }
    std::size_t values() const { return values_; }
    void resume(const std::uint8_t* p, std::size_t values) {
        p_ = p;
        values_ = values;
    }
    const std::uint8_t* take(std::size_t n) {
        need(n);
        const std::uint8_t* p = p_;
        p_ += n;
        return p;
    }
    // A length read from the input: at most what the limit allows and what is left.
    std::size_t length(std::size_t n, std::size_t perItem = 1) const {
        if (n > limits_.maxStringLength) [[unlikely]]
            failLength(n, " over the limit");
        if (perItem && n > remaining() / perItem) [[unlikely]]
            failLength(n, " beyond the input");
        return n;
    }

    // Depth guard for one nested container.
    class Nest {
      public:
        explicit Nest(AmfInput& in) : in_(in) {
            if (++in_.depth_ > in_.limits_.maxDepth) in_.fail("nesting deeper than the limit");
        }
        ~Nest() { --in_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

      private:
        AmfInput& in_;
    };

    void countValue() {
        if (++values_ > limits_.maxValues) [[unlikely]]
            failValues();
    }
    // Before reserving room for n values read one by one: fails early rather than allocate for them.
    void expectValues(std::size_t n) const {
        if (n > limits_.maxValues - values_) [[unlikely]]
            failValues();
    }
    // Values that are read without a marker of their own (vector elements).
    void countValues(std::size_t n) {
        expectValues(n);
        values_ += n;
    }
    void countCopied(std::size_t n) {
        copied_ += n;
        if (copied_ > limits_.maxCopiedBytes) [[unlikely]]
            failCopied();
    }

  private:
    // Close to the end: byte by byte, so a truncated integer is reported.
    [[gnu::noinline]] std::uint32_t u29Near() {
        std::uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint8_t b = u8();
            if (!(b & 0x80)) return v << 7 | b;
            v = v << 7 | (b & 0x7F);
        }
        return v << 8 | u8();
    }

    const std::uint8_t* begin_;
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    AmfLimits limits_;
    int depth_ = 0;
    std::size_t values_ = 0;
    std::size_t copied_ = 0;
};

}  // namespace platform::amf
