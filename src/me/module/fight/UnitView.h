#pragma once
// What the battle show displays of one unit; the rules call it and never wait for it except
// through `done`. A unit without a view shows nothing.

#include <cstdint>
#include <functional>

namespace me::module::fight {

class UnitView {
  public:
    virtual ~UnitView() = default;
    virtual void addBuffShow(std::int32_t buffId) = 0;
    virtual void removeBuffShow(std::int32_t buffId) = 0;
    // A change of hit points already applied; isAdd a heal, isBom a critical hit.
    virtual void handlerDamageToAct(std::int32_t amount, bool isAdd, bool isBom,
                                    std::function<void()> done) = 0;
    virtual void attMark(bool on) = 0;
};

}  // namespace me::module::fight
