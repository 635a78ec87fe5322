#pragma once
// Frames of the shared icon clips by element or resource letter; -1 hides the icon.

#include <string_view>

namespace me::constant {

class GetClipIndex {
  public:
    // The shared element icon clip.
    static int getPetAttributeAtClipIndex(std::string_view element);
    // The shared currency icon clip.
    static int GetJinbizhuanshishiwuClipIndex(std::string_view resource);
    // A panel's own list of element skins; any other letter gives 0.
    static int GetElementIndexByPetAttribute(std::string_view element);
};

}  // namespace me::constant
