// Packs the configuration sample the way the live reply carries it, for the development server:
//   configpack <sample.json> <out.json> [version]
// writes the whole reply {"err": 0, "result": {"version": ..., "data": Base64 of zlib-compressed JSON
// of the tables}, "num": 0, "tag": null}, the form of the server's other fixtures.

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "me/constant/game/GameConfigReply.h"
#include "platform/data/Json.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: configpack <sample.json> <out.json> [version]\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto sample = platform::data::Json::parse(text);
        const auto& tables = sample["result"];
        if (!tables.isObject()) throw std::runtime_error("the sample has no result object");
        const std::string version = argc == 4 ? argv[3] : "1.0.0.1";
        const platform::data::Value reply = platform::data::Value::object(
            {{"err", 0},
             {"result", me::constant::game::GameConfigReply::pack(tables, version)},
             {"num", 0},
             {"tag", nullptr}});
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << platform::data::Json::stringify(reply) << '\n';
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "configpack: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
