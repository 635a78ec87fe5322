#pragma once
// Code tables are written once, as a list macro of X(name, value): ME_RPC_CODE_MEMBER declares
// each as a constant of the table's Code type, ME_RPC_CODE_ENTRY makes its {name, value} entry.

#define ME_RPC_CODE_MEMBER(name, value) static constexpr Code name = value;
#define ME_RPC_CODE_ENTRY(name, value) {#name, name},
