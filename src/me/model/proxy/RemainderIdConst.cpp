/*
 * Pairs each message id from 1001 to 1063 with a built-in Chinese text, in id order. The table is
 * built once and handed out whole; finding a text by id is left to the caller. Many texts carry
 * numbered slots such as $1, which ServiceProxy::notice fills when it is given arguments.
 */
#include "me/model/proxy/RemainderIdConst.h"

#include "fw/utils/Sutil.h"

namespace me::model::proxy {

// The speed-up ids (1, 5, 7, 9 and 15) have no entry here, so a caller cannot expect a text for
// every constant of the struct.
const std::vector<std::pair<std::string, std::string>>& RemainderIdConst::builtInTexts() {
    using fw::utils::Sutil;
    // A function-local static: built on the first call, after which the same vector serves every
    // caller. Each pair is id first, text second. Slot numbers can have gaps: JoinLogGuild uses $2
    // alone, so its arguments need something in the first place too. AimFightGuild holds a JSON
    // array of seven names inside a string, so an edit must keep its escaped quotes and brackets
    // valid. The <br/> tags and colorText parts belong to the text and need a view that renders
    // markup.
    static const std::vector<std::pair<std::string, std::string>> texts = {
        {OutDateZamutong, "桶桶有礼活动已经过期，新活动即将上线，敬请期待！"},
        {NotOpenGuild, "公会暂未开启，敬请期待！"},
        {FoundSucceedGuild, "公会创建成功"},
        {NameStrInvalidGuild, "公会名称含有禁止字符$1"},
        {DeclareStrInvalidGuild, "公会宗旨含有禁止字符$1"},
        {DeclareIsEmptyGuild, "公会声明不能为空"},
        {NameIsEmptyGuild, "未输入公会名称"},
        {SelectChairmanGuild, "请先选择候选公会长"},
        {DismissFireGuild, "公会还有其他成员，无法解散"},
        {SelectFireMemberGuild, "请先选择要开除的成员"},
        {NoteIsEmptyGuild, "未输入任何文字"},
        {NoteStrInvalidGuild, "留言内容不合法"},
        {ConfirmChairmanGuild, "确认将会长转让给$1？"},
        {ConfirmFireMemberGuild, "确认将$1开除公会？"},
        {ConfirmQuitGuild, std::string("确认退出公会？<br/><br/>") +
                               Sutil::colorText("退出后$1小时内不能新建和申请其他公会", 0xFF0000, 14)},
        {ConfirmDismissGuild, std::string("确认解散公会？<br/><br/>") +
                                  Sutil::colorText("解散后$1小时内不能新建和申请其他公会", 0xFF0000, 14)},
        {LeastLevelJoinGuild, "$1级开启公会功能，抓紧时间去升级吧！"},
        {NotFoundGuild, "不存在此公会"},
        {UserNotBelongGuild, "玩家不属于此公会"},
        {UserNotChairmanGuild, "玩家不是该公会的会长"},
        {AlreadyHaveGuild, "玩家已经属于一个公会"},
        {NameExistedGuild, "公会名称已存在，请重新输入"},
        {MemberFullGuild, "公会成员已满"},
        {ApplyInfoNotGuild, "申请信息不存在"},
        {ChangeChairmanLogGuild, "$2将会长转让给$4"},
        {DonateLogGuild, "$2向公会捐献$4，获得$5贡献值，公会获得$6公会经验和$7会费"},
        {JoinLogGuild, "$2加入公会"},
        {LotteryLogGuild, "$2参与公会抽奖，抽中了$4"},
        {QuitLogGuild, "$2退出公会"},
        {FightRightGuild, "获得$3争夺权，请公会会员踊跃报名参战"},
        {FightSucGuild, "我公会成功占领$3"},
        {RmdGuild, "$2使用英雄令，我公会荣幸成为推荐公会。"},
        {RmdOutDateGuild, "我公会推荐标志已经消失"},
        {CollectTreeGuild, "公会仙树已成熟，赶快去采摘吧"},
        {ContainSensitiveWordGuild, "内容包含敏感词"},
        {LeaveBufferGuild, "退出、解散和被开除公会后$1小时内不能新建和申请公会"},
        {DefaultDeclareGuild, "公会成立，请大家踊跃参加公会活动"},
        {DefaultNameGuild, ""},
        {CoinNotEnough, "金币不足"},
        {NoRightGuild, "您没有权限执行此操作"},
        {AimFightGuild,
         "[\"赤炎部落\",\"寒冰部落\",\"天际部落\",\"暗影部落\",\"光辉部落\",\"神圣部落\",\"暮光之城\"]"},
        {CanNotFireChairmanGuild, "会长不能被开除"},
        {NotBindGuild, "公会还未绑定Kix群"},
        {NoteRecoverTimeGuild, "$1秒后才能继续发表留言"},
        {SearchIsEmptyGuild, "搜索信息不能为空"},
        {SearchStrInvalidGuild, "搜索信息包含非法字符"},
        {MaxApplyCntGuild, "已达申请公会最大个数$1个"},
        {PutStoreWhenBuyItemShop, "孵化场已满，\n已将您购买的$1放入仓库"},
        {PutStoreWhenBreedEggShop, "恭喜您培育出了$1，已放入您的仓库"},
        {PutHatchWhenBreedEggShop, "恭喜您培育出了$1，已放入您的孵化池"},
        {ApproveFullGuild, "该公会申请队列已满，请稍后申请..."},
        {RmdSucGuild, "公会推荐成功！"},
        {NotHaveGuildRmdItem, "推荐公会需要消耗英雄令，是否购买？"},
        {AlreadyIsRmdGuild, "我公会目前已被推荐，您确认要重新推荐吗？"},
        {ConfirmRmdGuild, "您确认要使用“英雄令”,把本公会置为“推荐状态”吗？"},
        {RmdNotJoinGuild, "请先加入公会,再进行推荐."},
        {SetGuildMemberVicePower, "确认将$1设置为公会副会长吗？"},
        {RemoveGuildMemberVicePower, "确认将$1的公会副会长权限撤销吗？"},
        {BreedMsgChanged, "上次培育的神兽信息发生改变，请重新选择神兽进行融合"},
        {NotFindZoneList, "分区信息跑哪去了，重新登录试试？"},
        {VisitUserNotExist, "拜访的玩家已仙去，敲敲其他玩家的门吧~"},
        {BanjiaQGReward, "已将您半价抢购的$1放入仓库"},
        {BreedHistoryNo, "暂无培育记录，快去进行培育吧"},
    };
    // The reference stays valid until the program's static objects are destroyed, so callers need
    // no copy.
    return texts;
}

}  // namespace me::model::proxy
