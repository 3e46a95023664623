// The CAD import's rules: exchange files, grid rows, the records the import writes, the log.

#include "editor/imports/CADImport.h"

#include "common/Projekttext.h"
#include "common/TBib.h"

#include "platform/sys/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// Openings that are deducted from the wall they sit in.
bool ImAbzugsSatz(const QString& sKZ) {
    // AbziehenFuerKZ and LfdNr0Text both rely on this set, so a mark added here changes the
    // deduction flag and the numbering together.
    static const QStringList satz{QStringLiteral("FA"), QStringLiteral("FW"), QStringLiteral("FD"),
                                  QStringLiteral("FG"), QStringLiteral("TA"), QStringLiteral("KR"),
                                  QStringLiteral("RO"), QStringLiteral("HK")};
    return satz.contains(sKZ);
}

// The storey number of a key for ordering ("-1" → -1, "G3" → 3); nothing when it is none.
std::optional<double> GeschossZahl(const QString& sGNR) {
    // Removes the prefix that GeschossSchluessel puts in front; "-1" has none and is converted as
    // it stands.
    const QString s = sGNR.startsWith(QLatin1Char('G')) ? sGNR.mid(1) : sGNR;
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

QStringList CADAustauschdateien() {
    return {QString::fromLatin1(CAD_FLAECHENDATEI), QString::fromLatin1(CAD_GLOBALDATEI),
            QString::fromLatin1(CAD_RAUMDATEI)};
}

std::optional<QStringList> LeseAustauschdatei(const QString& sPfad, QString& sFehler) {
    const QString sName = QFileInfo(sPfad).fileName();
    QFile f(sPfad);
    // Checked apart from opening, so that a missing file and an unreadable one get different
    // messages. An empty file is no error here.
    if (!f.exists()) {
        sFehler = QStringLiteral("Die Austauschdatei %1 der CAD-Schnittstelle fehlt:\n%2")
                      .arg(sName, QDir::toNativeSeparators(sPfad));
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        sFehler = QStringLiteral("Die Austauschdatei %1 der CAD-Schnittstelle kann nicht gelesen werden:\n%2\n\n%3")
                      .arg(sName, QDir::toNativeSeparators(sPfad), f.errorString());
        return std::nullopt;
    }
    return platform::splitTextLines(platform::decodeExternalText(f.readAll()));
}

bool EntferneCADAustausch(const QString& sOrdner) {
    bool ok = true;
    for (const QString& s : CADAustauschdateien()) {
        const QString sPfad = QDir(sOrdner).filePath(s);
        // The link test catches a link whose target is gone, which isFile() and exists() both
        // deny. The removal stands before "&& ok" so that an earlier failure does not keep the
        // remaining files from being deleted. A file that is not there counts as success.
        if (QFileInfo(sPfad).isFile() || QFileInfo(sPfad).isSymLink())
            ok = QFile::remove(sPfad) && ok;
        else if (QFileInfo::exists(sPfad))
            ok = false; // a folder of that name: reading it fails later with its own message
    }
    return ok;
}

QString GlobalWert(const QStringList& slGlobal, const QString& sName) {
    // The "=" belongs to the compared start, so a search for "Ort" does not hit "Ortsteil=...".
    // The first match wins, and a missing name cannot be told from an empty value.
    const QString sAnfang = sName + QLatin1Char('=');
    for (const QString& s : slGlobal)
        if (s.startsWith(sAnfang))
            return s.mid(sAnfang.size());
    return QString();
}

std::optional<QByteArray> CADOrdnerText(const QString& sOrdner, int iBytes) {
    QString s = sOrdner;
    if (!s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    QByteArray b = QFile::encodeName(s);
    // At least one byte must remain for the closing zero, so a path of exactly iBytes is refused
    // and never cut. With iBytes = 8, "C:/ab" becomes "C:/ab/" and two zero bytes; the result is
    // iBytes long.
    if (b.size() >= iBytes || b.contains('\0'))
        return std::nullopt;
    b.append(QByteArray(iBytes - b.size(), '\0'));
    return b;
}

QString TeilAusCode(const QString& sCode, int iTeil) {
    // Splits codes such as "EG_01.02" into "EG", "01" and "02". Part 1 ends at the first
    // underscore or space, parts 2 and 3 are the two characters on either side of the first dot.
    if (iTeil == 1) {
        // The last two characters are not examined, so a separator there does not count: "EG_1"
        // gives an empty part 1.
        for (qsizetype i = 0; i + 2 < sCode.size(); ++i)
            if (sCode.at(i) == QLatin1Char('_') || sCode.at(i) == QLatin1Char(' '))
                return sCode.left(i);
        return QString();
    }
    const qsizetype p = sCode.indexOf(QLatin1Char('.'));
    // Covers both a missing dot (-1) and one with fewer than two characters in front, for which p
    // - 2 would be negative.
    if (p < 2)
        return QString();
    if (iTeil == 2)
        return sCode.mid(p - 2, 2);
    if (iTeil == 3)
        return sCode.mid(p + 1, 2);
    return QString();
}

QString GeschossSchluessel(const QString& sNummer) {
    if (sNummer == QLatin1String("-1"))
        return sNummer;
    // Everything but "-1" gets the prefix, so an empty number becomes "G", which GeschossZahl
    // cannot read and CADRaumZeilen sorts to the end.
    return QLatin1Char('G') + sNummer;
}

// The field numbers are the column positions in the exchange file. sHKID is not among them and
// stays empty here; PlaneCADImport skips a row until it has one.
TCADRaumZeile CADRaumZeile(const QString& sZeile) {
    TCADRaumZeile z;
    z.sNr = TBib::FeldAusListe(sZeile, 1);
    z.sCode = TBib::FeldAusListe(sZeile, 2);
    z.sGeschoss = TeilAusCode(z.sCode, 1);
    z.sWoNr = TeilAusCode(z.sCode, 2);
    z.sRaNr = TeilAusCode(z.sCode, 3);
    z.sGNR = GeschossSchluessel(TBib::FeldAusListe(sZeile, 7));
    z.sRaum = TBib::FeldAusListe(sZeile, 3);
    z.sV = TBib::ZahlAusListe(sZeile, 5, 2);
    z.sFlaeche = TBib::ZahlAusListe(sZeile, 4, 2);
    z.sVerknuepf = TBib::FeldAusListe(sZeile, 8);
    return z;
}

// sVerknuepf holds the key by which PlaneCADImport assigns the surface to its room; it is compared
// as text, so it must be spelled as in the room file.
TCADFlaechenZeile CADFlaechenZeile(const QString& sZeile) {
    TCADFlaechenZeile f;
    f.sKZ = TBib::FeldAusListe(sZeile, 2);
    f.sHR = TBib::FeldAusListe(sZeile, 3);
    f.sFlaeche = TBib::ZahlAusListe(sZeile, 4, 2);
    f.sUWert = TBib::ZahlAusListe(sZeile, 9, 2);
    f.sNeigung = TBib::FeldAusListe(sZeile, 6);
    f.sInnen = TBib::FeldAusListe(sZeile, 13);
    f.sTemp = TBib::FeldAusListe(sZeile, 14);
    f.sVerknuepf = TBib::FeldAusListe(sZeile, 15);
    f.sRef = TBib::FeldAusListe(sZeile, 16);
    f.sPos = TBib::FeldAusListe(sZeile, 17);
    return f;
}

QList<TCADRaumZeile> CADRaumZeilen(const QStringList& slRaeume) {
    QList<TCADRaumZeile> l;
    l.reserve(slRaeume.size());
    for (const QString& s : slRaeume)
        l.append(CADRaumZeile(s));
    // As numbers: G10 after G2. Equal storeys keep the file's order.
    std::stable_sort(l.begin(), l.end(), [](const TCADRaumZeile& a, const TCADRaumZeile& b) {
        const auto za = GeschossZahl(a.sGNR), zb = GeschossZahl(b.sGNR);
        // Storeys without a number come after all numbered ones and count as equal among
        // themselves. This keeps the ordering consistent, which std::stable_sort requires.
        if (!za || !zb)
            return za.has_value() && !zb.has_value();
        return *za < *zb;
    });
    return l;
}

QList<TCADFlaechenZeile> CADFlaechenZeilen(const QStringList& slFlaechen) {
    QList<TCADFlaechenZeile> l;
    l.reserve(slFlaechen.size());
    for (const QString& s : slFlaechen)
        l.append(CADFlaechenZeile(s));
    return l;
}

QString GrenztAnFuerKZ(const QString& sKZ) {
    static const QStringList aussen{QStringLiteral("DA"), QStringLiteral("DF"), QStringLiteral("FA"),
                                    QStringLiteral("FG"), QStringLiteral("FD"), QStringLiteral("TA"),
                                    QStringLiteral("KL"), QStringLiteral("WA"), QStringLiteral("RO"),
                                    QStringLiteral("HK"), QStringLiteral("KA")};
    static const QStringList unbeheizt{QStringLiteral("DN"), QStringLiteral("DK"), QStringLiteral("DU"),
                                       QStringLiteral("TN"), QStringLiteral("KN"), QStringLiteral("WN"),
                                       QStringLiteral("WO")};
    if (aussen.contains(sKZ))
        return QStringLiteral("Außenluft");
    if (unbeheizt.contains(sKZ))
        return QStringLiteral("unbeheizt");
    if (sKZ == QLatin1String("WE") || sKZ == QLatin1String("KE"))
        return QStringLiteral("Erdreich");
    // A mark in none of the lists is not guessed; the text asks the user to choose.
    return QStringLiteral("bitte wählen");
}

QString AbziehenFuerKZ(const QString& sKZ, bool bAbzug) {
    return bAbzug && ImAbzugsSatz(sKZ) ? QStringLiteral("1") : QStringLiteral("0");
}

QString LfdNr0Text(int k, const QString& sKZ) {
    // Openings are numbered from 100 upwards, with at least two digits otherwise: k = 3 gives "03"
    // for a wall and "103" for a window "FA".
    return QStringLiteral("%1").arg(ImAbzugsSatz(sKZ) ? k + 100 : k, 2, 10, QLatin1Char('0'));
}

QString CADBeschreibung(const QString& sRef, const QString& sPos) {
    QString s;
    // Gives "Ref.12 / Pos.3" with both values, one part without the slash when the other is
    // missing, and an empty text when both are.
    if (!sRef.isEmpty())
        s = QStringLiteral("Ref.") + sRef;
    if (!sRef.isEmpty() && !sPos.isEmpty())
        s += QStringLiteral(" / ");
    if (!sPos.isEmpty())
        s += QStringLiteral("Pos.") + sPos;
    return s;
}

QString CADRaumTemperatur(const QString& sRaumName) {
    // A case-sensitive substring test: "Badezimmer" gets 23 like "Bad", every name without it gets
    // 20.
    return sRaumName.contains(QStringLiteral("Bad")) ? QStringLiteral("23") : QStringLiteral("20");
}

TQOR_VolumenZeile CADRaumSatz(const TCADRaumZeile& z, const QString& sPjID, const QString& sRaumID,
                              double dAussenTempNorm) {
    TQOR_VolumenZeile r;
    r.sPjID = sPjID;
    r.sHKID = z.sHKID;
    r.sRaumID = sRaumID;
    r.sRaumName = z.sRaum;
    r.sAussentemperatur = TBib::FloatToStr(dAussenTempNorm);
    r.sRaumtemperatur = CADRaumTemperatur(z.sRaum);
    r.sFlaeche = z.sFlaeche;
    r.sCBManGrundFl = QStringLiteral("x");
    r.sGeschoss = z.sGeschoss;
    r.sWNr = z.sWoNr;
    r.sRNr = z.sRaNr;
    r.sVolumen = z.sV;
    return r;
}

TQOR_Kor_MastdatZeile CADBauteilSatz(const TCADFlaechenZeile& f, int k, const QString& sPjID, const QString& sHKID,
                                     const QString& sRaumID, const QString& sID, bool bAbzug) {
    // Only the exact text "true" marks an inner surface. The manual-temperature mark and the
    // temperature are set together, so a temperature in the file is ignored for other surfaces.
    const bool bInnen = f.sInnen == QLatin1String("true");
    TQOR_Kor_MastdatZeile z;
    z.sBau_Art = QStringLiteral("HH");
    z.sKZ_Neu = f.sKZ;
    z.sGrenztAn = GrenztAnFuerKZ(f.sKZ);
    z.sBeschreibung = CADBeschreibung(f.sRef, f.sPos);
    z.sKWert2 = f.sUWert;
    z.sKMittel = f.sUWert;
    z.sManUWert = QStringLiteral("x");
    z.sID = sID;
    z.iIndexVar = 0;
    z.sNummer = sPjID;
    z.sHKID = sHKID;
    z.sRaumID = sRaumID;
    z.sHR = f.sHR;
    z.sManTemp = bInnen ? QStringLiteral("x") : QString();
    if (bInnen)
        z.sTemp = f.sTemp;
    z.sNeigung = f.sNeigung;
    z.sFaktorFl = QStringLiteral("1");
    // Gross and net area start out equal; openings are not subtracted here but only marked through
    // sAbziehen.
    z.sBruttoflaeche = f.sFlaeche;
    z.sNettoflaeche = f.sFlaeche;
    z.sAbziehen = AbziehenFuerKZ(f.sKZ, bAbzug);
    z.sLfdNr0 = LfdNr0Text(k, f.sKZ);
    return z;
}

QList<TCADImportRaum> PlaneCADImport(const QList<TCADRaumZeile>& raeume, const QList<TCADFlaechenZeile>& flaechen,
                                     const QString& sPjID, double dAussenTempNorm, bool bAbzug,
                                     const std::function<QString()>& fnNeueID) {
    // The surfaces of each link key in grid order: one pass, however many rooms.
    QHash<QString, QList<qsizetype>> jeSchluessel;
    for (qsizetype i = 0; i < flaechen.size(); ++i)
        jeSchluessel[flaechen.at(i).sVerknuepf].append(i);
    QList<TCADImportRaum> plan;
    for (const TCADRaumZeile& z : raeume) {
        // A room without an assigned circuit is left out together with its surfaces and uses up no
        // new identifier.
        if (z.sHKID.isEmpty())
            continue;
        TCADImportRaum r;
        r.zeile = z;
        // The room's identifier is created first, since each of its parts below refers to it
        // through r.satz.sRaumID.
        r.satz = CADRaumSatz(z, sPjID, fnNeueID(), dAussenTempNorm);
        int k = 0;
        // Rooms that share a link key each receive all its surfaces; a room without any is still
        // planned, with no parts. The numbering k starts again at 1 in every room.
        for (qsizetype i : jeSchluessel.value(z.sVerknuepf)) {
            const TCADFlaechenZeile& f = flaechen.at(i);
            r.flaechen.append(f);
            r.bauteile.append(CADBauteilSatz(f, ++k, sPjID, z.sHKID, r.satz.sRaumID, fnNeueID(), bAbzug));
        }
        plan.append(std::move(r));
    }
    return plan;
}

// Checks the planned records before they are written. Each unfit record contributes one line with
// its field, and an empty list means that none was found.
QStringList CADUnpassendeTexte(const QList<TCADImportRaum>& plan) {
    QStringList sl;
    for (const TCADImportRaum& r : plan) {
        const QString sRaum = QStringLiteral("Raum %1 (%2)").arg(TextFuerMeldung(r.zeile.sNr, 10),
                                                                TextFuerMeldung(r.zeile.sRaum, 30));
        if (const auto u = UnpassenderText(r.satz))
            sl << QStringLiteral("%1: Feld %2 (%3).").arg(sRaum, u->first, u->second);
        // Parts are counted from 1 in the message, which matches the k given to them in
        // PlaneCADImport.
        for (qsizetype i = 0; i < r.bauteile.size(); ++i)
            if (const auto u = UnpassenderText(r.bauteile.at(i)))
                sl << QStringLiteral("%1, Bauteil %2: Feld %3 (%4).").arg(sRaum).arg(i + 1).arg(u->first, u->second);
    }
    return sl;
}

QString CADSchlussmeldung(int iRaeume, int iBauteile) {
    if (iRaeume == 1)
        return QStringLiteral("Es wurde 1 Raum mit %1 Bauteilen importiert.").arg(iBauteile);
    return QStringLiteral("Es wurden %1 Räume mit %2 Bauteilen importiert.").arg(iRaeume).arg(iBauteile);
}
