/*
 * Builds the link page for a menu id by giving one shared template three small functions: the
 * event's time window, the time label and the button. The template calls them whenever it needs
 * the values, so it knows neither the layout's field names nor the parameter names. The warning
 * for ended events, which other pages share, is also defined here.
 */
#include "me/view/panel/active/activePage/UILotteryLinkPage.h"

#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"

namespace me::view::panel::active::activePage {

using osvan::core::components::ButtonBox;
using osvan::core::components::Label;
namespace ui = me::view::ui::huodong::activePage;

void warnEnded() {
    me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kActivityEnded);
}

namespace {
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}
}  // namespace

// The lambdas capture nothing, which lets them convert to the plain function pointers make
// expects. An added lambda that captures a value would not compile here.
std::shared_ptr<ActivePage> makeLinkPage(std::int32_t menuId, std::function<void()> click) {
    switch (menuId) {
        case 2:
            return UILotterActiveView::make(
                std::move(click),
                [] {
                    // The window is read at each build, not once at creation, so a rebuild by the
                    // title's callback works with the parameters of that moment.
                    return LinkWindow{params().Lotter_startTs, params().Lotter_endTs};
                },
                [](ui::tiantianchoujiangUI& l) -> Label* { return l.txtTime_lotter.get(); },
                [](ui::tiantianchoujiangUI& l) -> ButtonBox* { return l.choujiangBtn.get(); });
        case 3:
            return UILotterEggView::make(
                std::move(click),
                [] {
                    return LinkWindow{params().LotterEGG_startTs, params().LotterEGG_endTs};
                },
                [](ui::dandanyoushangUI& l) -> Label* { return l.txtTime_egglotter.get(); },
                [](ui::dandanyoushangUI& l) -> ButtonBox* { return l.eggBtn.get(); });
        case 5:
            return UIZongZiActiveView::make(
                std::move(click),
                [] {
                    return LinkWindow{params().Active_Duanwu_Start_TS, params().Active_Duanwu_EndTS};
                },
                [](ui::zongzidazhanUI& l) -> Label* { return l.txtTime_zongzichoujiang.get(); },
                [](ui::zongzidazhanUI& l) -> ButtonBox* { return l.zongziBtn.get(); });
        case 8:
            return UIZaTongActiveView::make(
                std::move(click),
                [] {
                    return LinkWindow{params().Active_ZaMuTong_Start_TS, params().Active_ZaMuTong_EndTS};
                },
                [](ui::tongtongyouliUI& l) -> Label* { return l.txtTime_tong.get(); },
                [](ui::tongtongyouliUI& l) -> ButtonBox* { return l.tongtongBtn.get(); });
        // The field names match those of id 2, but the layout is another type, so this case needs
        // accessors of its own as well as its own window.
        case 11:
            return UIZhuanPanActiveView::make(
                std::move(click),
                [] {
                    return LinkWindow{params().Active_ZhuanPan_Start_TS, params().Active_ZhuanPan_End_TS};
                },
                [](ui::zhuanpanchoujiangUI& l) -> Label* { return l.txtTime_lotter.get(); },
                [](ui::zhuanpanchoujiangUI& l) -> ButtonBox* { return l.choujiangBtn.get(); });
        default:
            // An id with no link page gives null, so a caller has to test the result before using
            // it.
            return nullptr;
    }
}

}  // namespace me::view::panel::active::activePage
