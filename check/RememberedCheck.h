#pragma once

#include "check/PageCheck.h"

#include <optional>

class FolderFacts;

// The window's check before writing: its last report again while neither the description nor
// anything that check read has changed since (the facts tell). Facts that can't tell have every
// check run.
class RememberedCheck
{
public:
    explicit RememberedCheck(FolderFacts &facts);

    CheckReport check(const MenuDescription &menu, const CheckOptions &options);

private:
    struct Last {
        MenuDescription menu;
        CheckOptions options;
        CheckReport report;
        quint64 changes = 0;
    };

    FolderFacts &m_facts;
    std::optional<Last> m_last;
};
