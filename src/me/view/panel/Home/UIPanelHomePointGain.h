#pragma once
// The homeland point-gain guide: the ways to more homeland points with pets ("pet") or with the
// scoring buildings ("build"), each row with its go button (the pet list's second and third rows
// cannot be pressed). Every show starts at the first row.

#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Home/PointGainUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::Home {

class UIPanelHomePointGain : public me::view::ui::Home::PointGainUI {
  public:
    struct Entry {
        const char* name;
        const char* msg;
        const char* subcategory;
        bool enabled;
    };
    static const std::vector<Entry>& petEntries();
    static const std::vector<Entry>& buildEntries();

    static std::shared_ptr<UIPanelHomePointGain> getInstance();

    void fillPanel(const std::string& kind);
    const std::string& kind() const { return kind_; }
    const std::vector<Entry>& entries() const { return kind_ == "build" ? buildEntries() : petEntries(); }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void renderRow(osvan::core::components::Box& cell, int index);

    std::string kind_ = "pet";
};

}  // namespace me::view::panel::Home
