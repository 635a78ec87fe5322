#include "fw/utils/kvb/KvbUtil.h"

#include <chrono>
#include <ctime>

namespace fw::utils::kvb {

namespace {

std::function<double()>& clockFn() {
    static std::function<double()> f;
    return f;
}

std::function<std::int64_t(double)>& offsetFn() {
    static std::function<std::int64_t(double)> f;
    return f;
}

}  // namespace

double KvbUtil::timestamp() {
    if (clockFn()) return clockFn()();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::int64_t KvbUtil::localOffsetSeconds(double epochMs) {
    if (offsetFn()) return offsetFn()(epochMs);
    std::time_t t = static_cast<std::time_t>(epochMs / 1000.0);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

void KvbUtil::setClock(std::function<double()> clock) {
    clockFn() = std::move(clock);
}

void KvbUtil::setLocalOffset(std::function<std::int64_t(double)> offset) {
    offsetFn() = std::move(offset);
}

}  // namespace fw::utils::kvb
