#include "platform/media/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <system_error>

namespace platform::media {

AudioDevice& AudioDevice::instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() {
    close();
}

void AudioDevice::finishOpening() {
    if (ahead_.joinable()) ahead_.join();
}

bool AudioDevice::tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, 1024) != 0) {
        error_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    return true;
}

void AudioDevice::keepSignals() {
    // Opening audio starts SDL's event layer, which takes over SIGINT/SIGTERM and turns them into
    // quit events. Without a window nobody reads those, so a headless run could not be stopped.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void AudioDevice::openFirst() {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    open_ = tryOpen();
}

void AudioDevice::openAhead() {
    if (open_ || tried_ || disabled_ || ahead_.joinable()) return;
    tried_ = true;
    pending_ = true;
    // On the caller's thread: the thread below changes no hint.
    keepSignals();
    try {
        ahead_ = std::thread([this] {
            openFirst();
            // SDL frees a thread's own data (its error text) only for threads it made itself.
            SDL_TLSCleanup();
        });
    } catch (const std::system_error&) {
        tried_ = pending_ = false;  // no thread to spare: open() does it all in place
    }
}

bool AudioDevice::open() {
    finishOpening();
    if (disabled_) return open_;
    if (!pending_) {
        if (open_ || tried_) return open_;
        tried_ = true;
        keepSignals();
        openFirst();
    }
    pending_ = false;
    if (!open_) {
        // No sound card (CI, servers): play into nothing, at the normal pace.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = tryOpen();
    }
    if (open_) {
        Mix_AllocateChannels(kMixChannels);
        Mix_ReserveChannels(kVideoChannel + 1);
    }
    return open_;
}

void AudioDevice::disable() {
    finishOpening();
    close();
    disabled_ = true;
}

void AudioDevice::close() {
    finishOpening();
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Mix_Quit();
    open_ = false;
    tried_ = false;
    pending_ = false;
    driver_.clear();
}

}  // namespace platform::media
