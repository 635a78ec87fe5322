#pragma once
// Hands each table of the game configuration to its owner, one call each, in the fixed order in
// which the owners depend on one another. Owners not built yet keep an empty slot that the one
// who builds them wires with `wire`.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::proxy {

// A table that its owner refused.
class GameConfigApplyError : public std::runtime_error {
  public:
    GameConfigApplyError(std::string table, const std::string& what)
        : std::runtime_error(what), table_(std::move(table)) {}
    const std::string& table() const { return table_; }

  private:
    std::string table_;
};

class GameConfigDispatch {
  public:
    using Apply = std::function<void(const platform::data::Value& table)>;

    struct Row {
        std::string table;  // empty for a step that takes no table
        std::string owner;  // "BuildProxy.initBuilds": the name `wire` finds it by
        bool optional = false;
        Apply apply;
    };

    // The rows in their order, with every owner that exists wired.
    static GameConfigDispatch standard();
    static GameConfigDispatch& instance();

    const std::vector<Row>& rows() const { return rows_; }
    // Sets the operation of an owner's row; false for an owner that has no row.
    bool wire(const std::string& owner, Apply apply);
    // The owners still without an operation.
    std::vector<std::string> unwired() const;

    // Points the pet records' skill unlock level and damage at the battle registries.
    static void provideSkillServices();

    // Every row in order. A missing table is logged and its owner gets nil (an empty table); an
    // owner that throws stops the dispatch with GameConfigApplyError.
    void apply(const platform::data::Value& config) const;

  private:
    std::vector<Row> rows_;
};

}  // namespace me::model::proxy
