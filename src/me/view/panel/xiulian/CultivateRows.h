#pragma once
// What the cultivation panels read alike from the node and soar rows and the player: the one
// entry of a {key: amount} object (a price, an elixir and its count), the first characters of a
// phase's name, the money of a price letter, and a label's text with its colour.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Value.h"

namespace me::view::panel::xiulian {

struct CultivateRows {
    static std::pair<std::string, double> firstEntry(const platform::data::Value& object) {
        if (!object.isObject() || object.asObject().keys().empty()) return {};
        const std::string key = object.asObject().keys().front();
        const double v = me::model::vo::ConfigText::numberOf(object, key);
        return {key, std::isnan(v) ? 0 : v};
    }
    // The first n characters of a UTF-8 text.
    static std::string firstChars(const std::string& text, int n) {
        std::size_t at = 0;
        for (int k = 0; k < n && at < text.size(); ++k) {
            const auto c = static_cast<unsigned char>(text[at]);
            at += c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        }
        return text.substr(0, std::min(at, text.size()));
    }
    // Gold for "g", diamonds for "c", nothing for another letter.
    static double moneyOf(const std::string& letter) {
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        if (!user) return 0;
        if (letter == "g") return std::isnan(user->gold()) ? 0 : user->gold();
        if (letter == "c") return user->cash();
        return 0;
    }
    // The text, and the colour unless it is 0; nothing without a label.
    static void setText(const std::shared_ptr<osvan::core::components::Label>& label, const std::string& text,
                        std::uint32_t colour = 0) {
        if (!label) return;
        label->setText(text);
        if (colour) label->setColor(colour);
    }
};

}  // namespace me::view::panel::xiulian
