#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The history of edited projects: every return from the editor stamps the project's row with
// TmStmp (a NeueID, so that the newest sorts last) and ZulBearb (the same moment as text).

// ZulBearb as written: always "dd.MM.yyyy hh:mm:ss", whatever formats the program runs with, so
// that the list of recently opened projects can read every value it wrote.
QString ZulBearbText(const QDateTime& zeit);

// A stored ZulBearb: the written form, and the forms older releases wrote (without seconds, or
// only the date when the moment fell on midnight). Nothing for any other text.
std::optional<QDateTime> LeseZulBearb(const QString& sText);

// Calendar days from one moment to a later one (the time of day does not count); negative when
// the moment lies after now.
int TageSeit(const QDateTime& damals, const QDateTime& jetzt);

// How long ago, as the list shows it: " heute", " gestern", " vor 2 Tagen" ... " > 5 Jahre"; a
// month counts as 30 days and a year as 365. Empty for a negative count (a clock set back).
QString AlterText(int iTage);

// The age text of a stored ZulBearb at the moment jetzt; empty when the text cannot be read.
QString AlterText(const QString& sZulBearb, const QDateTime& jetzt);
