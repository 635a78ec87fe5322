/*
 * Fills the registration screen, tests the typed or drawn name and hands the player's choice to
 * the panel's callback. fillPanel prepares a showing: it lists the heads, picks the first and
 * draws a name. From then on head_ and gender_ hold the choice, while the name lives only in the
 * input field and is read from there at each test and at register. Refusals of a sent name come in
 * through setErrorUserName and setSensitiveUserName, which share the one warning line with the
 * local test.
 */
#include "me/view/panel/login/UIGameRegisterNewUser.h"

#include "URI.h"
#include "fw/utils/PlayerName.h"
#include "me/model/vo/RegisterUserInfoVo.h"
#include "me/view/panel/login/EventGameRegisterNewUser.h"
#include "me/view/panel/login/RandomUserName.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Random.h"

namespace me::view::panel::login {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;

namespace {

constexpr double kHeadSize = 60;

// Makes a new picture at each call, since the same head can stand in the list and in headBox at
// once and a display object has only one parent. The address comes from the same profileOf that
// register sends, so the head shown and the head sent agree.
std::shared_ptr<Image> headPicture(int head) {
    auto img = Component::create<Image>(URI::getOtherHeadUrl(model::vo::RegisterUserInfoVo::profileOf(head)));
    img->setWidth(kHeadSize);
    img->setHeight(kHeadSize);
    return img;
}

}  // namespace

// Made at the first call and kept until the program ends, which keeps the captured this in the
// list handlers valid.
std::shared_ptr<UIGameRegisterNewUser> UIGameRegisterNewUser::getInstance() {
    static const auto instance = Component::create<UIGameRegisterNewUser>();
    return instance;
}

void UIGameRegisterNewUser::initialize() {
    yonghuzhuceUI::initialize();
    if (!headList) return;
    headList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // A cell without a row behind it is left as it is, so getItem is asked only for indexes
        // the list has.
        if (!cell || index < 0 || index >= headList->length()) return;
        auto box = std::dynamic_pointer_cast<Box>(cell->getChildByName("imgMc"));
        if (!box) return;
        // A cell can be filled more than once; without this the earlier picture would stay beneath
        // the new one.
        box->removeChildren();
        box->addChild(headPicture(static_cast<int>(headList->getItem(index).toInt())));
    });
    // Takes the head from the row's value, not from the index: index 0 holds head 1, index 6 holds
    // head 7.
    headList->selectHandler = Handler::make([this](const HandlerArgs& a) {
        const int index = Handler::arg<int>(a, 0);
        if (index >= 0 && index < headList->length())
            chooseHead(static_cast<int>(headList->getItem(index).toInt()));
    });
}

void UIGameRegisterNewUser::initComponent(const std::optional<std::string>& name) {
    yonghuzhuceUI::initComponent(name);
    words_.load(URI::assetsUrl() + fw::utils::WarnningWords::kFile);
}

// The click listener sits on the panel itself and onClick finds out which control was meant. Each
// listener added here needs its counterpart in distroyListeners.
void UIGameRegisterNewUser::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIGameRegisterNewUser::onClick);
    if (inputTXT)
        inputTXT->addEventListener(platform::events::Event::CHANGE, this,
                                   &UIGameRegisterNewUser::onNameChange);
}

void UIGameRegisterNewUser::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIGameRegisterNewUser::onClick);
    if (inputTXT)
        inputTXT->removeEventListener(platform::events::Event::CHANGE, this,
                                      &UIGameRegisterNewUser::onNameChange);
}

// Returns to "nothing chosen". With head_ at 0, the chooseHead(1) of the next fillPanel passes its
// same-head test and loads the picture; left at 1, it would return early.
void UIGameRegisterNewUser::afterHide() {
    head_ = 0;
    gender_ = -1;
}

void UIGameRegisterNewUser::fillPanel() {
    if (warningTXT) warningTXT->setVisible(false);
    if (headList) {
        headList->stopTween();
        platform::data::ValueArray heads;
        for (int i = 1; i <= kHeads; ++i)
            heads.emplace_back(i);
        headList->setArray(heads);
        headList->scrollTo(0);
        headList->setSelectedIndex(0);
    }
    gender_ = 0;
    // Called directly so that head 1 is set whether or not the selection above reports to
    // selectHandler; if it did, this call returns at once.
    chooseHead(1);
    SetUserName();
}

// Accepts 1 to kHeads; 0 or 8 leaves the current head in place, and choosing the current head
// again loads nothing. head_ is set before the test for headBox, so the choice counts even without
// a box to show it.
void UIGameRegisterNewUser::chooseHead(int head) {
    if (head == head_ || head < 1 || head > kHeads) return;
    head_ = head;
    if (!headBox) return;
    headBox->removeChildren();
    headBox->addChild(headPicture(head));
}

void UIGameRegisterNewUser::SetUserName() {
    const auto drawn = RandomUserName::draw(platform::runtime::Random::global());
    // The gender belongs to the drawn name. Typing another name does not touch it, so register
    // sends the gender of the last draw.
    gender_ = drawn.gender;
    if (!inputTXT) return;
    inputTXT->setText(drawn.name);
    // Setting the text is a change as well: the new name is tested at once.
    testName();
}

// Blanks are looked for in the raw name, banned words in the name without direction controls,
// which is the form that register sends. A control placed between two letters of a banned word
// therefore does not hide the word.
std::string UIGameRegisterNewUser::nameProblem(const std::string& name,
                                               const fw::utils::WarnningWords& words) {
    if (name.find(' ') != std::string::npos) return kBlank;
    if (!words.checkUserNameIsLegal(fw::utils::PlayerName::stripDirectionControls(name))) return kBanned;
    return {};
}

// Hides the old message first, so a refusal from an earlier attempt disappears as soon as the name
// changes. Without an input field the name counts as empty.
bool UIGameRegisterNewUser::testName() {
    if (warningTXT) warningTXT->setVisible(false);
    const std::string name = inputTXT ? inputTXT->text() : std::string();
    const std::string problem = nameProblem(name, words_);
    if (!problem.empty()) showWarning(problem);
    return problem.empty();
}

void UIGameRegisterNewUser::showWarning(const std::string& text) {
    if (!warningTXT) return;
    warningTXT->setText(text);
    warningTXT->setVisible(true);
}

void UIGameRegisterNewUser::setErrorUserName() {
    showWarning(kTaken);
}

void UIGameRegisterNewUser::setSensitiveUserName() {
    showWarning(kBanned);
}

void UIGameRegisterNewUser::setOkUserName() {
    if (warningTXT) warningTXT->setVisible(false);
}

void UIGameRegisterNewUser::onNameChange(platform::events::Event&) {
    testName();
}

void UIGameRegisterNewUser::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // Climbs from the clicked object up to this panel, so a click on the picture inside headBox
    // counts as headBox. An absent control is null and never matches.
    const auto within = [&](const platform::display::DisplayObject* control) {
        for (auto* n = node; n && n != this; n = n->parent())
            if (control && n == control) return true;
        return false;
    };
    if (within(registerBtn.get())) {
        // Tested again although each change was tested: the word list may have arrived since the
        // last change.
        if (!testName()) return;
        // Direction controls would show the name reversed to other players.
        model::vo::RegisterUserInfoVo info{
            fw::utils::PlayerName::stripDirectionControls(inputTXT ? inputTXT->text() : std::string()),
            model::vo::RegisterUserInfoVo::genderText(gender_),
            model::vo::RegisterUserInfoVo::profileOf(head_)};
        runCallbackWith(EventGameRegisterNewUser::register_btn,
                        Value::array({Value::object({{"username", Value(info.username)},
                                                     {"gender", Value(info.gender)},
                                                     {"profile", Value(info.profile)}})}));
    } else if (within(randomBtn.get())) {
        SetUserName();
    } else if (within(headBox.get())) {
        if (headList) headList->setVisible(!headList->visible());
    }
}

}  // namespace me::view::panel::login
