// The arena island chooser's island test: the island of the frontier gate and the warnings.

#include <gtest/gtest.h>

#include <string>

#include "me/controller/command/fight/CmdArenasModel.h"

namespace {

using me::controller::command::fight::CmdArenasModel;

TEST(ArenaChooserTest, TheFrontierGateNamesTheIslandsThatMayBeEntered) {
    const struct {
        int frontier, current;
    } islands[] = {{0, 0}, {1, 1}, {30, 1}, {31, 2}, {210, 7}, {211, 8}};
    for (const auto& c : islands)
        EXPECT_EQ(CmdArenasModel::currentIsland(c.frontier), c.current) << c.frontier;
    const struct {
        int frontier, island;
        const char* refusal;
    } tests[] = {
        {30, 1, ""},
        {30, 2, CmdArenasModel::kNotYet},
        {31, 2, ""},
        {31, 3, CmdArenasModel::kNotYet},
        {211, 7, ""},
        // The seventh island is the last: its test comes first, also with every gate won.
        {211, 8, CmdArenasModel::kLater},
        {0, 1, CmdArenasModel::kNotYet},
        {0, 9, CmdArenasModel::kLater},
    };
    for (const auto& c : tests)
        EXPECT_STREQ(CmdArenasModel::refusal(c.island, c.frontier), c.refusal)
            << "frontier " << c.frontier << ", island " << c.island;
}

}  // namespace
