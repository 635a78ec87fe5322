/*
 * Holds one share text row, all of it as strings, with the table that ties record names to
 * members.
 */
#pragma once
// A share text of the configuration's table of share texts.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct StoryShareVo {
    std::string msg;
    std::string summary;
    std::string title;
    std::string img;
    std::string button;
    std::string id;
    std::string tag;
    std::string version;

    // Each entry pairs a name with a member pointer, so the order here may differ from the order
    // of declaration, as it does now. Renaming a member is harmless as long as the quoted name
    // stays the one used in the record.
    static const platform::data::RecordFields<StoryShareVo>& fields() {
        static const auto t = platform::data::RecordFields<StoryShareVo>()
                                  .add("id", &StoryShareVo::id)
                                  .add("title", &StoryShareVo::title)
                                  .add("img", &StoryShareVo::img)
                                  .add("summary", &StoryShareVo::summary)
                                  .add("msg", &StoryShareVo::msg)
                                  .add("button", &StoryShareVo::button)
                                  .add("tag", &StoryShareVo::tag)
                                  .add("version", &StoryShareVo::version);
        return t;
    }
};

}  // namespace me::model::vo
