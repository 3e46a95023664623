/*
 * Fills a project database with synthetic rows and reads such rows back under a stopwatch.
 * ErzeugeGrossesProjekt takes the table definitions from the schema catalogue and writes one
 * project as a tree of circuits, rooms and surfaces: helper functions fix the columns that must
 * fit together, Schreiber lets Wert invent the others, and GeneratorId turns a running number into
 * a key. ErzeugeProjektliste goes without the catalogue and inserts short master rows directly.
 * Nothing is random, so equal sizes on the same schema give equal rows; only the edit times of the
 * list follow the clock.
 */
#include "bench/ProjektGenerator.h"

#include "common/Tabellenzeilen.h"

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QHash>

#include <ctime>

namespace {

using platform::db::ColumnDef;
using platform::db::TableDef;

QString Id(qint64 n) {
    return GeneratorId(n);
}

// A plausible value for a column, varied by the row number.
QVariant Wert(const ColumnDef& c, int iZeile) {
    // The type is tested first; name and length decide only for columns whose type is not caught
    // below. A size that is empty or not a number converts to 0, which the later tests treat as no
    // limit.
    const QString n = c.name.toLower();
    const QString t = c.type.toUpper();
    const int iLaenge = c.size.toInt();
    // Runs from 1.5 to 25.5 in steps of 0.25 and repeats after 97 rows; row 100 gives 2.25.
    if (t == QLatin1String("FLOAT"))
        return 1.5 + (iZeile % 97) * 0.25;
    if (t == QLatin1String("INTEGER") || t == QLatin1String("SMALLINT") || t == QLatin1String("AUTOINC"))
        return iZeile % 20;
    if (t == QLatin1String("BOOLEAN"))
        return 0;
    if (t == QLatin1String("BLOB"))
        return QByteArray();
    if (t == QLatin1String("DATE"))
        return QStringLiteral("14.12.2026");
    // Has to come before the one-character rule: a deletion mark one character wide would
    // otherwise be set on every third row.
    if (n == QLatin1String("geloescht"))
        return QString();
    if (iLaenge == 1)
        return iZeile % 3 == 0 ? QStringLiteral("x") : QString();
    if (n.contains(QLatin1String("temp")))
        return n.contains(QLatin1String("aussen")) ? QStringLiteral("-12") : QStringLiteral("20");
    // Columns of up to 25 characters get a number with a decimal comma, wider or unlimited ones
    // the column name and the row. Row 1234 gives "234,4", which a width of 3 cuts to "234".
    QString s;
    if (iLaenge > 0 && iLaenge <= 25)
        s = QStringLiteral("%1,%2").arg(iZeile % 500).arg(iZeile % 10);
    else
        s = QStringLiteral("%1 %2").arg(c.name).arg(iZeile);
    if (iLaenge > 0 && s.size() > iLaenge)
        s.truncate(iLaenge);
    return s;
}

// The body of a room: one of the room shapes 40 … 46 in turn, with measures that give each of
// its surfaces (the envelope generation writes them).
QHash<QString, QString> RaumKoerper(int iRaum) {
    static const char* const aHiRi[] = {"N", "O", "S", "W", "NO", "SO", "SW", "NW"};
    // Shape and orientation turn with periods of 7 and 8, so a pairing comes back only after 56
    // rooms. Room 9 gets shape 42 facing O. The keys are lower case because Schreiber looks them
    // up that way.
    return {{QStringLiteral("koerper"), QString::number(40 + iRaum % 7)},
            {QStringLiteral("typ"), QStringLiteral("HH")},
            {QStringLiteral("az"), QStringLiteral("1")},
            {QStringLiteral("hiri"), QLatin1String(aHiRi[iRaum % 8])},
            {QStringLiteral("a"), QStringLiteral("4,5")},
            {QStringLiteral("b"), QStringLiteral("5")},
            {QStringLiteral("c"), QStringLiteral("7,25")},
            {QStringLiteral("d"), QStringLiteral("2")},
            {QStringLiteral("e"), QStringLiteral("1,5")},
            {QStringLiteral("f"), QStringLiteral("1,25")},
            {QStringLiteral("h"), QStringLiteral("2,5")},
            {QStringLiteral("alpha"), QString()},
            {QStringLiteral("beta"), QString()},
            {QStringLiteral("readonly"), QString()},
            {QStringLiteral("deckebeheizt"), QStringLiteral("0")},
            {QStringLiteral("bodenbeheizt"), QStringLiteral("0")}};
}

// Writes complete rows of one table: each column of the definition gets a value, either the
// caller's or one from Wert. The definition is held by reference, so the catalogue it comes from
// must outlive the writer.
class Schreiber {
public:
    Schreiber(const QString& alias, const TableDef& def) : m_alias(alias), m_def(def) {}
    void Zeile(int iZeile, const QHash<QString, QString>& schluessel) {
        platform::db::ColumnValues werte;
        werte.reserve(m_def.columns.size());
        for (const ColumnDef& c : m_def.columns) {
            const auto it = schluessel.constFind(c.name.toLower());
            // A key counts as given even when its value is an empty string, which is how callers
            // keep a column clear of Wert's invention. A key that matches no column of the table
            // is dropped without notice.
            werte.append({c.name, it != schluessel.constEnd() ? QVariant(*it) : Wert(c, iZeile)});
        }
        platform::db::insertRow(m_alias, m_def.name, werte);
    }

private:
    QString m_alias;
    const TableDef& m_def;
};

// What the circuit page and the plant page store for a radiator circuit: flow 70 °C within the
// circuit's limits of 70/55 °C (a radiator system designed for 70/55), a branch of 40 m, a stage
// pump, no regulator; the flags explicitly clear (the generic one-character value would tick every
// third).
QHash<QString, QString> KreisHydraulik() {
    QHash<QString, QString> h{{QStringLiteral("gewvorlauftemp"), QStringLiteral("70")},
                              {QStringLiteral("maxtv"), QStringLiteral("70")},
                              {QStringLiteral("maxtr"), QStringLiteral("55")},
                              {QStringLiteral("maxlaenge"), QStringLiteral("40")},
                              {QStringLiteral("ventilautori"), QStringLiteral("0,5")},
                              {QStringLiteral("ptyp"), QStringLiteral("nicht stufenlos einstellbar")},
                              {QStringLiteral("pstufe1"), QStringLiteral("150")},
                              {QStringLiteral("pstufe2"), QStringLiteral("250")},
                              {QStringLiteral("pstufe3"), QStringLiteral("350")},
                              {QStringLiteral("pstufe4"), QString()},
                              {QStringLiteral("pstufe5"), QString()},
                              {QStringLiteral("peinheit"), QStringLiteral("[mbar]")},
                              {QStringLiteral("pherkunft"), QStringLiteral("MAN")},
                              {QStringLiteral("vorlmanu"), QStringLiteral("x")}};
    // Listed as empty rather than left out, because a missing key would send the column to Wert.
    for (const char* sFlag : {"fbh", "ddrvorh", "cbddrman", "uebvorh", "strregvorh", "ohnepumpe", "strang",
                              "hkanlan", "vorlauto"})
        h.insert(QString::fromLatin1(sFlag), QString());
    return h;
}

// A room record with a calculated heat load of 600 to 1200 W at 20 °C on one of five storeys.
QHash<QString, QString> RaumHydraulik(int iRaum) {
    static const char* const kGeschoss[] = {"KG", "EG", "OG", "OG1", "DG"};
    // Room 9 gets 600 + 2 * 100 = 800 W. The same figure serves as total and as transmission share
    // while the ventilation share is 0, so the parts add up to the total.
    const QString sLast = QString::number(600 + (iRaum % 7) * 100);
    // Storey, flat and room number cycle independently with periods 5, 4 and 12, the room number
    // padded to two digits. Room 9 becomes DG, flat 2, number 10.
    return {{QStringLiteral("geschoss"), QString::fromLatin1(kGeschoss[iRaum % 5])},
            {QStringLiteral("wnr"), QString::number(iRaum % 4 + 1)},
            {QStringLiteral("rnr"), QStringLiteral("%1").arg(iRaum % 12 + 1, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("flaeche"), QStringLiteral("20")},
            {QStringLiteral("raumtemperatur"), iRaum % 6 == 0 ? QStringLiteral("24") : QStringLiteral("20")},
            {QStringLiteral("berechnraumheizl"), sLast},
            {QStringLiteral("heizlasttransv"), sLast},
            {QStringLiteral("heizlastluefv"), QStringLiteral("0")},
            {QStringLiteral("luftwechselrate"), QStringLiteral("0,5")},
            {QStringLiteral("cbmaneingabe"), QString()}};
}

// A radiator of 500 to 1250 W with an example valve of the shipped catalogue.
QHash<QString, QString> HeizkoerperHydraulik(int iFlaeche) {
    static const char* const kEntfernung[] = {"nah", "mittel", "weit"};
    // Used for the output and inside the descriptive text, so that both agree: surface 4 gets 1100
    // W and "Flachheizkörper 1100 W".
    const QString sLeistung = QString::number(500 + (iFlaeche % 6) * 150);
    return {
        {QStringLiteral("bauart"), QStringLiteral("Flachheizkörper")},
        {QStringLiteral("hkkomplett"), QStringLiteral("Flachheizkörper ") + sLeistung + QStringLiteral(" W")},
        {QStringLiteral("leistung"), sLeistung},
        {QStringLiteral("exponent"), QStringLiteral("1,3")},
        {QStringLiteral("entfernung"), QString::fromLatin1(kEntfernung[iFlaeche % 3])},
        {QStringLiteral("vhersteller"), QStringLiteral("Beispiel")},
        {QStringLiteral("vtyp"), QStringLiteral("TV generisch")},
        {QStringLiteral("vanschluss"), QStringLiteral("DN 15")}};
}

} // namespace

// A reading means something only as the difference to an earlier one taken on the same thread,
// since the clock counts that thread alone. Work handed to other threads does not show up in it.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

TLesezeit LiesProjektzeilen(const QString& sAlias, const QString& sPjId) {
    QElapsedTimer t;
    t.start();
    // The CPU reading starts after the wall clock and is taken before it at the end, so the CPU
    // span lies inside the wall span.
    const double dCpu = CpuMs();
    TLesezeit z;
    z.iZeilen += int(LeseZeilen<TQOR_DatenZeile>(sAlias, {{Spalten::QOR_Daten::ID, sPjId}}).size());
    z.iZeilen += int(LeseZeilen<TQOR_VolumenZeile>(sAlias, {{Spalten::QOR_Volumen::PjID, sPjId}}).size());
    z.iZeilen += int(LeseZeilen<TQOR_HK_VentileZeile>(sAlias, {{Spalten::QOR_HK_Ventile::PjId, sPjId}}).size());
    z.iZeilen += int(LeseZeilen<TQOR_SonderEBZeile>(sAlias, {{Spalten::QOR_SonderEB::PjId, sPjId}}).size());
    namespace K = Spalten::QOR_Kor_Mastdat;
    // The envelope is read by two columns only and its rows are counted while stepping, with no
    // row records built, unlike the four tables above.
    const auto st = NeueAuswahl(sAlias, K::Tabelle, {K::HKID, K::RaumID}, {{K::Nummer, sPjId}}, {});
    for (st->exec(); st->next();)
        ++z.iZeilen;
    z.dCpuMs = CpuMs() - dCpu;
    z.dMs = double(t.nsecsElapsed()) / 1e6;
    return z;
}

QString GeneratorId(qint64 n) {
    // The base already has 14 digits, so identifiers keep one width and sort as text in the order
    // of n. Id(1) is "73717800000001".
    return QStringLiteral("%1").arg(73717800000000LL + n, 14, 10, QLatin1Char('0'));
}

QString ErzeugeGrossesProjekt(const QString& sAlias, const QString& sDatenVerzeichnis,
                              const ProjektGroesse& g) {
    const auto cat =
        platform::db::SchemaCatalogue::load(sDatenVerzeichnis + QStringLiteral("/schema/tables.csv"));
    const QString sPjId = Id(1);
    // The explicit reference return type is essential: without it the lambda would return a copy,
    // and the Schreiber objects would keep a reference to a dead temporary. The table must exist
    // in the catalogue, as the result of find is dereferenced unchecked.
    auto tabelle = [&](const char* name) -> const TableDef& { return *cat.find(QString::fromLatin1(name)); };
    platform::db::Transaction tr(sAlias);

    Schreiber daten(sAlias, tabelle("QOR_Daten"));
    daten.Zeile(1, {{QStringLiteral("id"), sPjId},
                    {QStringLiteral("projektname"), QStringLiteral("Großprojekt")},
                    {QStringLiteral("ausblenden"), QString()}});

    Schreiber volumen(sAlias, tabelle("QOR_Volumen"));
    Schreiber ventile(sAlias, tabelle("QOR_HK_Ventile"));
    Schreiber huelle(sAlias, tabelle("QOR_Kor_Mastdat"));
    Schreiber sonder(sAlias, tabelle("QOR_SonderEB"));
    Schreiber verteiler(sAlias, tabelle("QOR_Verteiler"));
    // One counter serves the rows of all tables below, so no identifier repeats and none meets the
    // project's Id(1). The default size draws 8,820 numbers, 100 to 8919, well under the 200000 at
    // which ErzeugeProjektliste starts.
    qint64 iNaechsteId = 100;
    int iZeile = 0;
    // The inner max avoids a division by zero, the outer one gives at least one room per circuit.
    // With 600 rooms and 40 circuits it is 15.
    const int iRaeumeJeKreis = std::max(1, g.iRaeume / std::max(1, g.iHeizkreise));
    int iRaum = 0, iFlaeche = 0, iHuelle = 0;
    for (int k = 0; k < g.iHeizkreise; ++k) {
        const QString sHKID = Id(iNaechsteId++);
        QHash<QString, QString> kreis = KreisHydraulik();
        // QOR_Volumen holds three levels told apart by their keys: a circuit has raumid and id
        // empty, a room only id, a body neither. Inserting a hash overwrites equal keys, so these
        // values win over the defaults.
        kreis.insert({{QStringLiteral("pjid"), sPjId},
                      {QStringLiteral("hkid"), sHKID},
                      {QStringLiteral("raumid"), QString()},
                      {QStringLiteral("id"), QString()},
                      {QStringLiteral("hkname"), QStringLiteral("Heizkreis %1").arg(k + 1)}});
        volumen.Zeile(++iZeile, kreis);
        sonder.Zeile(++iZeile, {{QStringLiteral("pjid"), sPjId},
                                {QStringLiteral("hkid"), sHKID},
                                {QStringLiteral("id"), Id(iNaechsteId++)},
                                {QStringLiteral("kv"), QStringLiteral("2,5")},
                                {QStringLiteral("volstranteil"), QStringLiteral("100")},
                                {QStringLiteral("position"), QStringLiteral("nach")}});
        verteiler.Zeile(++iZeile, {{QStringLiteral("pjid"), sPjId},
                                   {QStringLiteral("hkid"), sHKID},
                                   {QStringLiteral("id"), Id(iNaechsteId++)}});
        // The last circuit takes the remainder: 10 rooms in 4 circuits give 2, 2, 2 and 4. The min
        // stops early circuits from running past the total when there are more circuits than
        // rooms.
        const int iBis = k == g.iHeizkreise - 1 ? g.iRaeume : std::min(g.iRaeume, iRaum + iRaeumeJeKreis);
        for (; iRaum < iBis; ++iRaum) {
            const QString sRaumID = Id(iNaechsteId++);
            const QHash<QString, QString> raum{
                {QStringLiteral("pjid"), sPjId},
                {QStringLiteral("hkid"), sHKID},
                {QStringLiteral("raumid"), sRaumID},
                {QStringLiteral("id"), QString()},
                {QStringLiteral("raumname"), QStringLiteral("Raum %1").arg(iRaum + 1)}};
            QHash<QString, QString> raumZeile = RaumHydraulik(iRaum);
            raumZeile.insert(raum);
            volumen.Zeile(++iZeile, raumZeile);
            QHash<QString, QString> koerper = raum;
            // Replaces the empty id copied from the room, which turns the copy into a body row of
            // that room.
            koerper.insert(QStringLiteral("id"), Id(iNaechsteId++));
            koerper.insert(RaumKoerper(iRaum));
            volumen.Zeile(++iZeile, koerper);
            // Heating surfaces and envelope rows spread evenly over the rooms.
            const int iFlaechenBis = int(qint64(g.iHeizflaechen) * (iRaum + 1) / g.iRaeume);
            // The bound is a running total, not a share per room, so rounding never loses a
            // surface: 1500 over 600 rooms gives 2, 3, 2, 3 and so on, and the last room reaches
            // exactly 1500. The product is formed in 64 bits to avoid overflow.
            for (; iFlaeche < iFlaechenBis; ++iFlaeche) {
                QHash<QString, QString> hk = HeizkoerperHydraulik(iFlaeche);
                hk.insert({{QStringLiteral("pjid"), sPjId},
                           {QStringLiteral("hkid"), sHKID},
                           {QStringLiteral("raumid"), sRaumID},
                           {QStringLiteral("id"), Id(iNaechsteId++)}});
                ventile.Zeile(++iZeile, hk);
            }
            const int iHuelleBis = int(qint64(g.iHuellflaechen) * (iRaum + 1) / g.iRaeume);
            for (; iHuelle < iHuelleBis; ++iHuelle)
                huelle.Zeile(++iZeile, {{QStringLiteral("nummer"), sPjId},
                                        {QStringLiteral("hkid"), sHKID},
                                        {QStringLiteral("raumid"), sRaumID},
                                        {QStringLiteral("id"), Id(iNaechsteId++)}});
        }
    }
    Schreiber daemmen(sAlias, tabelle("QOR_Daemmen"));
    for (int i = 0; i < 16; ++i)
        daemmen.Zeile(++iZeile,
                      {{QStringLiteral("pnr"), sPjId}, {QStringLiteral("wdmindex"), QString::number(i)}});
    Schreiber heizlast(sAlias, tabelle("QOR_HeizLastR"));
    heizlast.Zeile(++iZeile, {{QStringLiteral("id"), sPjId}});
    tr.commit();
    return sPjId;
}

QStringList ErzeugeProjektliste(const QString& sAlias, int iAnzahl, bool bGestempelt,
                                const QString& sPDFOrdner) {
    static const char* const namen[] = {"Wohnhaus", "Schule",  "Kita",       "Bürohaus", "Lagerhalle",
                                        "Straße",   "Rathaus", "Sporthalle", "Praxis"};
    QStringList ids;
    const QDateTime jetzt = QDateTime::currentDateTime();
    platform::db::Transaction tr(sAlias);
    for (int i = 0; i < iAnzahl; ++i) {
        const QString sID = Id(200000 + i);
        // Row 14 becomes "Straße 14" with number "P-2024-0014" and is hidden, as 14 divides by 7.
        // The names need fromUtf8 because of their umlauts.
        const QString sName = i % 10 == 0
                                  ? QStringLiteral("Müller %1").arg(i)
                                  : QStringLiteral("%1 %2").arg(QString::fromUtf8(namen[i % 9])).arg(i);
        platform::db::ColumnValues werte{
            {QStringLiteral("ID"), sID},
            {QStringLiteral("Projektname"), sName},
            {QStringLiteral("PNummer"),
             QStringLiteral("P-%1-%2").arg(2020 + i % 5).arg(i, 4, 10, QLatin1Char('0'))},
            {QStringLiteral("PDatum"), QStringLiteral("14.12.2024")},
            {QStringLiteral("Ausblenden"), i % 7 == 0 ? QStringLiteral("x") : QString()}};
        // Rows lie three hours apart and the last is three hours old, so the span depends on the
        // count: 8 rows cover a day, 14,600 five years.
        if (bGestempelt) {
            // Spread over five years, one editing every few hours.
            const QDateTime zeit = jetzt.addSecs(-qint64(iAnzahl - i) * 3 * 3600);
            // Has a fixed width and rises with i, so it sorts as text in the order of the edits,
            // which the day-first text of ZulBearb does not.
            werte.append({QStringLiteral("TmStmp"), Id(100000000 + i)});
            werte.append({QStringLiteral("ZulBearb"), zeit.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))});
        }
        platform::db::insertRow(sAlias, QStringLiteral("QOR_Daten"), werte);
        ids << sID;
    }
    tr.commit();
    if (!sPDFOrdner.isEmpty()) {
        QDir().mkpath(sPDFOrdner);
        for (int i = 0; i < iAnzahl; i += 2)
            for (const QString& sName :
                 {QStringLiteral("Heizlast_%1.pdf"), QStringLiteral("%1_Bericht.PDF")}) {
                // The identifier stands once at the end and once at the start of the name, and the
                // extension comes in both cases. A file that cannot be opened is skipped silently.
                QFile f(QDir(sPDFOrdner).filePath(sName.arg(ids.at(i))));
                if (f.open(QIODevice::WriteOnly))
                    f.write("%PDF-1.4\n");
            }
    }
    return ids;
}
