/*
 * Checks a room's body rows and returns the first failure as message, caption and cursor cell, or
 * nullopt when none is found. PruefeAbmessungen sends each row's cells through
 * PruefeAbmessungZelle and then its dormer geometry through Gaubenfehler; the other checks look at
 * volumes, orientations and the volume total. Row numbers are grid rows counted from 1, so each
 * access to the vector subtracts 1. Bereich turns the requested row into the loop range.
 */
#include "editor/volume/Abmessungspruefung.h"

#include "common/TBib.h"

namespace {

namespace Sp = KoerperSpalte;

const QString sHinweis = QStringLiteral("Hinweis");
const QString sWarnung = QStringLiteral("Warnung");

QString FehlenderWert(int iZeile) {
    return QStringLiteral("Fehlender Wert in Zeile: ") + QString::number(iZeile) + QStringLiteral("\n\n");
}

// The cursor goes to the orientation column of the row, whichever measure is missing.
TPruefFehler Unvollstaendig(int iZeile) {
    return {iZeile, Sp::HiRi,
            FehlenderWert(iZeile) + QString::fromUtf8("Bitte prüfen Sie im Register 'Abmessungen' die vollständige "
                                                      "Erfassung\nder Abmessungen für diesen Raum. \n"),
            sHinweis};
}

TPruefFehler Unplausibel(int iZeile, const char* sGrund) {
    return {iZeile, Sp::HiRi,
            QString::fromUtf8("Bitte Eingabe prüfen in Zeile: ") + QString::number(iZeile) + QStringLiteral("\n\n") +
                QString::fromUtf8(sGrund),
            sHinweis};
}

// The reason a dormer's geometry cannot be built, or nullptr.
const char* Gaubenfehler(int iCode, const TKoerperZeile& z) {
    const double a = z.Zahl(Sp::A), b = z.Zahl(Sp::B), c = z.Zahl(Sp::C), d = z.Zahl(Sp::D), e = z.Zahl(Sp::E);
    const double alpha = z.Zahl(Sp::Alpha), beta = z.Zahl(Sp::Beta);
    // Sizes are compared strictly, so d equal to b fails, while the angle limits are included: 10
    // and 80 pass.
    if (iCode >= 20 && iCode <= 24) {
        if (d >= b)
            return "d muss kleiner b sein!";
        if (c >= a)
            return "c muss kleiner a sein!";
        if (alpha < 10 || alpha > 80)
            return "alpha muss zwischen 10 und 80 Grad sein!";
        // The barrel dormer has no roof pitch of its own; the gable dormer's roof may be steeper
        // than the main roof.
        if (iCode != 22 && (beta < 0 || beta > 80))
            return "beta muss zwischen 0 und 80 Grad sein!";
        // The dormer roof meets the main roof only when it is flatter. Gaube in the surface
        // generator works with alpha − beta and leaves its lengths S and R at 0 unless that is
        // positive. At alpha 45 a beta of 44 passes and 45 fails.
        if (iCode != 23 && beta >= alpha)
            return "beta muss kleiner alpha sein!";
    }
    if (iCode == 21) {
        if (e >= a)
            return "Trapezgaube: e muss kleiner a sein!";
        if (c >= e)
            return "Trapezgaube: c muss kleiner e sein!";
    }
    return nullptr;
}

// The rows to check: all for 0, else the one row (none when it does not exist).
std::pair<int, int> Bereich(const std::vector<TKoerperZeile>& zeilen, int iZeile) {
    const int n = int(zeilen.size());
    if (iZeile == 0)
        return {1, n};
    // An end below the start gives the callers' loops no pass, so a row that does not exist yields
    // no failure. An empty table asked for all rows gives the same pair.
    if (iZeile < 0 || iZeile > n)
        return {1, 0};
    return {iZeile, iZeile};
}

} // namespace

bool PruefeAbmessungZelle(int iSpalte, const TKoerperZeile& zeile, const TZellenStatus& status, int iCode) {
    if (iSpalte == Sp::C && (iCode == 16 || iCode == 17 || iCode == 25 || iCode == 26))
        return true;
    if ((iSpalte == Sp::D || iSpalte == Sp::E) && (iCode == 18 || iCode == 181 || iCode == 182))
        return true;
    // The range test has to stand before bWeiss is indexed. A cell that is not white is not
    // required and passes.
    if (iSpalte < 0 || iSpalte >= Sp::Anzahl || !status.bWeiss[iSpalte])
        return true;
    return zeile.Zahl(iSpalte) > 0;
}

std::optional<TPruefFehler> PruefeAbmessungen(const std::vector<TKoerperZeile>& zeilen,
                                              const std::vector<TZellenStatus>& status, int iZeile) {
    // The order in which a row's cells are tested.
    constexpr int aSpalten[] = {Sp::A, Sp::B, Sp::C, Sp::D, Sp::E, Sp::F, Sp::Alpha, Sp::H};
    const auto [iVon, iBis] = Bereich(zeilen, iZeile);
    for (int i = iVon; i <= iBis; ++i) {
        const TKoerperZeile& z = zeilen[std::size_t(i - 1)];
        // A status list shorter than the rows is tolerated; the remaining rows are checked against
        // a default-built state.
        const TZellenStatus st = std::size_t(i - 1) < status.size() ? status[std::size_t(i - 1)] : TZellenStatus{};
        const int iCode = z.Code();
        for (int s : aSpalten) {
            const bool bMitCode = s == Sp::C || s == Sp::D || s == Sp::E;
            if (!PruefeAbmessungZelle(s, z, st, bMitCode ? iCode : 0))
                return Unvollstaendig(i);
        }
        // Geometry comes after the cells, so a required b left empty is reported as missing and
        // not as "d muss kleiner b sein!".
        if (const char* sGrund = Gaubenfehler(iCode, z))
            return Unplausibel(i, sGrund);
    }
    return std::nullopt;
}

std::optional<TPruefFehler> PruefeAbmessungen(const std::vector<TKoerperZeile>& zeilen, int iZeile) {
    // The states are derived for the whole table, even when a single row is asked for, because
    // they are looked up by row position.
    return PruefeAbmessungen(zeilen, BerechneZellenStatus(zeilen), iZeile);
}

std::optional<TPruefFehler> PruefeVolumenZeilen(const std::vector<TKoerperZeile>& zeilen, int iZeile) {
    const auto [iVon, iBis] = Bereich(zeilen, iZeile);
    // The negated comparison also catches a NaN, which a test for "<= 0" would let through.
    for (int i = iVon; i <= iBis; ++i)
        if (!(zeilen[std::size_t(i - 1)].Zahl(Sp::Volumen) > 0))
            return TPruefFehler{i, Sp::Volumen, FehlenderWert(i) + QString::fromUtf8("Volumen ist ungültig !"),
                                sWarnung};
    return std::nullopt;
}

std::optional<TPruefFehler> PruefeHimmelsrichtung(const std::vector<TKoerperZeile>& zeilen) {
    for (int i = 1; i <= int(zeilen.size()); ++i) {
        const TKoerperZeile& z = zeilen[std::size_t(i - 1)];
        // Only an empty text fails; the content is not compared with the list of directions.
        if (z.Code() > 10 && z.sHiRi.isEmpty())
            return TPruefFehler{i, Sp::HiRi,
                                FehlenderWert(i) + QString::fromUtf8("Bitte prüfen Sie im Register 'Abmessungen' die "
                                                                     "Erfassung\nder Himmelsrichtung für diesen Raum. \n"),
                                sWarnung};
    }
    return std::nullopt;
}

std::optional<TPruefFehler> PruefeVolumen(const QString& sVolumenText, bool bHatZeilen) {
    // The text as shown is judged, not the exact sum: "0,09" fails and "0,10" passes.
    if (!bHatZeilen || TBib::Text2Zahl(sVolumenText) >= 0.1)
        return std::nullopt;
    // No single row is at fault, so row 0 and column -1 leave the cursor where it is.
    return TPruefFehler{0, -1,
                        QString::fromUtf8("Das ausgewählte Volumen ist ungültig !\n\nBitte überprüfen Sie Ihre "
                                          "Eingaben.\n"),
                        sHinweis};
}
