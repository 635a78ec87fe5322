#pragma once
// The applications to the guild: applicant, level, pets, fight rank and date in the server's
// order, with agree and refuse on each row. The panel keeps the array it was filled with.

#include <memory>
#include <vector>

#include "me/model/vo/guild/ApplierGuild.h"
#include "me/view/ui/gonghui/gonghuishenpiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guild {

class UIManaApplyGuild : public me::view::ui::gonghui::gonghuishenpiUI {
  public:
    using Appliers = std::vector<std::shared_ptr<me::model::vo::guild::ApplierGuild>>;
    static std::shared_ptr<UIManaApplyGuild> getInstance();

    void fillPanel(const Appliers& appliers);
    const Appliers& appliers() const { return appliers_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onRow(platform::events::MouseEvent* e, int index);
    void renderRow(osvan::core::components::Box& cell, int index);

    Appliers appliers_;
};

}  // namespace me::view::panel::guild
