#pragma once
// AMF0 bytes to Value, as the remoting envelope carries them; the switch marker hands one value
// to a fresh AMF3 reader on the same cursor. Objects and ECMA arrays become objects (typed objects
// keep their class name), strict arrays arrays, dates dates, XML documents text.

#include <cstdint>
#include <vector>

#include "platform/amf/AmfInput.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/data/Value.h"

namespace platform::amf {

class Amf0Reader {
  public:
    explicit Amf0Reader(AmfInput& in, const ClassRegistry& registry = ClassRegistry::global());
    Amf0Reader(const Amf0Reader&) = delete;
    Amf0Reader& operator=(const Amf0Reader&) = delete;

    // Throws AmfError.
    platform::data::Value readValue();

  private:
    platform::data::Value readMembers(platform::data::Value obj);
    std::string readText(std::size_t n);
    std::size_t addObject(const platform::data::Value& v);

    AmfInput& in_;
    const ClassRegistry& registry_;
    std::vector<platform::data::Value> objects_;
    std::vector<bool> complete_;
};

}  // namespace platform::amf
