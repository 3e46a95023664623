#include "editor/volume/Himmelsrichtung.h"

#include "editor/volume/Koerperkatalog.h"

#include <array>

namespace {

struct TDrehung {
    const char* sRichtung;
    const char* sPlus90;
    const char* sMinus90;
    const char* sGegenueber;
};

// The whole compass in one table; the rows follow the choice list.
constexpr std::array<TDrehung, 8> aDrehungen = {{
    {"N", "O", "W", "S"},
    {"S", "W", "O", "N"},
    {"O", "S", "N", "W"},
    {"W", "N", "S", "O"},
    {"NO", "SO", "NW", "SW"},
    {"SO", "SW", "NO", "NW"},
    {"NW", "NO", "SW", "SO"},
    {"SW", "NW", "SO", "NO"},
}};

const TDrehung* Finde(const QString& sRichtung) {
    for (const TDrehung& d : aDrehungen)
        if (sRichtung == QLatin1String(d.sRichtung))
            return &d;
    return nullptr;
}

} // namespace

const QStringList& Himmelsrichtungen() {
    static const QStringList liste = [] {
        QStringList l;
        for (const TDrehung& d : aDrehungen)
            l << QLatin1String(d.sRichtung);
        return l;
    }();
    return liste;
}

QString DreheHimmelsrichtung(const QString& sRichtung, int iModus, int iAuswahl) {
    const TDrehung* d = Finde(sRichtung);
    QString s;
    if (iModus == 1)
        s = d ? QLatin1String(d->sPlus90) : QString();
    else if (iModus == 3)
        s = d ? QLatin1String(d->sMinus90) : QString();
    else if (iModus == 2 || iModus == 4)
        s = sRichtung;
    if (iAuswahl == 2 && d)
        s = QLatin1String(d->sGegenueber);
    return s;
}

QString RichtungDerSeite(TSeite seite, const QString& sRichtungA) {
    switch (seite) {
    case TSeite::A:
        return DreheHimmelsrichtung(sRichtungA, 2, 1);
    case TSeite::APlus90:
        return DreheHimmelsrichtung(sRichtungA, 1, 1);
    case TSeite::AMinus90:
        return DreheHimmelsrichtung(sRichtungA, 3, 1);
    case TSeite::Gegenueber:
        return DreheHimmelsrichtung(sRichtungA, 2, 2);
    case TSeite::Keine:
        break;
    }
    return QString();
}

TSeitenRichtungen SeitenRichtungen(const QString& sKoerper, const QString& sRichtungA) {
    const QString& d = sRichtungA;
    TSeitenRichtungen r;
    r.sOben = DreheHimmelsrichtung(d, 1, 1);
    r.sLinks = d;
    r.sUnten = DreheHimmelsrichtung(d, 3, 1);
    r.sRechts = d;
    // Rooms, the cellar part and the attic are sketched with side a on the right: the other sides
    // turn the other way round (44 to 46 are mirrored once more).
    if (IstCodeEinerVon(sKoerper, {"13", "18", "40", "41", "42", "43", "44", "45", "46", "50", "181", "182"})) {
        r.sOben = DreheHimmelsrichtung(d, 3, 1);
        r.sLinks = DreheHimmelsrichtung(d, 2, 2);
        r.sUnten = DreheHimmelsrichtung(d, 1, 1);
        if (IstCodeEinerVon(sKoerper, {"44", "45", "46"})) {
            r.sOben = DreheHimmelsrichtung(d, 1, 1);
            r.sUnten = DreheHimmelsrichtung(d, 3, 1);
        }
    }
    if (sKoerper == QLatin1String("19"))
        r.sRechts = DreheHimmelsrichtung(d, 2, 2);

    // Shown for the bodies with envelope surfaces, whose sides carry these directions.
    r.bOben = r.bLinks = r.bUnten = r.bRechts = ErzeugtHuellflaechen(sKoerper);
    // A corner recess shows side a only.
    if (IstCodeEinerVon(sKoerper, {"14", "17"}))
        r.bOben = r.bUnten = r.bRechts = false;
    return r;
}
