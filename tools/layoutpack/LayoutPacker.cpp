/*
 * Turns a folder of layout XML files into one compressed AMF3 block in two steps. The first walks
 * the folder, checks each document and keeps its text in a map under its relative path; the second
 * writes that map out as the members of a single object and deflates the result. The map is what
 * joins the steps, and its sorted keys make the output independent of the order in which the file
 * system lists files.
 */
#include "LayoutPacker.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "platform/data/ByteArray.h"

namespace layoutpack {

namespace {

// Big-endian groups of 7 bits, the high bit meaning that more follows; 300 becomes 0x82 0x2C.
void writeU29(std::vector<std::uint8_t>& out, std::uint32_t v) {
    if (v >= (1u << 29)) throw LayoutPackError("value too large for AMF3");
    if (v < 0x80) {
        out.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out.push_back(static_cast<std::uint8_t>(0x80 | (v >> 7)));
        out.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out.push_back(static_cast<std::uint8_t>(0x80 | (v >> 14)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 7) & 0x7F)));
        out.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else {
        // A fourth byte has no continuation bit and carries 8 bits, so the shifts here are 22, 15
        // and 8 rather than multiples of 7.
        out.push_back(static_cast<std::uint8_t>(0x80 | (v >> 22)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 15) & 0x7F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 8) & 0x7F)));
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    }
}

// An inline UTF-8 text: its length shifted left with the inline flag, then the bytes.
void writeText(std::vector<std::uint8_t>& out, const std::string& s) {
    // The flag takes one of the 29 bits, leaving 28 for the length; testing before the cast keeps
    // a huge size from being truncated unnoticed.
    if (s.size() >= (1u << 28)) throw LayoutPackError("text too long for AMF3");
    writeU29(out, static_cast<std::uint32_t>(s.size() << 1 | 1));
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

std::map<std::string, std::string> LayoutPacker::collect(const std::filesystem::path& root) {
    std::map<std::string, std::string> layouts;
    if (!std::filesystem::is_directory(root)) throw LayoutPackError("no layout folder: " + root.string());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        const std::string rel = entry.path().lexically_relative(root).generic_string();
        // "a/b/c.xml" has two slashes and passes, "a/b/c/d.xml" has three and stops the whole run.
        if (std::count(rel.begin(), rel.end(), '/') > 2)
            throw LayoutPackError(rel + ": layouts lie at most two folders deep");
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        pugi::xml_document doc;
        const std::string s = text.str();
        // The parse only validates; the map keeps the file's text unchanged, with its whitespace
        // and comments.
        if (auto r = doc.load_buffer(s.data(), s.size()); !r)
            throw LayoutPackError(rel + ": " + r.description() + " at offset " + std::to_string(r.offset));
        if (!doc.document_element()) throw LayoutPackError(rel + ": no root element");
        layouts[rel] = s;
    }
    return layouts;
}

std::vector<std::uint8_t> LayoutPacker::pack(const std::map<std::string, std::string>& layouts) {
    std::vector<std::uint8_t> amf;
    amf.push_back(0x0A);  // object
    amf.push_back(0x0B);  // inline traits, dynamic, no sealed members
    amf.push_back(0x01);  // anonymous: empty class name
    for (const auto& [path, xml] : layouts) {
        // An empty name would encode as 0x01, the same byte that ends the member list, and cut the
        // object short there.
        if (path.empty()) throw LayoutPackError("empty layout path");
        writeText(amf, path);
        amf.push_back(0x0B);  // XML document
        writeText(amf, xml);
    }
    amf.push_back(0x01);  // end of dynamic members
    return platform::data::ByteArray::deflate(amf.data(), amf.size(), 9);
}

}  // namespace layoutpack
