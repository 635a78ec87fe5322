#pragma once
// The shape the three placement dialogs share over their own layouts: the callback the map layer
// sets and the building the dialog is about (PlacingAlertLink), showing on the content layer with
// an optional report of the show, the close report when a shown dialog hides (hiding one that is
// not shown reports nothing), and one click listener on the whole panel that hands the clicked
// control's name to the dialog. Not modal by default: the map under it stays touchable.

#include <memory>
#include <string>

#include "me/view/panel/map/PlacingAlertLink.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIContentStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

template <class Layout>
class PlacingAlert : public Layout {
  public:
    using Building = PlacingAlertLink::Building;
    using Callback = PlacingAlertLink::Callback;

    void setCallback(Callback callback) { link_.callback = std::move(callback); }
    const Callback& callback() const { return link_.callback; }
    Building* building() const { return link_.building(); }

    // parent none: the content layer.
    void showAlert(Building* building, platform::display::DisplayObjectContainer* parent = nullptr,
                   bool modal = false, double alpha = 0.5) {
        link_.setBuilding(building);
        if (const char* report = showReport())
            this->showCallback = [this, report] { link_.report(report); };
        else
            this->showCallback = nullptr;
        this->show(parent ? parent : osvan::core::structure::UIContentStruct::instance().get(), modal, alpha);
    }
    void hide() override {
        this->closeHandler =
            osvan::core::handlers::Handler::make([this](const auto&) { link_.report(closeReport()); });
        Layout::hide();
    }
    void afterShow() override { this->setAlpha(1); }
    void registListeners() override {
        this->addEventListener(platform::events::MouseEvent::CLICK, this, &PlacingAlert::onClick);
    }
    void distroyListeners() override {
        this->removeEventListener(platform::events::MouseEvent::CLICK, this, &PlacingAlert::onClick);
    }

  protected:
    // The report of the show (none: nothing is reported) and of the close.
    virtual const char* showReport() const = 0;
    virtual const char* closeReport() const = 0;
    // A click inside the panel, with the name of the control it landed in ("" for none).
    virtual void clicked(const std::string& control) = 0;
    void report(const char* name) const { link_.report(name); }

  private:
    void onClick(platform::events::MouseEvent& e) { clicked(PlacingAlertLink::controlName(e, this)); }

    PlacingAlertLink link_;
};

}  // namespace me::view::panel::map
