/*
 * Turns the tips table into sorted records with MessageProxy's help; each load replaces the whole
 * list before it.
 */
#include "me/model/proxy/TooltipProxy.h"

#include "me/model/proxy/MessageProxy.h"

namespace me::model::proxy {

TooltipProxy& TooltipProxy::getInstance() {
    static TooltipProxy p;
    return p;
}

void TooltipProxy::initTooltip(const platform::data::Value& table) {
    tooltipArr_ = MessageProxy::sortedRecords<vo::TooltipVo>(table);
}

}  // namespace me::model::proxy
