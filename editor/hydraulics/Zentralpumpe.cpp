/*
 * Builds the grid of the system scheme from the branch records and balances the branches against
 * one central pump. BildeSchema and the text functions only turn data into cells and messages.
 * GleicheZentralpumpeAb changes branches solely through the IStrangRechner it is given and reads
 * the list again after each recalculation, because results come back only through the records. Its
 * steps build on one another: check every branch, find the highest flow temperature, align the
 * branches to it, sum flow and return, add the distribution pipe, then pass the highest head on.
 * An early return leaves the central values unset.
 */
#include "editor/hydraulics/Zentralpumpe.h"

#include "common/TBib.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Rohrreibung.h"

// The order is the row index that BildeSchema uses for its cells, so a title that moves must move
// together with the matching sp[...] assignment.
const std::array<const char*, iZPZeilen> asZPTitel = {
    " Heizkreis",
    " Heizlast [kW]",
    " Wärmeübertragung",
    " Sondereinbauten nach\n dp-Regler",
    " Wärmemengenzähler \n vorhanden?",
    " Druckregler vorhanden?",
    " Sondereinbauten vor\n dp-Regler",
    " Mischer vorhanden?",
    " Heizkreispumpe vorhanden?",
    " Vorlauftemperatur [°C]",
    " Rücklauftemperatur [°C]",
    " Volumenstrom [l/h]",
    " Heizkreis-Differenzdruck [mbar]",
    " Sondereinbauten [mbar]",
    " erforderliche Förderhöhe [mbar]",
    " gewählte Förderhöhe [mbar]",
    " Volumenstromkorrektur [l/h] \n bezogen auf die Systemtemp.",
    " Wichtige Hinweise vorhanden?",
};

namespace {

// Separates the fittings before the regulator from those after it in one string. MischerVorhanden
// writes it and BildeSchema splits at it, so both must use the same text.
const QString sMarke = QStringLiteral("##NACH##");

double Zahl(const QString& s) {
    return TBib::Text2Zahl(s);
}

QString Z(double d) {
    return TBib::FloatToStr(d);
}

bool Vorhanden(const QString& s) {
    return s == QStringLiteral("1") || s == QStringLiteral("x");
}

// Searches by substring because the text is a comma-separated list. Mixers and heat meters are not
// among these names; BildeSchema looks for them separately and shows them in rows of their own.
bool HatSonderEinbau(const QString& sTeil) {
    static const char* const asNamen[] = {"Schmutzfänger",        "Ventil mit Rückflussverhinderer ",
                                          "Schwerkraftbremse",    "Rückschlagklappe",
                                          "Plattenwärmetauscher", "Schnellentlüfter"};
    for (const char* s : asNamen)
        if (sTeil.contains(QString::fromUtf8(s)))
            return true;
    return false;
}

// The pointer leads into the given vector and is invalid once that vector is assigned again, as
// happens after each reload in the balancing.
const TStrangDaten* Finde(const std::vector<TStrangDaten>& straenge, const QString& sHKID) {
    for (const TStrangDaten& s : straenge)
        if (s.sHKID == sHKID)
            return &s;
    return nullptr;
}

// The branch's recalculation left it without a result.
bool OhneErgebnis(const std::vector<TStrangDaten>& straenge, const QString& sHKID) {
    // A branch that is gone from the reloaded list yields false, so its absence alone does not
    // stop the balancing.
    const TStrangDaten* s = Finde(straenge, sHKID);
    return s && s->bVorlaufUngueltig;
}

// The branches to visit, by identifier: a recalculation reloads the list, the visit goes on.
QStringList StrangIDs(const std::vector<TStrangDaten>& straenge) {
    QStringList sl;
    for (const TStrangDaten& s : straenge)
        sl << s.sHKID;
    return sl;
}

} // namespace

QString MischerVorhanden(const std::vector<TSonderEinbauZeile>& zeilen) {
    QString sVor, sNach;
    for (const TSonderEinbauZeile& z : zeilen) {
        // Every position other than "vor", an empty one included, lands behind the marker.
        // Fittings A at "vor" and B elsewhere give "A, ##NACH##B, "; without fittings the text is
        // the marker alone.
        if (z.sPosition == QStringLiteral("vor"))
            sVor += z.sGeraet + QStringLiteral(", ");
        else
            sNach += z.sGeraet + QStringLiteral(", ");
    }
    return sVor + sMarke + sNach;
}

bool HatMischer(const TStrangDaten& s) {
    // Looks through the whole text, so the mixer counts on either side of the marker.
    return s.sSonderEinbauten.contains(QStringLiteral("3-Wege-Mischer"));
}

bool HatEigenePumpe(const TStrangDaten& s) {
    // The mixer takes precedence: a branch with both a mixer and its own pump counts as "M" only,
    // so no branch carries both marks.
    return s.sOhnePumpe.isEmpty() && !HatMischer(s);
}

TZPSchema BildeSchema(const std::vector<TStrangDaten>& straenge) {
    TZPSchema schema;
    schema.bKeineStraenge = straenge.empty();
    schema.anlage[0].sText = QStringLiteral(" Anlage");
    double dLastSumme = 0;
    int iMarkiert = 0;
    for (std::size_t i = 0; i < straenge.size(); ++i) {
        const TStrangDaten& s = straenge[i];
        const bool bLetzte = i + 1 == straenge.size();
        std::array<TZPZelle, iZPZeilen> sp;
        // A text without the marker counts wholly as fitted before the regulator. Otherwise sNach
        // still begins with the marker, which matches none of the searched names.
        const qsizetype iMarke = s.sSonderEinbauten.indexOf(sMarke);
        const QString sVor = iMarke < 0 ? s.sSonderEinbauten : s.sSonderEinbauten.left(iMarke);
        const QString sNach = iMarke < 0 ? QString() : s.sSonderEinbauten.mid(iMarke);

        sp[0].sText = s.sHKName;
        // The rounded load goes into the sum, so that the plant cell adds up from the figures
        // shown in the branch columns.
        const double dLast = TBib::Runde2(Zahl(s.sBerechnRaumHeizL));
        sp[1].sText = Z(dLast);
        dLastSumme += dLast;
        if (s.sFBH == QStringLiteral("x"))
            sp[2] = {QStringLiteral("FBH"), TZPBild::FussbH};
        else
            sp[2].bild = TZPBild::HK;
        sp[3].bild = HatSonderEinbau(sNach) ? TZPBild::LMSond : TZPBild::Leit35;
        sp[4].bild = s.sSonderEinbauten.contains(QStringLiteral("WMZ")) ||
                             s.sSonderEinbauten.contains(QStringLiteral("Wärmezähler"))
                         ? TZPBild::WMZ
                         : TZPBild::Leit;
        // The tests run in ascending priority and a later one overwrites an earlier one: with all
        // three devices present the cell shows USV, with DDR and StrReg it shows StrReg.
        sp[5].bild = TZPBild::Leit;
        if (Vorhanden(s.sDDRVorh))
            sp[5].bild = TZPBild::DDR;
        if (Vorhanden(s.sStrRegVorh))
            sp[5].bild = TZPBild::StrReg;
        if (Vorhanden(s.sUebVorh))
            sp[5].bild = TZPBild::USV;
        sp[6].bild = HatSonderEinbau(sVor) ? TZPBild::LMSond : TZPBild::Leit35;
        if (HatMischer(s))
            sp[7] = {QStringLiteral("M"), TZPBild::Mischer3WM};
        else
            sp[7].bild = TZPBild::Leit;
        // The last column gets the end variant of the picture, since no further branch follows to
        // its right.
        if (HatEigenePumpe(s))
            sp[8] = {QStringLiteral("P"), bLetzte ? TZPBild::StrangMPEnde : TZPBild::StrangMP};
        else
            sp[8].bild = bLetzte ? TZPBild::StrangOPEnde : TZPBild::StrangOP;
        // Counts the branches marked "M" or "P", those with pressure of their own. It reads the
        // texts of rows 7 and 8, so both must be filled before.
        if (!sp[7].sText.isEmpty() || !sp[8].sText.isEmpty())
            ++iMarkiert;
        sp[9].sText = s.sGewVorlaufTemp;
        // A branch not calculated yet has no return temperature: none of 0 °C.
        sp[10].sText = s.sRuecklaufTemp.trimmed().isEmpty() ? sZPKeinWert
                                                            : Z(TBib::RundeN(0, Zahl(s.sRuecklaufTemp)));
        sp[11].sText = s.sVolStrom;
        sp[12].sText = s.sDiffDruckMin;
        sp[13].sText = s.sSonderEBDruckNach;
        sp[14].sText = s.sFoerderhPumpeErf;
        sp[15].sText = s.sFoerderhPumpeGew;
        // Overwrites the rows filled above, so this has to come after them. Name, load and
        // fittings stay visible, as they do not depend on the run.
        if (s.bVorlaufUngueltig) {
            for (int r = 9; r <= 15; ++r)
                sp[std::size_t(r)].sText = sZPKeinWert;
            schema.slVorlaufUngueltig << s.sHKName;
            // Nested in the outer condition, which keeps slOhneDurchfluss a subset of
            // slVorlaufUngueltig, as the message functions expect.
            if (s.bOhneDurchfluss)
                schema.slOhneDurchfluss << s.sHKName;
        }
        sp[17].sText = s.sHinweise;
        schema.straenge.push_back(sp);
    }
    if (!straenge.empty()) {
        // With three branches of which three are marked, no branch depends on the central pump and
        // its cell shows PumpeZOhne; with two marked it shows PumpeZ.
        schema.anlage[8].bild = iMarkiert == int(straenge.size()) ? TZPBild::PumpeZOhne : TZPBild::PumpeZ;
        schema.anlage[1].sText = Z(dLastSumme);
    }
    return schema;
}

QString ZPVorlaufUngueltigText(const QStringList& slNamen, const QStringList& slOhneDurchfluss) {
    // Leaves the names whose reason is the flow temperature. For names A and B with B lacking
    // flow, the first line names A in the singular and the second line names B.
    QStringList slUngueltig;
    for (const QString& s : slNamen)
        if (!slOhneDurchfluss.contains(s))
            slUngueltig << s;
    const QString sNamen = QLatin1Char('\'') + slUngueltig.join(QStringLiteral("', '")) + QLatin1Char('\'');
    QStringList slZeilen;
    if (slUngueltig.size() == 1)
        slZeilen << QStringLiteral("Vorlauftemperatur ungültig! Heizkreis ") + sNamen +
                        QStringLiteral(": Seine Werte und die zentralen Werte der Anlage sind keine "
                                       "Auslegungswerte (xx).");
    else if (!slUngueltig.isEmpty())
        slZeilen << QStringLiteral("Vorlauftemperatur ungültig! Heizkreise ") + sNamen +
                        QStringLiteral(": Ihre Werte und die zentralen Werte der Anlage sind keine "
                                       "Auslegungswerte (xx).");
    // A run without flow lacks inputs, not a flow temperature: named as the prints name it.
    if (!slOhneDurchfluss.isEmpty())
        slZeilen << KeinErgebnisKreiseText(slOhneDurchfluss, slOhneDurchfluss) +
                        (slUngueltig.isEmpty() ? QStringLiteral(" Die zentralen Werte der Anlage sind keine "
                                                                "Auslegungswerte (xx).")
                                               : QString());
    return slZeilen.join(QLatin1Char('\n'));
}

QString ZPAbgleichVerweigertText(const QStringList& slNamen, const QStringList& slOhneDurchfluss) {
    const QString sNicht = QStringLiteral("\n\nDer Abgleich auf die zentrale Pumpe wird nicht ausgeführt: Die "
                                          "zentralen Werte der Anlage hingen von Werten ab, die keine "
                                          "Auslegung sind. ");
    // One branch without flow is enough to switch to the shared wording, which receives both
    // lists. The text below, which speaks of the flow temperature alone, fits only when that is
    // the reason for every name.
    if (!slOhneDurchfluss.isEmpty())
        return KeinErgebnisKreiseText(slNamen, slOhneDurchfluss) + sNicht +
               KeinErgebnisBitteText(slNamen, slOhneDurchfluss);
    return VorlaufUngueltigKreiseText(slNamen) + sNicht + QStringLiteral("Bitte berechnen Sie ") +
           (slNamen.size() == 1 ? QStringLiteral("den Heizkreis") : QStringLiteral("die Heizkreise")) +
           QStringLiteral(" mit einer gültigen Vorlauftemperatur.");
}

TZPAbgleich GleicheZentralpumpeAb(IStrangRechner& rechner, const TVerteilleitung& leitung) {
    TZPAbgleich r;
    std::vector<TStrangDaten> straenge = rechner.LadeStraenge();

    // A branch whose run is no result has no flow, return or head to size the central pump with,
    // whatever its temperature: every branch is checked before anything changes. What it lacks
    // (heating surfaces, a load, a flow temperature its surfaces suffice for) is the planner's to
    // give; recalculated at t_max it would only be changed.
    for (const TStrangDaten& s : straenge)
        if (s.bVorlaufUngueltig) {
            r.slVorlaufUngueltig << s.sHKName;
            if (s.bOhneDurchfluss)
                r.slOhneDurchfluss << s.sHKName;
        }
    // Leaves before the first call that changes a branch, with bAbgeschlossen still false and the
    // list as it was loaded.
    if (!r.slVorlaufUngueltig.isEmpty()) {
        r.straenge = straenge;
        return r;
    }

    double tMax = 0;
    for (std::size_t i = 0; i < straenge.size(); ++i) {
        const double t = Zahl(straenge[i].sGewVorlaufTemp);
        // The strict comparison keeps the leftmost of equal temperatures: 55, 70, 70 gives index
        // 1. Starting from 0 leaves out values that are not positive.
        if (t > tMax) {
            tMax = t;
            r.iSpalteVorlaufMax = int(i);
        }
    }
    if (!(tMax > 0)) {
        r.iSpalteVorlaufMax = -1;
        r.straenge = straenge;
        return r;
    }
    r.dVorlaufMaxC = tMax;

    // Flow-temperature pass: raise the branches without mixer, correct the mixer branches' flow.
    for (const QString& sHKID : StrangIDs(straenge)) {
        // Looked up afresh in each round, because a recalculation in an earlier round may have
        // replaced the vector. A branch no longer in the list is skipped.
        const TStrangDaten* s = Finde(straenge, sHKID);
        if (!s)
            continue;
        const double t = Zahl(s->sGewVorlaufTemp);
        if (!(t < tMax))
            continue;
        if (!HatMischer(*s)) {
            const bool bOk = rechner.BerechneMitVorlauf(sHKID, tMax);
            // Noted before the outcome is checked, so the list also holds the branch at which the
            // balancing stops.
            r.slVorlaufAngehoben << sHKID;
            // From here on s dangles; only sHKID, which belongs to the separate list of
            // identifiers, may still be used.
            straenge = rechner.LadeStraenge();
            if (!bOk || OhneErgebnis(straenge, sHKID)) {
                r.sAbbruchHKID = sHKID;
                // Tells the two failures apart: true means the recalculation stored a run that is
                // no result, false that it stored nothing.
                r.bAbbruchOhneErgebnis = bOk;
                r.straenge = straenge;
                return r;
            }
            continue;
        }
        const double V = Zahl(s->sVolStrom);
        const double tR = TBib::RundeN(0, Zahl(s->sRuecklaufTemp));
        // Keeps the heat carried by the branch: the flow shrinks in the ratio of the temperature
        // spreads. With V = 1000, t = 45, tR = 35 and tMax = 70 it is 1000 * 10 / 35, about 286
        // l/h. If tMax does not exceed the return temperature, the flow stays unchanged and the
        // division is avoided.
        const double dV = tMax - tR > 0 ? V * (t - tR) / (tMax - tR) : V;
        r.volumenstromKorrektur[sHKID] = TBib::RundeN(0, dV);
    }

    // Totals, of branches with a result only: a reload that shows one without ends the balancing.
    for (const TStrangDaten& s : straenge)
        if (s.bVorlaufUngueltig) {
            r.sAbbruchHKID = s.sHKID;
            r.bAbbruchOhneErgebnis = true;
            r.straenge = straenge;
            return r;
        }
    double dHMax = 0, dSummeV = 0, dSummeVT = 0;
    for (const TStrangDaten& s : straenge) {
        // The head a centrally fed branch needs: its chosen head may hold the central pressure of
        // an earlier balancing, which would keep the central pump at that value for good.
        const double H = Zahl(s.sFoerderhPumpeErf);
        const double V = Zahl(s.sVolStrom);
        const auto it = r.volumenstromKorrektur.find(s.sHKID);
        // The corrected flow is only kept in the result and not in the branch record, so it has to
        // be fetched here by HKID; 0 stands for no correction.
        const double Vk = it == r.volumenstromKorrektur.end() ? 0 : it->second;
        const double tR = TBib::RundeN(0, Zahl(s.sRuecklaufTemp));
        // Mixer and own-pump branches have their own pressure: they do not size the central pump.
        if (H > dHMax && !HatMischer(s) && !HatEigenePumpe(s))
            dHMax = H;
        const double dV = Vk > 0 ? Vk : V;
        // Mixer and own-pump branches count here, although they are left out of the head: their
        // water still passes through the distribution pipe.
        dSummeV += dV;
        dSummeVT += tR * dV;
    }
    r.dHMaxMbar = dHMax;
    // Return temperature weighted by flow: 300 l/h at 35 °C and 100 l/h at 55 °C give 16000 / 400
    // = 40 °C. Without any flow it is 0, which avoids dividing by zero.
    r.dRuecklaufC = dSummeV > 0 ? TBib::RundeN(0, dSummeVT / dSummeV) : 0;
    r.dVolStromLh = dSummeV;

    // Distribution pipe.
    double dGefaelle = 0;
    // Uses the total flow at tMax, so both passes over the branches above must be complete. The
    // gradient comes back through dGefaelle.
    const double dpRohr =
        BerechneDruckverlust(leitung.sInnenDZul, leitung.sLaengeZul, tMax, dSummeV, dGefaelle);
    // The surcharge is a percentage of the pipe loss: 40 mbar with 50 % gives 20, so 60 mbar in
    // all. A highest head of 150 mbar then makes 210 mbar at the central pump.
    const double z = dpRohr * Zahl(leitung.sZuschlag) * 0.01;
    r.dZuschlagMbar = z;
    r.dRohrWiderPaM = dGefaelle;
    r.bRohrWidRot = dGefaelle > 150;
    r.dDruckVZulMbar = dpRohr + z;
    r.dDiffDruckZentralMbar = dHMax + r.dDruckVZulMbar;

    // Head pass: centrally fed branches whose chosen head is not H_max get it as their pump's
    // minimum head, so that their valves are set for the central pump's pressure (also when an
    // earlier balancing left a higher one).
    for (const QString& sHKID : StrangIDs(straenge)) {
        const TStrangDaten* s = Finde(straenge, sHKID);
        if (!s)
            continue;
        // An exact comparison is enough, because dHMax is itself a number read from a branch's
        // stored text and not a computed one. Branches already at this head are not recalculated.
        if (Zahl(s->sFoerderhPumpeGew) != dHMax && !HatMischer(*s) && !HatEigenePumpe(*s)) {
            // Hands on the branch head without the loss of the distribution pipe, which is added
            // only for the central pump. The totals stay as computed before this pass; the reloads
            // here do not feed back into them.
            const bool bOk = rechner.BerechneMitPMin(sHKID, dHMax);
            r.slPMinAngehoben << sHKID;
            straenge = rechner.LadeStraenge();
            if (!bOk || OhneErgebnis(straenge, sHKID)) {
                r.sAbbruchHKID = sHKID;
                r.bAbbruchOhneErgebnis = bOk;
                r.straenge = straenge;
                return r;
            }
        }
    }

    // Reached only when every recalculation gave a result, and the sole place that sets the flag;
    // the central texts are filled on this path alone.
    r.bAbgeschlossen = true;
    r.straenge = straenge;
    r.zentral.sVLTemp = Z(tMax);
    r.zentral.sRLTemp = Z(r.dRuecklaufC);
    r.zentral.sVolStr = Z(r.dVolStromLh);
    r.zentral.sDiffDruck = Z(r.dDiffDruckZentralMbar);
    // The typed pipe inputs are passed on unchanged as text, while the computed values are
    // formatted from numbers.
    r.zentral.sZuschlProz = leitung.sZuschlag;
    r.zentral.sZuschlWert = Z(z);
    r.zentral.sLaengeZul = leitung.sLaengeZul;
    r.zentral.sRohrDimZul = leitung.sRohrDimZul;
    r.zentral.sRohrWider = Z(dGefaelle);
    r.zentral.sRohrInDZul = leitung.sInnenDZul;
    r.zentral.sDruckVZul = Z(r.dDruckVZulMbar);
    return r;
}
