#pragma once

#include <QStringList>

namespace platform::report {
class PreparedReport;
}

// A laid-out report checked whole, as the report layer measures it: each text that needs more room
// than its box gives (on paper its ends would be cut), and each text the layout printed smaller or
// broke into lines that is none of `langeWerte`, the long values a test gives on purpose: labels,
// headings and the system's own values must fit as the report defines them. One line per finding
// (page, text, sizes); empty when every text is printed whole and as defined.
QStringList NichtWieDefiniert(const platform::report::PreparedReport& p, const QStringList& langeWerte = {});
