/*
 * Builds the addresses of a skill's pictures from its name fields and maps the row's columns to
 * members. The column table is filled in groups by member type, because one list of member
 * pointers can hold only a single type.
 */
#include "me/model/vo/fight/SkillVo.h"

#include "URI.h"

namespace me::model::vo::fight {

// The extension is added here, so icon has to be a bare name: "a1" ends the address as "a1.png".
std::string SkillVo::imgUrl() const {
    return URI::skillIconUrl() + icon + ".png";
}

// Unlike in imgUrl, nothing is appended, so textureName must already carry any extension the
// address needs.
std::string SkillVo::skelvanePngUrl() const {
    return URI::skillVqxUrl() + textureName;
}

const platform::data::RecordFields<SkillVo>& SkillVo::fields() {
    // The lambda runs once, on the first call, which lets loops fill a table that is const
    // afterwards.
    static const auto t = [] {
        using S = SkillVo;
        platform::data::RecordFields<S> f;
        // A member pointer such as &S::id names a field rather than a value, so one table serves
        // every SkillVo. An integer field missing from this list is not mapped.
        for (auto [name, member] :
             std::initializer_list<std::pair<const char*, std::int32_t S::*>>{{"id", &S::id},
                                                                              {"level", &S::level},
                                                                              {"targetType", &S::targetType},
                                                                              {"attackType", &S::attackType},
                                                                              {"buffID", &S::buffID},
                                                                              {"buffRandom", &S::buffRandom},
                                                                              {"cd", &S::cd},
                                                                              {"useType", &S::useType},
                                                                              {"sortPer", &S::sortPer},
                                                                              {"offx", &S::offx},
                                                                              {"offy", &S::offy},
                                                                              {"fps", &S::fps}})
            f.add(name, member);
        // The only bool, whose pointer type fits neither list.
        f.add("removeBuff", &S::removeBuff);
        for (auto [name, member] : std::initializer_list<std::pair<const char*, std::string S::*>>{
                 {"attribute", &S::attribute},
                 {"name", &S::name},
                 {"describe", &S::describe},
                 {"icon", &S::icon},
                 {"textureName", &S::textureName},
                 {"armatureName", &S::armatureName},
                 {"actionName", &S::actionName},
                 {"skillName", &S::skillName},
                 {"skillTextName", &S::skillTextName},
                 {"type", &S::type},
                 {"element", &S::element},
                 {"damage", &S::damage},
                 {"eframes", &S::eframes},
                 {"res", &S::res},
                 {"ver", &S::ver},
                 {"description", &S::description}})
            f.add(name, member);
        return f;
    }();
    return t;
}

}  // namespace me::model::vo::fight
