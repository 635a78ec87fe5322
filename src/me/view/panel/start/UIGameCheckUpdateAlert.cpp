/*
 * Shows a message and a download bar whose state lives in a fraction, a label and a visibility
 * flag. Each change of progress sets these fields and then calls drawBar, which copies them to the
 * skin, so the getters give the state even when the skin has no bar. The bar appears with the
 * first progress and is reset after a hide, while the message stays until another is set.
 */
#include "me/view/panel/start/UIGameCheckUpdateAlert.h"

#include <cmath>
#include <cstdlib>

#include "ZumbraClientMobile.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::start {

using osvan::core::components::Image;
using osvan::core::components::Label;

namespace {
// Width of the bar's fill at 100 %, as the layout places it.
constexpr double kBarWidth = 494;
}  // namespace

std::shared_ptr<UIGameCheckUpdateAlert> UIGameCheckUpdateAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGameCheckUpdateAlert>();
    return instance;
}

std::shared_ptr<UIGameCheckUpdateAlert> UIGameCheckUpdateAlert::show(
    const std::string& content, std::function<void()> callback, bool ismodal,
    platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->setMessage(content);
    p->callback_ = std::move(callback);
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), ismodal,
                      0.5);
    return p;
}

void UIGameCheckUpdateAlert::initialize() {
    jianchagengxinUI::initialize();
    if (verLabel) verLabel->setText(ZumbraClientMobile::VERSION_GAME);
    // The fields already hold these values at first; the call is needed to bring the skin in line
    // with them.
    resetBar();
}

void UIGameCheckUpdateAlert::setMessage(const std::string& text) {
    message_ = text;
    if (txtTitle) txtTitle->setText(text);
}

void UIGameCheckUpdateAlert::setProgress(const std::string& percent) {
    // The text has to end in its percent sign, because the last character is cut off unread: "45%"
    // leaves "45".
    const std::string number = percent.empty() ? std::string() : percent.substr(0, percent.size() - 1);
    char* end = nullptr;
    double v = number.empty() ? 0 : std::strtod(number.c_str(), &end);
    // The whole number must be readable: "4x%" stops at the x and counts as 0. strtod also accepts
    // "inf" and "nan", which isfinite turns into 0.
    if (number.empty() || !end || *end || !std::isfinite(v)) v = 0;
    // "150%" is held at 1 and "-5%" at 0, but the label keeps the text as it was given.
    value_ = std::clamp(v / 100, 0.0, 1.0);
    label_ = percent;
    barVisible_ = true;
    drawBar();
}

void UIGameCheckUpdateAlert::progressedCompleted() {
    value_ = 1;
    label_ = "100%";
    barVisible_ = true;
    drawBar();
    setMessage(kCompleted);
}

void UIGameCheckUpdateAlert::tryToClose() {
    if (!isShown()) return;
    if (auto cb = callback_) cb();
    hide();
}

void UIGameCheckUpdateAlert::afterHide() {
    resetBar();
}

void UIGameCheckUpdateAlert::resetBar() {
    value_ = 0;
    label_.clear();
    barVisible_ = false;
    drawBar();
}

void UIGameCheckUpdateAlert::drawBar() {
    if (!ProgressMC) return;
    ProgressMC->setVisible(barVisible_);
    // At 0.45 the width is 494 * 0.45 = 222.3, rounded to 222. At 0 the fill is still 1 wide.
    if (auto bar = std::dynamic_pointer_cast<Image>(ProgressMC->getChildByName("bar")))
        bar->setWidth(std::max(1.0, std::round(kBarWidth * value_)));
    if (auto label = std::dynamic_pointer_cast<Label>(ProgressMC->getChildByName("label")))
        label->setText(label_);
}

}  // namespace me::view::panel::start
