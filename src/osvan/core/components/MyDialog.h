#pragma once
// Base of every screen: show and hide with their hooks in order, design-size scaling, a modal
// cover directly below the panel that swallows every tap, a drag area, skeletal loops that play
// while shown, and the callback through which the panel reports to its mediator.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "interfaces/IMdi.h"
#include "interfaces/IPanelBase.h"
#include "osvan/core/components/TweenContainer.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

namespace osvan::core::components {

class MyDialog : public TweenContainer, public interfaces::IPanelBase, public interfaces::IMdi {
  public:
    MyDialog();
    ~MyDialog() override;

    // parent none: the panel layer.
    virtual void show(platform::display::DisplayObjectContainer* parent = nullptr, bool modal = false,
                      double modalAlpha = 0.5);
    virtual void hide();

    void setModalAlpha(double alpha);
    bool isModal() const { return modal_; }
    void setIsModal(bool modal);
    double modalAlpha() const { return modalAlpha_; }
    // The cover, made on the first modal show (for tests and the layer code).
    const std::shared_ptr<platform::display::Sprite>& modalCover() const { return cover_; }

    std::string dragArea() const;
    void setDragArea(const std::string& value);
    const std::optional<platform::display::Rectangle>& dragRect() const { return dragRect_; }

    handlers::HandlerPtr closeHandler;
    // Run by every show until replaced.
    std::function<void()> showCallback;
    bool fullScreen = false;
    std::optional<std::string> skelvaneLoopClipNames;

    void afterShow() override;
    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void beforeHide() override {}
    void closeSkelvanLoopClip();
    void openSkelvanLoopClip();
    void afterHide() override {}
    void registListeners() override {}
    void distroyListeners() override {}

    const MediatorCallback& mcToMediatorCallback() const override { return mediatorCallback_; }
    void setMcToMediatorCallback(MediatorCallback callback) override {
        mediatorCallback_ = std::move(callback);
    }
    void runCallbackWith(const std::string& typeName, const platform::data::Value& paras) override;

    // In a display container, whatever put it there.
    bool isShown() const override { return parent() != nullptr; }

    // A field of the layout class by its name, for the loop list.
    std::shared_ptr<Component> field(const std::string& name) const;

    void setSize(double width, double height) override;
    const PropertyTable& properties() const override;
    // A full-screen panel is laid out in its own, unscaled units.
    bool anchorsInUnscaledUnits() const override { return fullScreen; }

  protected:
    void initialize() override;
    // A panel scaled to the screen is drawn at its displayed size.
    void snapshotSize(double& w, double& h) override;

  private:
    void drawCover();
    void onPress(platform::events::Event& e);
    void onAddedToStage(platform::events::Event& e);
    void onRemovedFromStage(platform::events::Event& e);
    void onStageResize(platform::events::Event& e);
    void setLoopClips(bool play);
    void paintCover(double w, double h);

    MediatorCallback mediatorCallback_;
    bool modal_ = false;
    double modalAlpha_ = 0.5;
    std::shared_ptr<platform::display::Sprite> cover_;
    // What the cover's graphics hold: a show with the same size and alpha draws nothing again.
    struct CoverDrawn {
        double w, h, alpha;
        bool operator==(const CoverDrawn&) const = default;
    };
    std::optional<CoverDrawn> coverDrawn_;
    std::optional<platform::display::Rectangle> dragRect_;
    platform::display::Stage* resizeStage_ = nullptr;
};

}  // namespace osvan::core::components
