#include "App.h"

osvan::core::managers::LogManager& App::log() {
    static osvan::core::managers::LogManager l;
    return l;
}

osvan::core::managers::TimerManager& App::timer() {
    static osvan::core::managers::TimerManager t;
    return t;
}
