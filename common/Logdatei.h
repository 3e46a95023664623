#pragma once

#include <QString>
#include <QStringList>

// The rolling text logs: an owner keeps a log as a list of lines, goes on with the file while it is
// small and writes the list whole to the file (TBib's log, "Qor_RaeumeKopieren.log",
// "Qor_Import.log", "Qor_ImportCAD.log").

// The lines a log goes on with: the file's lines while it is smaller than iGrenzeKB kilobytes as
// TBib::DateiGroesseKB counts them (bytes / 1024 + 1); from there none, so the file starts afresh
// at its next save (what the owner held came from the file too: keeping it would never shrink the
// log); without a file, or when it cannot be read, what the owner holds. UTF-8, or Windows-1252
// from an older installation.
QStringList LogFortsetzen(const QString& sPfad, int iGrenzeKB, const QStringList& slBisher);

// A timed line of the owners' logs: the moment as TBib::DateTimeToStr shows it, ": " and the text.
QString LogZeitzeile(const QString& sText);

// The lines around a run: "START" and "ENDE", each followed by 55 dashes; the end line carries a
// line break, so the file shows an empty line after it.
QString LogStartzeile();
QString LogEndzeile();
