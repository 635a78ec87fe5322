#pragma once
// The expansion results panel's notification and its types. The battle host sends
// ExpansionResultsCommand_show with the battle's outcome object ({result, reward}, no array).

namespace me::controller::command::constant {

struct ConstCmdExpansionResults {
    static constexpr const char* ExpansionResultsCommand = "ExpansionResultsCommand";
    static constexpr const char* ExpansionResultsCommand_show = "ExpansionResultsCommand_show";
    static constexpr const char* ExpansionResultsCommand_hide = "ExpansionResultsCommand_hide";
    static constexpr const char* ExpansionResultsCommand_close = "ExpansionResultsCommand_close";
};

}  // namespace me::controller::command::constant
