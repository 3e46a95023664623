#include "editor/envelope/Speicherpruefung.h"

#include "editor/envelope/Kennzeichen.h"
#include "common/Laufnummer.h"
#include "common/TBib.h"

namespace {

bool Zwischen(double d, double dMin, double dMax) {
    return d >= dMin && d <= dMax;
}

// Sets column c of every row for which regel gives a new text.
template <typename Regel> void Setze(TFlaechenZeilen& zeilen, int c, TZellAenderungen* pAend, Regel regel) {
    for (int i = 0; i < zeilen.size(); ++i)
        if (const std::optional<QString> s = regel(zeilen.at(i)))
            SetzeZelle(zeilen, i, c, *s, pAend);
}

QString Fehlend(int iZeile, const char* sText) {
    return QStringLiteral("Fehlender Wert in Zeile: ") + QString::number(iZeile + 1) +
           QStringLiteral("\n\n") + QString::fromUtf8(sText);
}

} // namespace

void GWertVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    Setze(zeilen, SpGWert, pAend, [](const TFlaechenZeile& z) -> std::optional<QString> {
        if (z.KZ() == QLatin1String("TA"))
            return std::nullopt;
        if (IstFenster(z.KZ()) && Zwischen(z.Zahl(SpGWert), 0.1, 0.9))
            return std::nullopt;
        return QString();
    });
}

void FsVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    Setze(zeilen, SpFs, pAend, [](const TFlaechenZeile& z) -> std::optional<QString> {
        if (IstFenster(z.KZ()) && z.Text(SpFs).isEmpty())
            return QStringLiteral("0,9");
        return std::nullopt;
    });
}

void FfVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    Setze(zeilen, SpFf, pAend, [](const TFlaechenZeile& z) -> std::optional<QString> {
        if (IstFenster(z.KZ()) && !Zwischen(z.Zahl(SpFf), 0.2, 0.9))
            return QStringLiteral("0,7");
        return std::nullopt;
    });
}

void FcVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    Setze(zeilen, SpFc, pAend, [](const TFlaechenZeile& z) -> std::optional<QString> {
        if ((IstFenster(z.KZ()) || z.KZ() == QLatin1String("TA")) && !Zwischen(z.Zahl(SpFc), 0.2, 1.0))
            return QStringLiteral("1,0");
        return std::nullopt;
    });
}

void NeigungVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    Setze(zeilen, SpNeigung, pAend, [](const TFlaechenZeile& z) -> std::optional<QString> {
        if (!z.Text(SpNeigung).isEmpty())
            return std::nullopt;
        const QString& k = z.KZ();
        if (k == QLatin1String("FA") || k == QLatin1String("FW") || k == QLatin1String("FG") ||
            k == QLatin1String("TA"))
            return QStringLiteral("90");
        if (k == QLatin1String("FD"))
            return QStringLiteral("45");
        return std::nullopt;
    });
}

void FormelVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    Setze(zeilen, SpFormelNr, pAend, [](const TFlaechenZeile& z) -> std::optional<QString> {
        return z.Text(SpFormelNr).isEmpty() ? std::optional<QString>(QStringLiteral("1")) : std::nullopt;
    });
}

void WLZLeeren(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    Setze(zeilen, SpWLSIst, pAend, [](const TFlaechenZeile& z) -> std::optional<QString> {
        return z.Text(SpWLSIst) == QLatin1String("0") ? std::optional<QString>(QString()) : std::nullopt;
    });
}

void VorgabenVorSpeichern(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    GWertVorbelegen(zeilen, pAend);
    FsVorbelegen(zeilen, pAend);
    FfVorbelegen(zeilen, pAend);
    FcVorbelegen(zeilen, pAend);
    NeigungVorbelegen(zeilen, pAend);
    FormelVorbelegen(zeilen, pAend);
    WLZLeeren(zeilen, pAend);
}

void SchreibeLfdNr(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    for (int i = 0; i < zeilen.size(); ++i)
        SetzeZelle(zeilen, i, SpNr, LfdNrText(i + 1), pAend);
}

QList<TPruefMeldung> PruefeZeilen(const TFlaechenZeilen& zeilen) {
    QList<TPruefMeldung> m;
    const int n = int(zeilen.size());
    auto pruefe = [&](int iSpalte, const char* sText, auto bFehlt) {
        for (int i = 0; i < n; ++i)
            if (bFehlt(zeilen.at(i)))
                m.append({i, iSpalte, Fehlend(i, sText)});
    };
    pruefe(SpKZ, "Bauteil-Kennung fehlt !", [](const TFlaechenZeile& z) { return z.KZ().isEmpty(); });
    pruefe(SpUWert, "U-Wert ist ungültig !",
           [](const TFlaechenZeile& z) { return z.Zahl(SpUWert) <= 0 && z.KZ() != QLatin1String("KR"); });
    pruefe(SpBezeichnung, "Keine Bezeichnung vorhanden !",
           [](const TFlaechenZeile& z) { return z.Text(SpBezeichnung).isEmpty(); });
    // The wall and window tests of one row each give their own message.
    for (int i = 0; i < n; ++i) {
        const TFlaechenZeile& z = zeilen.at(i);
        if (!z.Text(SpHR).isEmpty())
            continue;
        if (z.KZ().contains(QLatin1Char('W')))
            m.append({i, SpHR, Fehlend(i, "Keine Himmelsrichtung bei der Wand vorhanden !")});
        if (z.KZ().contains(QLatin1String("FA")))
            m.append({i, SpHR, Fehlend(i, "Keine Himmelsrichtung beim Fenster vorhanden !")});
    }
    pruefe(SpHR, "Keine Himmelsrichtung vorhanden !", [](const TFlaechenZeile& z) {
        return z.Text(SpHR).isEmpty() && (z.KZ() == QLatin1String("TA") || z.KZ() == QLatin1String("TN"));
    });
    pruefe(SpAZ, "Keine Anzahl vorhanden !", [](const TFlaechenZeile& z) {
        return z.Text(SpAZ).isEmpty() && !z.Text(SpBreite).isEmpty() && !z.Text(SpHoehe).isEmpty();
    });
    constexpr double dGMax = 0.99;
    for (int i = 0; i < n; ++i) {
        const TFlaechenZeile& z = zeilen.at(i);
        if (z.KZ() == QLatin1String("TA") && !Zwischen(z.Zahl(SpGWert), 0.0, dGMax)) {
            m.append({i, SpKZ,
                      QStringLiteral("Ungültiger G-Wert in Zeile: ") + QString::number(i + 1) +
                          QStringLiteral("\n\nWert max: ") + TBib::FloatToStr(dGMax) + QStringLiteral(" !")});
            break;
        }
    }
    return m;
}

std::optional<int> UngueltigeDaemmstaerke(const TFlaechenZeilen& zeilen) {
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& s = zeilen.at(i).Text(SpWDIst);
        if (!s.trimmed().isEmpty() && !TBib::IstZahl(s))
            return i;
    }
    return std::nullopt;
}

std::optional<int> FensterMitEinheitsmass(const TFlaechenZeilen& zeilen) {
    for (int i = 0; i < zeilen.size(); ++i) {
        const TFlaechenZeile& z = zeilen.at(i);
        if (z.KZ() == QLatin1String("FA") && z.Zahl(SpBreite) == 1.0 && z.Zahl(SpHoehe) == 1.0)
            return i;
    }
    return std::nullopt;
}
