#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::db {
class SchemaCatalogue;
}

// One column that older project databases may lack; the start adds it when missing.
struct TSpaltenErweiterung {
    int iNr = 0;
    QString sTabelle;      // table file name, "QOR_Volumen.DB"
    QString sSpalte;       // column name
    QString sTyp;          // type word, "CHAR" or "FLOAT"
    QString sGroesse;      // size text as it follows the type word, "(5)" or "(10,2)"
    bool bVorlage = false; // also added to the empty template database
};

// The ordered list compiled into the program (resource ":/schema/upgrade.csv"). A malformed list is
// a build fault: it throws std::runtime_error naming the line.
const QList<TSpaltenErweiterung>& SchemaErweiterungen();

// Parses the list text (';'-separated, header line, '#' comments); exposed for tests.
QList<TSpaltenErweiterung> LeseSchemaErweiterungen(const QString& sText);

// The schema catalogue compiled into the program (resource ":/schema/tables.csv").
const platform::db::SchemaCatalogue& Schemakatalog();
// The tables the catalogue puts into a database of the group (main, projekt, projdat, wdm).
QStringList KatalogTabellen(const QString& sGruppe);
