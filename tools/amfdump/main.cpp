// amfdump: prints an AMF3 file, a zlib-wrapped AMF3 file ("cg.bs", "ui.sth", ...) or a remoting
// message as JSON, and writes JSON back in the zlib-wrapped AMF3 form.
//
//   amfdump [--zlib|--amf3|--packet] FILE
//   amfdump --encode IN.json OUT.bs

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfFile.h"
#include "platform/amf/AmfPacket.h"
#include "platform/data/Json.h"

using platform::data::Json;
using platform::data::Value;

namespace {

// Returns the status for wrong usage, so that main() can return the call directly.
int usage() {
    std::cerr << "usage: amfdump [--zlib|--amf3|--packet] FILE\n"
                 "       amfdump --encode IN.json OUT.bs\n";
    return 2;
}

// Replaces the contents of out. An empty file is not a failure: out is then empty, and detect()
// takes it for Amf3.
bool readFile(const char* path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Auto is only a request to look at the bytes; dump() replaces it before a decoder is chosen.
enum class Form { Auto, Zlib, Amf3, Packet };

// A zlib stream starts with 0x78; a remoting message with version 0 or 3; anything else is AMF3.
Form detect(const std::vector<std::uint8_t>& b) {
    if (!b.empty() && b[0] == 0x78) return Form::Zlib;
    // A message needs at least six bytes: version, header count and message count, two each with
    // the high byte first. Shorter input is taken for AMF3 unless --packet is given.
    if (b.size() >= 6 && b[0] == 0 && (b[1] == 0 || b[1] == 3)) return Form::Packet;
    return Form::Amf3;
}

// Lays a decoded message out as plain data for printing, with headers and messages in their order
// in the packet.
Value packetValue(const platform::amf::AmfPacket& p) {
    Value headers = Value::array();
    for (const auto& h : p.headers)
        headers.push(
            Value::object({{"name", h.name}, {"mustUnderstand", h.mustUnderstand}, {"value", h.value}}));
    Value messages = Value::array();
    for (const auto& m : p.messages)
        messages.push(
            Value::object({{"targetUri", m.targetUri}, {"responseUri", m.responseUri}, {"body", m.body}}));
    return Value::object({{"version", p.version}, {"headers", headers}, {"messages", messages}});
}

// Decoder errors are not caught here but pass on to main(). Printing comes last, so input that
// fails to decode leaves standard output empty and the message on standard error.
int dump(Form form, const char* path) {
    std::vector<std::uint8_t> bytes;
    if (!readFile(path, bytes)) {
        std::cerr << "amfdump: cannot read " << path << "\n";
        return 1;
    }
    // A form named on the command line is used whatever the bytes look like.
    if (form == Form::Auto) form = detect(bytes);
    Value v;
    switch (form) {
        case Form::Zlib:
            v = platform::amf::AmfFile::decode(bytes);
            break;
        case Form::Packet:
            v = packetValue(platform::amf::AmfPacket::decode(bytes));
            break;
        // Amf3 only, since Auto has been replaced above.
        default:
            v = platform::amf::Amf3Reader::decode(bytes);
            break;
    }
    std::cout << Json::stringify(v, true) << "\n";
    return 0;
}

int encode(const char* in, const char* out) {
    std::vector<std::uint8_t> text;
    if (!readFile(in, text)) {
        std::cerr << "amfdump: cannot read " << in << "\n";
        return 1;
    }
    // The view points into text without copying it, so text has to live through the parse. Parsing
    // and encoding both come before the output is opened, so bad JSON does not wipe an existing
    // file.
    Value v = Json::parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    auto bytes = platform::amf::AmfFile::encode(v);
    std::ofstream f(out, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Bytes may still be buffered after write(). Closing first lets the check below catch a failed
    // flush, such as a full disk, as well as a failed open.
    f.close();
    if (!f) {
        std::cerr << "amfdump: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::strcmp(argv[1], "--encode") == 0) return encode(argv[2], argv[3]);
        // A single argument with a leading dash is taken for a flag without its file. A file with
        // such a name can still be read by putting a form flag before it.
        if (argc == 2 && argv[1][0] != '-') return dump(Form::Auto, argv[1]);
        if (argc != 3) return usage();
        if (std::strcmp(argv[1], "--zlib") == 0) return dump(Form::Zlib, argv[2]);
        if (std::strcmp(argv[1], "--amf3") == 0) return dump(Form::Amf3, argv[2]);
        if (std::strcmp(argv[1], "--packet") == 0) return dump(Form::Packet, argv[2]);
        // Reached with two arguments when the first is no known form, which includes --encode with
        // only one path.
        return usage();
    } catch (const std::exception& e) {
        // Errors thrown while reading JSON or decoding end here as status 1, the same as a file
        // that cannot be read.
        std::cerr << "amfdump: " << e.what() << "\n";
        return 1;
    }
}
