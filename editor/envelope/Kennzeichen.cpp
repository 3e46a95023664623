#include "editor/envelope/Kennzeichen.h"

#include "platform/sys/Messages.h"

namespace {

constexpr unsigned F = kzFenster;
constexpr unsigned A = kzAbzug;
constexpr unsigned H0 = kzOhneHimmelsrichtung;
constexpr unsigned E0 = kzOhneErdreich;
constexpr unsigned NF = kzFolgtFenster;
constexpr unsigned WL = kzWaehlenWirdAussenluft;
constexpr unsigned D0 = kzOhneIstDaemmung;
constexpr unsigned S0 = kzOhneKZSumme;
constexpr unsigned TO = kzTraegerOeffnung;
constexpr unsigned TI = kzTraegerInnentuer;
constexpr unsigned TD = kzTraegerDachfenster;
constexpr unsigned TK = kzTraegerKorrektur;
using Ab = TAbzugAn;

// Code, description, list position, adjacency default, catalogue type, catalogue code, help column,
// blanks, groups, where its deduction goes. The default of the temperature factor FX is the
// common table's (common/Bauteilkennzeichen.h): the room's heat load takes it too.
const QList<TKZEintrag> aKZ = {
    {"DA", "Dach", 1, "Außenluft", "Dach", "DA", 1, 2, H0 | E0 | TD | TK, Ab::EigenerKZ},
    {"DH", "Flachdach hinterlüftet", 0, "", "Flachdach", "DA", 1, 2, H0 | TK, Ab::EigenerKZ},
    {"DK", "Decke gegen unbeheizten Spitzboden", 4, "unbeheizt", "Kehlbalkendecke", "KB", 1, 2, H0 | TK,
     Ab::EigenerKZ},
    {"DN", "Decke gegen nicht ausgebauten Dachraum", 3, "unbeheizt", "Oberste Geschossdecke", "OG", 1, 2,
     H0 | TK, Ab::EigenerKZ},
    {"DU", "Decke gegen unbeheizte Räume", 0, "", "Oberste Geschossdecke", "OG", 1, 2, H0 | TK,
     Ab::EigenerKZ},
    {"DF", "Flachdach", 2, "Außenluft", "Flachdach", "DA", 1, 2, H0 | E0 | TD | TK, Ab::EigenerKZ},
    {"FA", "Fenster außen, verglaste Außentür, (Balkon usw.)", 5, "Außenluft", "Fenster", "AF", 1, 2,
     F | A | E0 | WL | D0 | TK, Ab::Oeffnung},
    {"TA", "Haustür", 7, "Außenluft", "Außentuer", "AF", 1, 2, A | E0 | D0 | TK, Ab::Oeffnung},
    {"TN", "Tür zum unbeheizten Nebenraum", 8, "unbeheizt", "Innentür", "TN", 1, 2, A | TK,
     Ab::Innentuer},
    {"FW", "Fenster zum Wintergarten", 0, "", "Fenster", "AF", 1, 2, F | A | D0 | TK, Ab::Oeffnung},
    {"FD", "Dachfenster", 16, "Außenluft", "Fenster", "DF", 1, 2, F | A | WL | D0 | TK, Ab::Dachfenster},
    {"FG", "Gaubenfenster", 6, "Außenluft", "Fenster", "DF", 1, 2, F | A | D0 | TK, Ab::Dachfenster},
    {"HK", "Heizkörpernische", 18, "Außenluft", "Heizkörpernische", "HK", 1, 1, A | NF | S0,
     Ab::Oeffnung},
    {"KA", "Fußboden gegen außen", 0, "", "Kellerdecke", "BA", 1, 2, H0 | TK, Ab::EigenerKZ},
    {"KE", "Fußboden gegen Erdreich", 15, "Erdreich", "Kellerdecke", "BE", 1, 2, H0 | TK,
     Ab::EigenerKZ},
    {"KF", "Fußboden gegen Erdreich", 0, "", "Kellerdecke", "BE", 1, 2, H0 | TK, Ab::EigenerKZ},
    {"KL", "Fußboden gegen Außenluft", 10, "Außenluft", "Kellerdecke", "BA", 2, 2, H0 | TK,
     Ab::EigenerKZ},
    {"KN", "Fußboden gegen unbeheizt", 9, "unbeheizt", "Kellerdecke", "BK", 2, 2, H0 | TK,
     Ab::EigenerKZ},
    {"KP", "Fußboden gegen unbeheizt", 0, "", "Kellerdecke", "BK", 2, 2, H0 | TK, Ab::EigenerKZ},
    {"KR", "Korrekturzeile (Flächenabzug am vorherigen Bauteil)", 11, "", "", "KR", 2, 2, A,
     Ab::Korrektur},
    {"KS", "Fußboden gegen Erdreich", 0, "", "Kellerdecke", "BE", 2, 2, H0 | TK, Ab::EigenerKZ},
    {"RO", "Rollladenkasten", 17, "Außenluft", "Rollladenkasten", "RO", 2, 1, A | NF | S0, Ab::Oeffnung},
    {"WA", "Wand außen", 12, "Außenluft", "Außenwand", "WA", 2, 2, TO | TK, Ab::EigenerKZ},
    {"WD", "Wand Drempelraum", 0, "", "Außenwand", "WA", 2, 2, TI | TK, Ab::EigenerKZ},
    {"WE", "Wand Erdreich", 13, "Erdreich", "Außenwand", "WE", 2, 2, TO | TK, Ab::EigenerKZ},
    {"WH", "Wand hinterlüftet", 0, "", "Außenwand", "WA", 2, 2, TK, Ab::EigenerKZ},
    {"WC", "Wand gegen außen im beheizten Keller", 0, "", "Außenwand", "WC", 2, 2, 0, Ab::EigenerKZ},
    {"WN", "Wand zum Nebenraum (niedriger oder höher beheizt)", 14, "unbeheizt", "Außenwand", "WK", 2,
     2, TI | TK, Ab::EigenerKZ},
    {"WO", "Wand gegen unbeh. Keller ohne Perimeterdämmung", 0, "", "Außenwand", "WK", 2, 2, TI | TK,
     Ab::EigenerKZ},
    {"WQ", "Wand gegen unbeh. Keller mit Perimeterdämmung", 0, "", "Außenwand", "WK", 2, 2, TI | TK,
     Ab::EigenerKZ},
    {"WW", "Wand gegen Wintergarten", 0, "", "Außenwand", "WA", 2, 2, TO | TK, Ab::EigenerKZ},
    {"ZD", "Zusätzliche Dämmfläche", 0, "", "Außenwand", "ZD", 2, 3, TK, Ab::EigenerKZ},
    {"KK", "", 0, "", "Kellerdecke", "BE", 0, 0, H0 | TK, Ab::EigenerKZ},
};

// Catalogue codes that become editor codes ("VonIWU"); every other text passes unchanged.
struct TKatalogKZ {
    const char* sKatalog;
    const char* sEditor;
};
constexpr TKatalogKZ aVonIWU[] = {{"GI", "WA"}, {"DR", "WA"}, {"AF", "FA"}, {"BE", "KK"}, {"BK", "KN"},
                                  {"BA", "KL"}, {"KB", "DK"}, {"OG", "DN"}, {"WK", "WN"}};

// Catalogue codes that a correction row may still carry in the code column of older rows.
constexpr const char* aKorrekturTraegerKatalog[] = {"BK", "OG"};

QString Text(const char* s) {
    return QString::fromUtf8(s);
}

QStringList Memo(int iMemo) {
    QStringList l;
    for (const TKZEintrag& e : aKZ)
        if (e.iMemo == iMemo)
            l << Text(e.sKZ) + QString(e.iLeer, QLatin1Char(' ')) + Text(e.sBeschreibung);
    return l;
}

QString BeschreibungAusMemo(const QStringList& memo, const QString& sKZ) {
    QString s;
    for (const QString& z : memo)
        if (z.left(2) == sKZ)
            s = z.mid(2).trimmed();
    return s;
}

} // namespace

const QList<TKZEintrag>& KZTabelle() {
    return aKZ;
}

const TKZEintrag* KZEintrag(const QString& sKZ) {
    for (const TKZEintrag& e : aKZ)
        if (sKZ == QLatin1String(e.sKZ))
            return &e;
    return nullptr;
}

bool HatKZGruppe(const QString& sKZ, unsigned iGruppe) {
    const TKZEintrag* e = KZEintrag(sKZ);
    return e && (e->iGruppen & iGruppe) != 0;
}

bool IstFenster(const QString& sKZ) {
    return HatKZGruppe(sKZ, kzFenster);
}

QString GrenztAnVorgabe(const QString& sKZ) {
    const TKZEintrag* e = KZEintrag(sKZ);
    return e ? Text(e->sGrenztAnVorgabe) : QString();
}

std::optional<QString> KatalogBauteilartErmitteln(const QString& sKZ, const QString& sKatalogKZ) {
    if (sKZ == QLatin1String("DN") && sKatalogKZ == QLatin1String("KB"))
        return QStringLiteral("Kehlbalkendecke");
    if (const TKZEintrag* e = KZEintrag(sKZ))
        return Text(e->sKatalogArt);
    if (sKZ == QLatin1String("KB"))
        return QStringLiteral("Kehlbalkendecke");
    if (sKZ == QLatin1String("OG"))
        return QStringLiteral("Oberste Geschossdecke");
    return std::nullopt;
}

QString KatalogBauteilart(const QString& sKZ, const QString& sKatalogKZ) {
    const std::optional<QString> s = KatalogBauteilartErmitteln(sKZ, sKatalogKZ);
    if (s)
        return *s;
    platform::showMessage(QStringLiteral("Nicht erkanntes KZ !"), QStringLiteral("Warnung"));
    return QString();
}

QString KZUmsetzenIWU(const QString& sKZ, const QString& sRichtung) {
    if (sRichtung == QLatin1String("VonIWU")) {
        for (const TKatalogKZ& k : aVonIWU)
            if (sKZ == QLatin1String(k.sKatalog))
                return Text(k.sEditor);
    } else if (sRichtung == QLatin1String("NachIWU")) {
        if (const TKZEintrag* e = KZEintrag(sKZ))
            return Text(e->sKatalogKZ);
    }
    return sKZ;
}

QString WandKZFuerGrenztAn(const QString& sGrenztAn, const QString& sKZ) {
    if (sGrenztAn == QStringLiteral("Außenluft"))
        return QStringLiteral("WA");
    if (sGrenztAn == QLatin1String("Erdreich"))
        return QStringLiteral("WE");
    if (sGrenztAn == QLatin1String("unbeheizt") || sGrenztAn == QLatin1String("teilbeheizt") ||
        sGrenztAn == QLatin1String("beheizt"))
        return QStringLiteral("WN");
    return sKZ;
}

bool IstTraegerFuer(const QString& sAbzug, const QString& sTraeger) {
    const TKZEintrag* e = KZEintrag(sAbzug);
    const TAbzugAn an = e ? e->eAbzugAn : TAbzugAn::EigenerKZ;
    switch (an) {
    case TAbzugAn::EigenerKZ:
        return sTraeger == sAbzug;
    case TAbzugAn::Oeffnung:
        return HatKZGruppe(sTraeger, kzTraegerOeffnung);
    case TAbzugAn::Innentuer:
        return HatKZGruppe(sTraeger, kzTraegerInnentuer);
    case TAbzugAn::Dachfenster:
        return HatKZGruppe(sTraeger, kzTraegerDachfenster);
    case TAbzugAn::Korrektur:
        for (const char* s : aKorrekturTraegerKatalog)
            if (sTraeger == QLatin1String(s))
                return true;
        return HatKZGruppe(sTraeger, kzTraegerKorrektur);
    }
    return false;
}

bool AbzugBrauchtGleicheHimmelsrichtung(const QString& sAbzug) {
    const TKZEintrag* e = KZEintrag(sAbzug);
    return !e || (e->eAbzugAn != TAbzugAn::Dachfenster && e->eAbzugAn != TAbzugAn::Korrektur);
}

QStringList LadeKZListe() {
    QStringList l(18);
    for (const TKZEintrag& e : aKZ)
        if (e.iListe > 0)
            l[e.iListe - 1] = Text(e.sKZ);
    return l;
}

QStringList MemoKZ1() {
    return Memo(1);
}

QStringList MemoKZ2() {
    return Memo(2);
}

QString KZBeschreibung(const QString& sKZ) {
    const QString s = BeschreibungAusMemo(MemoKZ1(), sKZ);
    return s.isEmpty() ? BeschreibungAusMemo(MemoKZ2(), sKZ) : s;
}

QString KZBildGruppe(const QString& sKZ) {
    // Group of the picture, then its codes.
    static const char* const aGruppen[][2] = {
        {"Aa", "WA WH WW ZD RO HK WC"}, {"Dg", "DA"}, {"Df", "DH DF"}, {"Dk", "DK"}, {"Gd", "DN DU"},
        {"Fe", "FA FW FD FG"},          {"Te", "TA TN"}, {"Kb", "KA KS KF KE KK"}, {"Kp", "KL KP KN"},
        {"Id", "WD"},                   {"Ae", "WE"}, {"Ig", "WN"}, {"Ik", "WO WQ"}, {"Kr", "KR"},
    };
    if (sKZ.size() != 2 || sKZ.contains(QLatin1Char(' ')))
        return {};
    for (const auto& g : aGruppen)
        if (QLatin1String(g[1]).contains(sKZ))
            return QLatin1String(g[0]);
    return {};
}
