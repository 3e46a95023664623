/*
 * Gives access to the fields of a body row by grid column, so that callers can loop over columns
 * instead of naming fields. Text and SetzeText share one column table, with the check box handled
 * apart because it is a bool; GleicheKoerperZeile compares two rows through the same access.
 */
#include "editor/volume/Koerperzeile.h"

#include "common/TBib.h"
#include "common/TQorEinstellungen.h"

namespace {

// The text fields by column; nullptr for the sketch and the check box.
QString TKoerperZeile::*Feld(int iSpalte) {
    using Z = TKoerperZeile;
    // The entries must stand in the order of the KoerperSpalte columns. A forgotten entry at the
    // end compiles and becomes nullptr, so that column would read empty and ignore writes.
    static QString Z::* const aFelder[KoerperSpalte::Anzahl] = {
        &Z::sLfdNr, &Z::sTyp,      nullptr,           &Z::sBeschreibung, nullptr,    &Z::sAZ,
        &Z::sHiRi,  &Z::sA,        &Z::sB,            &Z::sC,       &Z::sD,          &Z::sE,
        &Z::sF,     &Z::sH,        &Z::sAlpha,        &Z::sBeta,    &Z::sVolumen,    &Z::sID,
        &Z::sPjId,  &Z::sKoerper,  &Z::sRotation,     &Z::sDeckeBeheizt, &Z::sBodenBeheizt,
        &Z::sReadOnly, &Z::sKommentar};
    return iSpalte >= 0 && iSpalte < KoerperSpalte::Anzahl ? aFelder[iSpalte] : nullptr;
}

} // namespace

QString TKoerperZeile::Text(int iSpalte) const {
    if (iSpalte == KoerperSpalte::Abziehen)
        return bAbziehen ? QStringLiteral("1") : QStringLiteral("0");
    const auto feld = Feld(iSpalte);
    return feld ? this->*feld : QString();
}

// Only the exact text "1" sets the tick, any other text clears it. Writing to the sketch column or
// an index out of range does nothing.
void TKoerperZeile::SetzeText(int iSpalte, const QString& sText) {
    if (iSpalte == KoerperSpalte::Abziehen) {
        bAbziehen = sText == QLatin1String("1");
        return;
    }
    if (const auto feld = Feld(iSpalte))
        this->*feld = sText;
}

double TKoerperZeile::Zahl(int iSpalte) const {
    return TBib::Text2Zahl(Text(iSpalte));
}

int TKoerperZeile::Code() const {
    return TQorEinstellungen::GanzeZahl(sKoerper, 0);
}

bool TKoerperZeile::Gesperrt() const {
    return TQorEinstellungen::GanzeZahl(sReadOnly, 0) == 1;
}

bool GleicheKoerperZeile(const TKoerperZeile& a, const TKoerperZeile& b) {
    namespace Sp = KoerperSpalte;
    for (int c = 0; c < Sp::Anzahl; ++c) {
        const QString sA = a.Text(c);
        const QString sB = b.Text(c);
        if (sA == sB)
            continue;
        // A neighbour flag never set reads as not heated ("0"), which showing the row writes.
        const auto nachbar = [](const QString& s) { return s.isEmpty() ? QStringLiteral("0") : s; };
        if (c == Sp::DeckeBeheizt || c == Sp::BodenBeheizt) {
            if (nachbar(sA) != nachbar(sB))
                return false;
            continue;
        }
        // These columns count as equal when their numbers match, even if spelled differently, but
        // an empty cell differs from one holding 0. The remaining columns must match as text.
        const bool bZahl = c == Sp::AZ || (c >= Sp::A && c <= Sp::Volumen);
        if (!bZahl || sA.isEmpty() != sB.isEmpty() || a.Zahl(c) != b.Zahl(c))
            return false;
    }
    return true;
}

bool IstCodeEinerVon(const QString& sKoerper, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (sKoerper == QLatin1String(c))
            return true;
    return false;
}
