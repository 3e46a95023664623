#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>

// Paradox tables of older catalogue data are read by the converter program qor_paradox, which
// links pxlib (GPL) in a process of its own: it writes the table's fields and rows into a rows
// file that this side parses (format in outside/paradox/qor_paradox.cpp).

struct TParadoxFeld {
    QString sName;
    QChar cTyp; // A text, M memo, N number, I integer, L logical, D date, T time, S time stamp, B binary
    int iLaenge = 0;
};

struct TParadoxTabelle {
    QList<TParadoxFeld> felder;
    // One value per field: an invalid QVariant for NULL; texts (A, M, D, T, S) as QString, read as
    // UTF-8 when valid and as Windows-1252 otherwise; N as double; I and L as qlonglong; B as bytes.
    QList<QList<QVariant>> zeilen;

    // The field's position, matched without regard to case (Paradox field names ignore it); -1.
    int FeldIndex(const QString& sName) const;
};

// Reads a Paradox table through the converter. False with a German reason when the converter is
// missing, fails, or the table cannot be read.
bool LiesParadoxTabelle(const QString& sDatei, TParadoxTabelle& tabelle, QString& sFehler);

// The rows file of a table and back.
QByteArray ParadoxZeilenText(const TParadoxTabelle& tabelle);
bool LiesParadoxZeilen(const QByteArray& text, TParadoxTabelle& tabelle, QString& sFehler);

// The converter beside the catalogue library, else in the program folder or beside the executable;
// empty when there is none.
QString ParadoxProgramm();
