#pragma once
// The start-up libraries: the font package and the six skin libraries, loaded one after another
// through the common loader, then the font registration. The continuation runs in any case;
// the packages that could not be loaded are named in failed().

#include <functional>
#include <string>
#include <vector>

namespace me::view::panel::start {

class UIInitLoader {
  public:
    static UIInitLoader& getInstance();

    // The seven packages in their load order.
    static std::vector<std::string> packageUrls();

    void loadInit(std::function<void()> complete);

    const std::vector<std::string>& failed() const { return failed_; }
    const std::vector<std::string>& embeddedFonts() const { return fonts_; }

  private:
    UIInitLoader() = default;
    void onLoaded(const std::vector<std::string>& urls, const std::function<void()>& complete);

    std::vector<std::string> failed_;
    std::vector<std::string> fonts_;
};

}  // namespace me::view::panel::start
