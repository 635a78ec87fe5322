/*
 * Gives names to catalog ids, kept as decimal text. Comparing two of these constants with ==
 * compares pointers, so one side has to be a std::string or std::string_view for the characters to
 * count.
 */
#pragma once
// Well-known catalog ids.

namespace me::constant {

struct ItemIdConst {
    // The ids up to YuanBao lie below every range in ItemIdRange, so none of its tests accepts
    // them.
    static constexpr const char* Gold = "1";
    static constexpr const char* Cash = "2";
    static constexpr const char* Food = "3";
    static constexpr const char* Hammer = "4";
    static constexpr const char* Life = "5";
    static constexpr const char* YuanBao = "7";
    // 1097 to 1099 fall within the building range, 1000 to 2999.
    static constexpr const char* Book = "1099";
    static constexpr const char* Fight = "1098";
    static constexpr const char* Train = "1097";
    // The ids from 130400 to 131100 lie between the end of the stone range, 69999, and the segment
    // start, 200000, so no ItemIdRange test accepts them either.
    static constexpr const char* Breed = "130400";
    static constexpr const char* BetterBreed = "130401";
    static constexpr const char* Market = "130500";
    static constexpr const char* Beer = "130501";
    static constexpr const char* Totem = "130600";
    static constexpr const char* SuperTotem = "130601";
    static constexpr const char* TotemThree = "130602";
    static constexpr const char* park = "130700";
    // Same id as park: a lookup can't tell the two apart, and a change to one has to be made to
    // both.
    static constexpr const char* SupremacyKingBuildId = "130700";
    static constexpr const char* PetIllustrated = "131100";
    static constexpr const char* AccelerateBreedStone = "45101";
    static constexpr const char* DuanwuZongZiStone = "45102";
    static constexpr const char* AccelerateGuildDonateStone = "45103";
    static constexpr const char* RecommendGuildStone = "45104";
    static constexpr const char* ArenasFightSweepStone = "45105";
    static constexpr const char* PreciousPetExchangeStone = "45106";
    static constexpr const char* InheritedStone = "45108";
    static constexpr const char* RedPacketRefreshTicket = "45401";
    static constexpr const char* PrimaryLotteryTicket = "45402";
    static constexpr const char* HighLevelLotteryTicket = "45403";
    static constexpr const char* PrimaryEggTicket = "45404";
    static constexpr const char* HighLevelEggTicket = "45405";
    static constexpr const char* HammerTool = "45406";
    static constexpr const char* RedPacket_ticket = "45407";
    static constexpr const char* Aichoujiang_ticket = "45408";
};

}  // namespace me::constant
