#pragma once
// One goal of the main or the daily goal table.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct GoalsVo {
    std::string id;
    std::string title;
    std::string maxnum;
    std::string num;  // daily goals: the level the goal needs
    std::string reward;
    std::string subtitle;
    std::string goaldes;
    std::string goalimg;
    std::string typeId;  // "typeid"
    std::string tag;
    std::string openstat;
    std::string newstat;
    std::string version;
    std::string goalfinish;
    std::string npcimg;
    std::string npcname;

    static const platform::data::RecordFields<GoalsVo>& fields() {
        static const auto t = platform::data::RecordFields<GoalsVo>()
                                  .add("id", &GoalsVo::id)
                                  .add("title", &GoalsVo::title)
                                  .add("maxnum", &GoalsVo::maxnum)
                                  .add("num", &GoalsVo::num)
                                  .add("reward", &GoalsVo::reward)
                                  .add("subtitle", &GoalsVo::subtitle)
                                  .add("goaldes", &GoalsVo::goaldes)
                                  .add("goalimg", &GoalsVo::goalimg)
                                  .add("typeid", &GoalsVo::typeId)
                                  .add("tag", &GoalsVo::tag)
                                  .add("openstat", &GoalsVo::openstat)
                                  .add("newstat", &GoalsVo::newstat)
                                  .add("version", &GoalsVo::version)
                                  .add("goalfinish", &GoalsVo::goalfinish)
                                  .add("npcimg", &GoalsVo::npcimg)
                                  .add("npcname", &GoalsVo::npcname);
        return t;
    }
};

}  // namespace me::model::vo
