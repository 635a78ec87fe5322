/*
 * Keeps every column of the row as text, bound by name through the table of fields(), and turns
 * the point text into coordinates only on the first call of pointOfImg().
 */
#pragma once
// A frame-sheet row of a pet's action ("dragonact" row).

#include <optional>
#include <string>

#include "me/model/vo/ConfigText.h"
#include "platform/data/RecordFields.h"
#include "platform/display/Point.h"

namespace me::model::vo::map {

struct DragonAct {
    std::string tid, id, did, type, formId, Bwidth, Bheiht, wNum, frameNum, point;

    // Read once from point ("x,y"; an empty part is 0), then kept.
    platform::display::Point pointOfImg() {
        // The optional tells "not read yet" from a real (0, 0). "10,5" gives (10, 5), "10" gives
        // (10, 0) and an empty text gives (0, 0); changing point after the first read has no
        // effect.
        if (!pointOfImg_) {
            const auto parts = ConfigText::split(point);
            auto part = [&](std::size_t i) {
                return i < parts.size() && !parts[i].empty() ? platform::data::Value(parts[i]).toNumber()
                                                             : 0.0;
            };
            pointOfImg_ = platform::display::Point{part(0), part(1)};
        }
        return *pointOfImg_;
    }
    // Replaces the kept point; when it is set before the first read, the text in point is not
    // parsed at all.
    void setPointOfImg(platform::display::Point p) { pointOfImg_ = p; }

    static const platform::data::RecordFields<DragonAct>& fields() {
        using D = DragonAct;
        // Built on the first call and shared by all rows, so the member pointers are registered
        // once.
        static const auto t = platform::data::RecordFields<D>()
                                  .add("tid", &D::tid)
                                  .add("id", &D::id)
                                  .add("did", &D::did)
                                  .add("type", &D::type)
                                  .add("formId", &D::formId)
                                  .add("Bwidth", &D::Bwidth)
                                  .add("Bheiht", &D::Bheiht)
                                  .add("wNum", &D::wNum)
                                  .add("frameNum", &D::frameNum)
                                  .add("point", &D::point);
        return t;
    }

  private:
    std::optional<platform::display::Point> pointOfImg_;
};

}  // namespace me::model::vo::map
