/*
 * Loads and saves the body rows of a room in the volume table, where a row with an empty ID is the
 * record of the room itself and rows with an ID are its bodies. The list in Felder() drives both
 * the SELECT and the saved values, so loading and saving cover the same fields. Saving runs in one
 * transaction that checks the room record, marks and renumbers the rows, writes the bodies and
 * then calls the caller's extra step. The remaining functions do single steps on the same table,
 * such as clearing deletion marks or finding a default for H.
 */
#include "editor/volume/KoerperSaetze.h"

#include "common/TQorEinstellungen.h"
#include "common/VolumenSaetze.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace V = Spalten::QOR_Volumen;
using platform::db::sqlText;

namespace {

// The stored fields of a body row by grid column (the sketch and the check box aside).
struct TFeld {
    // Index that TKoerperZeile::Text and SetzeText take; it is independent of the position in the
    // SELECT.
    int iSpalte;
    QLatin1String sSpalte;
};
const std::vector<TFeld>& Felder() {
    namespace K = KoerperSpalte;
    // The order here is the order of the selected columns: LiesKoerperZeilen reads entry i from
    // result column i. A new stored text field needs only an entry in this list to be both loaded
    // and saved.
    static const std::vector<TFeld> f{
        {K::ID, V::ID},           {K::LfdNr, V::LfdNr},
        {K::Typ, V::Typ},         {K::Koerper, V::Koerper},
        {K::Rotation, V::Rotation}, {K::HiRi, V::HiRi},
        {K::DeckeBeheizt, V::DeckeBeheizt}, {K::BodenBeheizt, V::BodenBeheizt},
        {K::ReadOnly, V::ReadOnly}, {K::Kommentar, V::Kommentar},
        {K::AZ, V::AZ},           {K::Beschreibung, V::Beschreibung},
        {K::A, V::A},             {K::B, V::B},
        {K::C, V::C},             {K::D, V::D},
        {K::E, V::E},             {K::F, V::F},
        {K::H, V::H},             {K::Alpha, V::Alpha},
        {K::Beta, V::Beta},       {K::Volumen, V::Volumen},
        {K::PjId, V::PjID},
    };
    return f;
}

// The body rows of the room: ID not empty.
QString RaumBedingung() {
    // The placeholders must match those in BindeRaum. The condition alone covers the room record
    // as well as the bodies, so each query adds its own test on ID.
    return sqlText(V::PjID, "= :P AND", V::HKID, "= :H AND", V::RaumID, "= :R");
}
void BindeRaum(platform::db::Statement& st, const TRaumSchluessel& raum) {
    st.bind(QStringLiteral(":P"), raum.sPjID);
    st.bind(QStringLiteral(":H"), raum.sHKID);
    st.bind(QStringLiteral(":R"), raum.sRaumID);
}

// Marks the room's body rows and repairs their running numbers, in table order; the count.
int TrageIDsEin(const QString& sAlias, const TRaumSchluessel& raum) {
    return MarkiereKoerperZeilen(sAlias, raum.sPjID, raum.sHKID, raum.sRaumID, RepariereLfdNr);
}

} // namespace

std::vector<TKoerperZeile> LiesKoerperZeilen(const QString& sAlias, const TRaumSchluessel& raum) {
    QString sSpalten;
    for (const TFeld& f : Felder())
        sSpalten += (sSpalten.isEmpty() ? QString() : QStringLiteral(", ")) + f.sSpalte;
    // Abziehen is selected after the listed fields, which puts it at index Felder().size(). Rows
    // with equal LfdNr are ordered by InsertionOrder.
    platform::db::Statement st(sAlias, sqlText("SELECT") + QLatin1Char(' ') + sSpalten + QLatin1Char(' ') +
                                           sqlText(",", V::Abziehen, "FROM", V::Tabelle, "WHERE") +
                                           QLatin1Char(' ') + RaumBedingung() + QLatin1Char(' ') +
                                           sqlText("AND", V::ID, "<> '' ORDER BY", V::LfdNr, ",",
                                                   platform::db::InsertionOrder));
    BindeRaum(st, raum);
    std::vector<TKoerperZeile> zeilen;
    const int iAbziehen = static_cast<int>(Felder().size());
    for (st.exec(); st.next();) {
        TKoerperZeile z;
        for (int i = 0; i < iAbziehen; ++i)
            z.SetzeText(Felder()[i].iSpalte, st.text(i));
        // Only the exact text "1" sets the check box; an empty or other text reads as false and is
        // saved back as "0".
        z.bAbziehen = st.text(iAbziehen) == QLatin1String("1");
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

QStringList RepariereLfdNr(const QStringList& slLfdNr) {
    QStringList neu;
    int iZaehler = 1;
    for (const QString& s : slLfdNr) {
        // A number is kept only if it has three characters and does not read as 0. So "007" stays,
        // while "7" fails on its length and "000" on its value; as the first entry replaced,
        // either becomes "001". The result has one entry per input, in the same order.
        if (s.size() != 3 || TQorEinstellungen::GanzeZahl(s, 0) == 0)
            neu << QStringLiteral("%1").arg(iZaehler++, 3, 10, QLatin1Char('0'));
        else
            neu << s;
    }
    return neu;
}

int IDsEintragen(const QString& sAlias, const TRaumSchluessel& raum) {
    // Stays 0 when the marking fails, so a caller cannot tell that from a room without body rows
    // by the count alone.
    int n = 0;
    platform::db::runInTransaction(
        sAlias, {QStringLiteral("Fehler beim Datenbank-Zugriff-IDsEintragen!"), QStringLiteral("Datenbank-Fehler")},
        [&] { n = TrageIDsEin(sAlias, raum); });
    return n;
}

void LoeschKZReset(const QString& sAlias, const TRaumSchluessel& raum) {
    platform::db::runInTransaction(
        sAlias, {QStringLiteral("Fehler beim Datenbank-Zugriff-LoeschKZReset !"), QStringLiteral("DB-Fehler")},
        [&] { LeereVolumenLoeschmarken(sAlias, raum.sPjID, raum.sHKID, raum.sRaumID); });
}

bool RaumSatzVorhanden(const QString& sAlias, const TRaumSchluessel& raum) {
    // A room needs all three keys; with one missing the answer is false without a query.
    if (raum.sPjID.isEmpty() || raum.sHKID.isEmpty() || raum.sRaumID.isEmpty())
        return false;
    platform::db::Statement st(sAlias, sqlText("SELECT COUNT(*) FROM", V::Tabelle, "WHERE") + QLatin1Char(' ') +
                                           RaumBedingung() + QLatin1Char(' ') + sqlText("AND", V::ID, "= ''"));
    BindeRaum(st, raum);
    st.exec();
    // Exactly one room record is required: none gives false, and so do two or more.
    const bool bEiner = st.next() && st.value(0).toInt() == 1;
    st.finish();
    return bEiner;
}

bool SpeichereKoerperZeilen(const QString& sAlias, const TRaumSchluessel& raum,
                            const std::vector<TKoerperZeile>& zeilen, const std::function<void()>& fnDazu) {
    std::vector<platform::db::ColumnValues> werte;
    werte.reserve(zeilen.size());
    for (const TKoerperZeile& z : zeilen) {
        platform::db::ColumnValues w;
        for (const TFeld& f : Felder())
            w.append({f.sSpalte, z.Text(f.iSpalte)});
        // Abziehen is a bool in the row, not one of its texts, so it is added outside the loop.
        w.append({V::Abziehen, z.bAbziehen ? QStringLiteral("1") : QStringLiteral("0")});
        // Circuit and room come from the key passed in, whereas the project ID is taken from the
        // row's own text through Felder().
        w.append({V::HKID, raum.sHKID});
        w.append({V::RaumID, raum.sRaumID});
        werte.push_back(std::move(w));
    }
    bool bRaum = false;
    const bool bOk = platform::db::runInTransaction(
        sAlias, {QStringLiteral("Fehler beim Speichern in DB !"), QStringLiteral("Datenbank-Fehler")}, [&] {
            // Checked inside the transaction, before anything is changed. Without a room record
            // the lambda returns early, the transaction still ends normally, and bRaum makes the
            // result false.
            bRaum = RaumSatzVorhanden(sAlias, raum);
            if (!bRaum)
                return;
            // Marking shares the transaction with the write below, so a failed write takes back
            // the marks and repaired numbers too.
            TrageIDsEin(sAlias, raum);
            SchreibeKoerperZeilen(sAlias, raum.sPjID, raum.sHKID, raum.sRaumID, werte);
            // Runs after the body rows are written and before the commit: a database error thrown
            // here also undoes the rows. It is not called when the room is missing.
            if (fnDazu)
                fnDazu();
        });
    return bOk && bRaum;
}

std::optional<QString> VorbelegungSeiteH(const QString& sAlias, const QString& sPjID) {
    std::optional<QString> h;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: VorbelegungSeiteH !")}, [&] {
        // Searches the whole project, not one room, and takes H from the body with the highest ID
        // among those where H is filled.
        platform::db::Statement st(sAlias, sqlText("SELECT", V::H, "FROM", V::Tabelle, "WHERE", V::PjID, "= :P AND",
                                                   V::ID, "<> '' AND", V::H, "<> '' ORDER BY", V::ID, "DESC"));
        st.bind(QStringLiteral(":P"), sPjID);
        st.exec();
        // Only the first row is wanted. Without a match, or after a database error, h stays
        // without a value, which is distinct from an empty text.
        if (st.next())
            h = st.text(0);
        st.finish();
    });
    return h;
}
