// The stored numbers a circuit run reads, checked before it calculates, and the numbers it would
// write, checked before they are stored: no value of an old or imported database (or one typed
// before the fields were checked) makes a run hang or store NaN, infinity or a number no building
// has.

#include "editor/hydraulics/THydraulikRechnung.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Heizflaechenzeilen.h"

#include "common/TBib.h"

#include <cmath>
#include <optional>

namespace {

// The range of one stored number. bNullErlaubt: 0 also counts as usable (for "none"), below the
// range's positive minimum.
struct TBereich {
    // Empty for ranges shared by several values; the caller then has to pass the name for the
    // message.
    const char* sName; // as the planner knows the value
    // Empty for a number without unit, in which case messages leave out the space before it as
    // well.
    const char* sEinheit;
    double dMin;
    double dMax;
    bool bNullErlaubt = false;
};

// Loads and surcharges of a room: a million watts is far beyond any room (the manual heat load
// refuses more).
constexpr TBereich kRaumtemperatur{"Raumtemperatur", "°C", -50, 60};
// An area is divided by: none (0) or at least 0,01 m².
constexpr TBereich kGrundflaeche{"Grundfläche", "m²", 0.01, 100000, true};
// Accepts 0 or anything from 0.01 to 100, so 0.005 is refused.
constexpr TBereich kLuftwechsel{"Luftwechselrate", "1/h", 0.01, 100, true};
// Loads may be negative, so the limit applies in both directions.
constexpr TBereich kRaumheizlast{"Raumheizlast", "W", -1e6, 1e6};
constexpr TBereich kManHeizlast{"manuelle Raumheizlast", "W", -1e6, 1e6};
constexpr TBereich kTransmission{"Transmissionswärmeverlust", "W", -1e6, 1e6};
constexpr TBereich kLueftung{"Lüftungswärmeverlust", "W", -1e6, 1e6};
constexpr TBereich kWaermebruecken{"Wärmebrückenverlust", "W", -1e6, 1e6};
// A reduction is stored as a negative number, hence the range on both sides of 0.
constexpr TBereich kZuschlag{"Zuschlag/Reduzierung Luftverbund", "W", -1e6, 1e6};
// Heating surfaces.
constexpr TBereich kHKLeistung{"Leistung", "W", 0, 1e6};
constexpr TBereich kExponent{"Exponent", "", 0, 10};
constexpr TBereich kFBHLeistung{"Leistung", "W", 0, 1e6};
constexpr TBereich kFBHFlaeche{"Fläche", "m²", 0.01, 100000, true};
constexpr TBereich kRohrlaenge{"Rohrlänge", "m", 0, 10000};
constexpr TBereich kInnendurchmesser{"Rohrinnendurchmesser", "mm", 0, 1000};
constexpr TBereich kZuleitungLaenge{"Länge der Zuleitung", "m", 0, 10000};
constexpr TBereich kZuleitungDurchm{"Innendurchmesser der Zuleitung", "mm", 0, 1000};
// Special fittings: a kvs of 0 means none; a smaller one than 0,01 m³/h no fitting has.
constexpr TBereich kKvs{"kvs-Wert", "m³/h", 0.01, 10000, true};
constexpr TBereich kAnteil{"Anteil am Volumenstrom", "%", 0, 100};
// The circuit record.
constexpr TBereich kLaengeMax{"Länge zum entferntesten Heizkörper", "m", 0, 10000};
constexpr TBereich kVentilautoritaet{"Ventilautorität", "", 0, 1};
// Shared by several pressures of the circuit record, each of which brings its own name.
constexpr TBereich kDruck{"", "mbar", 0, 100000};
constexpr TBereich kPumpe{"", "", 0, 100000};
constexpr TBereich kRohrInnen{"Rohrinnendurchmesser der Anbindung", "mm", 0, 1000};
constexpr TBereich kZuschlagRohr{"Zuschlag auf die Rohrreibung", "%", 0, 1000};
constexpr TBereich kAussentemp{"Norm-Außentemperatur", "°C", -100, 100};
constexpr TBereich kKvVerteiler{"Verteiler KV offen", "m³/h", 0.01, 10000, true};

QString Zahltext(double d) {
    return TBib::FloatToStr(d);
}

// NaN fails every comparison and so counts as out of range, as does infinity, because both limits
// are finite. With kGrundflaeche, 0 and 0.01 pass while 0.005 does not.
bool ImBereich(double v, const TBereich& b) {
    return (b.bNullErlaubt && v == 0) || (v >= b.dMin && v <= b.dMax);
}

// Names only the two limits; that 0 is also accepted for some ranges does not show in the text.
QString Bereichstext(const TBereich& b) {
    const QString sEinheit = *b.sEinheit ? QLatin1Char(' ') + QString::fromUtf8(b.sEinheit) : QString();
    return Zahltext(b.dMin) + sEinheit + QStringLiteral(" - ") + Zahltext(b.dMax) + sEinheit;
}

// Collects the lines of one owner (a room, a heating surface, the circuit).
class TPruefer {
public:
    // Keeps a reference to the caller's list, which must outlive the object. Several objects can
    // add to the same list one after another.
    TPruefer(QStringList& sl, QString sWo) : m_sl(sl), m_sWo(std::move(sWo)) {}

    // A number stored as text: empty counts as 0, as the calculation reads it.
    void Text(const QString& s, const TBereich& b, const QString& sName = QString()) {
        // The 0 still goes through the range test, so an empty text passes only where the range
        // takes 0, as all ranges above do.
        if (s.trimmed().isEmpty())
            return Zahl(0, b, sName);
        // Tested before the conversion, so that the message can quote the text as it was stored
        // instead of a number made from it.
        if (!TBib::IstZahl(s))
            return Melde(sName, b, QStringLiteral("'") + s + QStringLiteral("' ist keine gültige Zahl"));
        Zahl(TBib::Text2Zahl(s), b, sName);
    }
    // A missing number is tested as 0, the value the calculation puts in its place.
    void Zahl(const std::optional<double>& d, const TBereich& b, const QString& sName = QString()) {
        const double v = d.value_or(0);
        if (ImBereich(v, b))
            return;
        // An exponent of 12, for example, ends in "12 liegt außerhalb des Wertebereichs 0 - 10."
        Melde(sName, b,
              Zahltext(v) + (*b.sEinheit ? QLatin1Char(' ') + QString::fromUtf8(b.sEinheit) : QString()) +
                  QStringLiteral(" liegt außerhalb des Wertebereichs ") + Bereichstext(b));
    }

private:
    // A name passed by the caller replaces the one of the range.
    void Melde(const QString& sName, const TBereich& b, const QString& sWas) {
        m_sl << m_sWo + QStringLiteral(": '") + (sName.isEmpty() ? QString::fromUtf8(b.sName) : sName) +
                    QStringLiteral("' ") + sWas + QLatin1Char('.');
    }
    QStringList& m_sl;
    QString m_sWo;
};

QString RaumText(const TQOR_VolumenZeile& r) {
    return QStringLiteral("Raum ") + r.sGeschoss + QStringLiteral(": ") + RaumLabel(r.sWNr, r.sRNr) +
           r.sRaumName;
}

// The room of a heating-surface row, named as the room hints name it; the identifier when the
// room is not a record of the circuit.
QString RaumVon(const THeizkreisDaten& d, const QString& sRaumID) {
    // Identifiers are compared as stored, and the first matching room gives the name.
    for (const TQOR_VolumenZeile& r : d.raeume)
        if (r.sRaumID == sRaumID)
            return RaumText(r);
    return QStringLiteral("Raum ") + sRaumID;
}

} // namespace

// Collects every problem instead of stopping at the first, so that the planner can correct them in
// one go. An empty list means that all tested values are usable. Only values that matter for this
// kind of circuit are tested, so a leftover in an unused field does not block the run.
QStringList PruefeGespeicherteWerte(const THeizkreisDaten& d, const THydraulikAufruf& a) {
    QStringList sl;
    // The kind of circuit is known only from a single circuit record. With none or several, the
    // radiator branch below is taken.
    const bool bFBH = d.kreisZeilen.size() == 1 && d.kreisZeilen.first().sFBH == QLatin1String("x");
    for (const TQOR_VolumenZeile& r : d.raeume) {
        TPruefer p(sl, RaumText(r));
        p.Text(r.sRaumtemperatur, kRaumtemperatur);
        p.Text(r.sFlaeche, kGrundflaeche);
        p.Text(r.sLuftwechselrate, kLuftwechsel);
        p.Text(r.sBerechnRaumHeizL, kRaumheizlast);
        // The manual load is tested only while its switch is set; an old number behind a cleared
        // switch is ignored.
        if (r.sCBManEingabe == QLatin1String("x"))
            p.Text(r.sManHeizLast, kManHeizlast);
        p.Text(r.sHeizlastTransV, kTransmission);
        p.Text(r.sHeizlastLuefV, kLueftung);
        // These four are stored as numbers, not text, so only their range can be wrong.
        p.Zahl(r.dTranWBR, kWaermebruecken);
        p.Zahl(r.dZPlus1, kZuschlag);
        p.Zahl(r.dZMinus1, kZuschlag);
        p.Zahl(r.dZMinus2, kZuschlag);
    }
    if (bFBH) {
        for (const TQOR_HK_VentileZeile& z : d.fbh) {
            // Underfloor surfaces are named by their room alone, so two faulty ones in a room give
            // lines with the same beginning.
            TPruefer p(sl, RaumVon(d, z.sRaumID) + QStringLiteral(", Fußbodenheizfläche"));
            p.Text(z.sLeistung, kFBHLeistung);
            p.Zahl(z.dFBFlaeche, kFBHFlaeche);
            p.Zahl(z.dRohrlaenge, kRohrlaenge);
            p.Zahl(z.dInDurch, kInnendurchmesser);
        }
        for (const TQOR_VerteilerZeile& v : d.verteiler) {
            TPruefer p(sl, QStringLiteral("Verteiler ") + v.sBezeichnung);
            p.Text(v.sLaengeZul, kZuleitungLaenge);
            p.Text(v.sInnenDurchm, kZuleitungDurchm);
        }
        // The temporary object is enough, since its lines go straight into sl.
        TPruefer(sl, QStringLiteral("Heizkreis ") + a.sHKName).Text(a.sKVVerteiler, kKvVerteiler);
    } else {
        for (const TQOR_HK_VentileZeile& z : d.heizkoerper) {
            // Underfloor surfaces can stand among the radiator rows; they are not tested as
            // radiators.
            if (z.sBauart == sBauartFBH)
                continue;
            TPruefer p(sl, RaumVon(d, z.sRaumID) + QStringLiteral(", Heizkörper ") + z.sHKKomplett);
            p.Text(z.sLeistung, kHKLeistung);
            p.Text(z.sExponent, kExponent);
        }
    }
    // Special fittings and the outdoor temperature are tested for both kinds of circuit.
    for (const TQOR_SonderEBZeile& s : d.sonderEinbauten) {
        TPruefer p(sl, QStringLiteral("Sondereinbau ") + s.sGeraet);
        p.Text(s.sKv, kKvs);
        if (!s.sVolStrAnteil.trimmed().isEmpty())
            p.Text(s.sVolStrAnteil, kAnteil);
    }
    // With none or several circuit records there is no single one whose values could be tested.
    if (d.kreisZeilen.size() == 1)
        sl += PruefeKreisWerte(d.kreisZeilen.first(), a.sHKName, bFBH);
    TPruefer(sl, QStringLiteral("Projekt")).Zahl(a.dAussenTempNormC, kAussentemp);
    return sl;
}

// Needs only the circuit record, its name and its kind, not the rest of the circuit's data.
// Returns its own list, which the check above appends to its lines.
QStringList PruefeKreisWerte(const TQOR_VolumenZeile& k, const QString& sHKName, bool bFBH) {
    QStringList sl;
    TPruefer p(sl, QStringLiteral("Heizkreis ") + sHKName);
    // The branch length is left out for an underfloor circuit, which is calculated without it.
    if (!bFBH)
        p.Text(k.sMaxLaenge, kLaengeMax);
    p.Text(k.sVentilAutori, kVentilautoritaet);
    // The pressures share one range, so the name given here is the only thing that tells them
    // apart in a message.
    p.Text(k.sDDRPVerl, kDruck, QStringLiteral("Druckverlust des Reglers"));
    p.Text(k.sDDRVon, kDruck, QStringLiteral("Einstellwert des Differenzdruckreglers"));
    p.Text(k.sAnsprDr, kDruck, QStringLiteral("Ansprechdruck"));
    p.Zahl(k.dPMinVorgabe, kDruck, QStringLiteral("kleinster Differenzdruck"));
    // Lets the five separate fields be tested in one loop; index 0 is reported as "Förderhöhe
    // Stufe 1".
    const QString* stufen[5] = {&k.sPStufe1, &k.sPStufe2, &k.sPStufe3, &k.sPStufe4, &k.sPStufe5};
    for (int i = 0; i < 5; ++i)
        p.Text(*stufen[i], kPumpe, QStringLiteral("Förderhöhe Stufe %1").arg(i + 1));
    p.Text(k.sPMin, kPumpe, QStringLiteral("Förderhöhe min."));
    p.Text(k.sPMax, kPumpe, QStringLiteral("Förderhöhe max."));
    p.Zahl(k.dRohrInDLStr, kRohrInnen);
    p.Zahl(k.dZuschlProzLStr, kZuschlagRohr);
    return sl;
}

namespace {

// Walks the numbers of a run's results and remembers the first that is not finite.
class TEndlich {
public:
    // Once a value has been found, later calls change nothing, so the order of the calls decides
    // which one is reported.
    void Pruefe(const QString& sWo, const char* sSpalte, double d) {
        if (m_s.isEmpty() && !std::isfinite(d))
            m_s = sWo + QStringLiteral(": '") + QString::fromUtf8(sSpalte) + QStringLiteral("' = ") +
                  Zahltext(d);
    }
    // A number the run writes as text.
    void Pruefe(const QString& sWo, const char* sSpalte, const QString& s) {
        // A number already turned into text can no longer be tested with isfinite, so its spelling
        // is searched, in upper or lower case. This also finds "-inf" and "infinity".
        if (m_s.isEmpty() && (s.contains(QLatin1String("NAN"), Qt::CaseInsensitive) ||
                              s.contains(QLatin1String("INF"), Qt::CaseInsensitive)))
            m_s = sWo + QStringLiteral(": '") + QString::fromUtf8(sSpalte) + QStringLiteral("' = ") + s;
    }
    void Raum(const QString& sWo, const TRaumDaten& r) {
        Pruefe(sWo, "RHL", r.dZuDeckendeLastW);
        Pruefe(sWo, "Raumtemperatur", r.dRaumTempC);
        Pruefe(sWo, "SpezRHzL", r.dSpezRHzLWm2);
    }
    // Empty as long as every tested number was finite.
    QString m_s;
};

// Builds the same wording as RaumText, but from the room data of the run instead of the stored
// record.
QString Wo(const TRaumDaten& r) {
    return QStringLiteral("Raum ") + r.sGeschoss + QStringLiteral(": ") + RaumLabel(r.sWNr, r.sRNr) +
           r.sRaumName;
}

} // namespace

// Returns place, column and value of the first number that is not finite, or an empty text if
// there is none. Radiators come first, then underfloor surfaces, then the circuit, so a bad room
// value is reported ahead of the circuit total it may have spoiled.
QString NichtEndlicherWert(const THeizkreisRechnung& r) {
    TEndlich e;
    // The room columns and the load-factor columns both kinds of heating surface write.
    const auto schritt1 = [&e](const QString& sWo, const TRaumDaten& raum, const auto& s) {
        e.Raum(sWo, raum);
        e.Pruefe(sWo, "AnteilRHL", s.dAnteilRHLW);
        e.Pruefe(sWo, "F", s.dF);
        e.Pruefe(sWo, "Ueberdim", s.dUeberdim);
        e.Pruefe(sWo, "NormLeistungKor", s.dNormLeistungKorW);
        e.Pruefe(sWo, "VLTempErfHK", s.dVLTempErfHKC);
    };
    // Separate from schritt1 because a radiator holds both groups in one result, while an
    // underfloor surface has them split over steps 1a and 1b. The generic parameter lets one
    // function read either type by its member names.
    const auto fluss = [&e](const QString& sWo, const auto& s) {
        e.Pruefe(sWo, "RuecklTemp", s.dRuecklTempC);
        e.Pruefe(sWo, "PTatsaechl", s.dPTatsaechlW);
        e.Pruefe(sWo, "M_str", s.dMStrKgh);
        e.Pruefe(sWo, "M_str15", s.dMStr15Kgh);
    };
    // Covers the valve columns that both kinds share; the additional underfloor ones are tested in
    // their own loop.
    const auto ventil = [&e](const QString& sWo, const auto& v) {
        e.Pruefe(sWo, "Dperf", v.dDperf);
        e.Pruefe(sWo, "Dpv", v.dDpv);
        e.Pruefe(sWo, "Kv", v.dKv);
    };
    for (const THeizkoerperSchreiben& w : r.heizkoerper) {
        const QString sWo = Wo(w.raum);
        // The flags are checked first because a step that did not run has left no results worth
        // testing.
        if (w.bSchritt1) {
            schritt1(sWo, w.raum, w.schritt1);
            fluss(sWo, w.schritt1);
        }
        if (w.bVentil)
            ventil(sWo, w.ventil);
    }
    for (const TFBHSchreiben& w : r.fbh) {
        const QString sWo = Wo(w.raum);
        if (w.bSchritt1) {
            schritt1(sWo, w.raum, w.schritt1a);
            fluss(sWo, w.schritt1b);
            // Exists only for underfloor surfaces and so is not part of the shared functions.
            e.Pruefe(sWo, "M_str_min", w.schritt1b.dMStrMinKgmin);
        }
        if (w.bVentil) {
            ventil(sWo, w.ventil);
            e.Pruefe(sWo, "VAnschluss", w.ventil.sVAnschluss);
            e.Pruefe(sWo, "Entfernung", w.ventil.sEntfernung);
            e.Pruefe(sWo, "DpVert", w.ventil.dDpVert);
        }
    }
    const QString sKreis = QStringLiteral("Heizkreis");
    // Circuit values are tested whether or not any row was calculated.
    e.Pruefe(sKreis, "GewVorlaufTemp", r.dVorlaufC);
    e.Pruefe(sKreis, "RuecklaufTemp", r.dRuecklaufMittelC);
    const THeizkreisHzLast& s = r.summen;
    // All pairs in the braces must have the same type, a column name and a double. A value held as
    // text does not fit in and needs a call of its own, as RohrWiderLStr has below.
    for (const auto& [sSpalte, d] :
         {std::pair{"Flaeche", s.dFlaecheM2}, std::pair{"BerechnRaumHeizL", s.dBerechnRaumHeizLKW},
          std::pair{"HeizlastTransV", s.dHeizlastTransVKW}, std::pair{"HeizlastLuefV", s.dHeizlastLuefVKW},
          std::pair{"TranWBR", s.dTranWBRKW}, std::pair{"SpezRaumHeizL", s.dSpezRaumHeizLWm2}})
        e.Pruefe(sKreis, sSpalte, d);
    const TVentilKreisErgebnis& k = r.ventile.kreis;
    for (const auto& [sSpalte, d] :
         {std::pair{"VolStrom", k.dVolStrom}, std::pair{"VolStrom15", k.dVolStrom15},
          std::pair{"DiffDruck", k.dDiffDruck}, std::pair{"SonderEBDruckVor", k.dSonderEBDruckVor},
          std::pair{"SonderEBDruckNach", k.dSonderEBDruckNach}, std::pair{"DiffDruckMin", k.dDiffDruckMin},
          std::pair{"FoerderhPumpeErf", k.dFoerderhPumpeErf},
          std::pair{"FoerderhPumpeGew", k.dFoerderhPumpeGew}, std::pair{"DDRVon", k.dDDRVon},
          std::pair{"DPNetz", k.dDPNetz}, std::pair{"DPSystem", k.dDPSystem},
          std::pair{"DPVentileWeit", k.dDPVentileWeit}, std::pair{"DPVentileMittel", k.dDPVentileMittel},
          std::pair{"DPVentileNah", k.dDPVentileNah}, std::pair{"Steil", k.dSteil},
          std::pair{"RWert", k.dRWert}, std::pair{"StrRegKV", k.dStrRegKV}})
        e.Pruefe(sKreis, sSpalte, d);
    e.Pruefe(sKreis, "RohrWiderLStr", k.sRohrWiderLStr);
    // These two are reported under a descriptive label instead of a column name.
    e.Pruefe(sKreis, "Pumpe: Volumenstrom", k.dPumpeVolStromErfM3h);
    e.Pruefe(sKreis, "Pumpe: Förderhöhe", k.dPumpeFoerderhoeheErfM);
    // There is a rating only when a pump was judged during the run; its limits and stages are
    // tested one by one.
    if (r.pumpe) {
        e.Pruefe(sKreis, "PMin", r.pumpe->sPMin);
        e.Pruefe(sKreis, "PMax", r.pumpe->sPMax);
        for (const QString& st : r.pumpe->asStufen)
            e.Pruefe(sKreis, "PStufe", st);
    }
    return e.m_s;
}
