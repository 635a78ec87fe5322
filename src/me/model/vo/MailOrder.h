#pragma once
// The mail box's order, newest first: ids that read as numbers, greatest first, then the others by
// text (equal ones keep the order they came in). A box in this order finds a mail by halves, so
// emptying a box of any size costs each take the same.

#include <vector>

#include "me/model/vo/EmailInfoVo.h"

namespace me::model::vo {

struct MailOrder {
    // Sorts stably; each id is read as a number once.
    static void sort(std::vector<EmailInfoVo>& mails);
    static bool isSorted(const EmailInfoList& mails);
    // Erases the first mail of that id, keeping the others' order; false when none has it. `sorted`
    // says the list is in this order (else it is walked from the top).
    static bool erase(EmailInfoList& mails, const platform::data::ValueKey& id, bool sorted);
};

}  // namespace me::model::vo
