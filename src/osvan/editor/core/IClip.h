#pragma once
// What frame clips share: whether they play by themselves.

namespace osvan::editor::core {

class IClip {
  public:
    virtual ~IClip() = default;
    virtual bool autoPlay() const = 0;
    virtual void setAutoPlay(bool v) = 0;
};

}  // namespace osvan::editor::core
