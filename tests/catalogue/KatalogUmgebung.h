#pragma once

#include "tests/support/TempProgramFolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

struct TParadoxTabelle;

// A program folder with the catalogue alias "qor_main" and the converter program beside the
// catalogue's files, as an installation has it.
class KatalogUmgebung {
public:
    explicit KatalogUmgebung(TempProgramFolder::Databases db = TempProgramFolder::Databases::SchemaOnly);

    TempProgramFolder ordner;
    // The folder of the catalogue tables (alias qor_main).
    QString Katalogordner() const;

    // A row of Ist_baut (only the columns a test needs).
    void Typologie(const QString& sCode, const QString& sBauteil, const QString& sBeschreibung,
                   const QString& sKennung, const QVariant& kWert = 1.0, const QVariant& gWert = QVariant(),
                   const QByteArray& bild = {});
    // A row of ZYR_Istb.
    void Eigenes(const QString& sCode, const QString& sBauteil, const QString& sBeschreibung,
                 const QString& sHistKz = {}, const QString& sText1 = {}, const QVariant& gWert = QVariant(),
                 const QString& sHerkunft = {});
    // Writes a Paradox table through the converter's write mode; false with its message.
    static bool SchreibeParadox(const QString& sDatei, const TParadoxTabelle& tabelle,
                                QString* pFehler = nullptr);
    // The catalogue log as lines.
    QStringList Log() const;
};
