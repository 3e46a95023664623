/*
 * Applies the rules for typing into a cell and leaving it, directly on the row model. Zellausgang
 * checks the value against its column's range, resets a refused one, runs the follow-up and
 * refreshes the U-values last, so that they build on the corrected cell. Editorausgang does the
 * follow-up for the separate editor controls. Both only report through flags that net areas need
 * recomputing or a question is due; acting on them is left to the caller.
 */
#include "editor/envelope/Zelleneingabe.h"

#include "editor/envelope/Flaechenform.h"
#include "editor/envelope/UWerte.h"

#include "common/TBib.h"

#include "platform/sys/Formats.h"

QString BezeichnungZuLangText() {
    return QStringLiteral("Sie können max. 128 Zeichen als Bezeichnung erfassen.");
}

QChar GitterTaste(int iSpalte, QChar c) {
    switch (iSpalte) {
    case SpFaktor:
    case SpGWert:
    case SpFf:
    case SpFc:
    case SpAnbauAbzug:
    case SpTemp:
        // The span from ',' to '9' also contains '-', '.' and '/', so these do not end the edit.
        if (c < QLatin1Char(',') || c > QLatin1Char('9'))
            return QChar(13);
        break;
    default:
        break;
    }
    return iSpalte != SpBezeichnung ? platform::decimalCommaKey(c) : c;
}

QChar EditorTaste(QChar c) {
    return platform::decimalCommaKey(c);
}

QStringList GrenztAnEintraege(const QString& sKZ, bool bDIN) {
    QStringList l{QStringLiteral("Außenluft"), QStringLiteral("beheizt"), QStringLiteral("teilbeheizt"),
                  QStringLiteral("unbeheizt")};
    static const QStringList slOhneErdreich{QStringLiteral("DA"), QStringLiteral("DF"), QStringLiteral("FA"),
                                            QStringLiteral("TA")};
    // CBGAChange compares "Erdreich" and "unbeh. Dachboden" letter by letter, so a new wording
    // here has to be made there too.
    if (!slOhneErdreich.contains(sKZ))
        l << QStringLiteral("Erdreich");
    if (bDIN)
        l << QStringLiteral("unbeh. Dachboden");
    return l;
}

bool BruttoNachFormel(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend) {
    const TFlaechenZeile& z = zeilen.at(iZeile);
    const QString sBrutto = TBib::FlaecheNachFormel(FormelAusText(z.Text(SpFormelNr)), z.Text(SpAZ), z.Text(SpBreite),
                                                    z.Text(SpHoehe), z.Text(SpC), z.Text(SpAlpha), z.Zahl(SpFaktor));
    return SetzeZelle(zeilen, iZeile, SpBrutto, sBrutto, pAend);
}

void BruttoVonHand(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend) {
    // Shape, c, alpha and area factor stay in the row.
    for (int c : {SpAZ, SpBreite, SpHoehe})
        SetzeZelle(zeilen, iZeile, c, QString(), pAend);
}

TZellausgang Zellausgang(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, TZellAenderungen* pAend) {
    TZellausgang e;
    if (const TWertebereich* w = WertebereichFuer(iSpalte, zeilen.at(iZeile).KZ())) {
        const TFlaechenZeile& z = zeilen.at(iZeile);
        const bool bGut = ImWertebereich(*w, z, z.Text(iSpalte));
        if (!bGut) {
            e.pAbgelehnt = w;
            e.dMin = w->dMin;
            // The upper limit may depend on the row, so it is taken before the cell is reset.
            e.dMax = WertebereichMax(*w, z);
            SetzeZelle(zeilen, iZeile, iSpalte, QString::fromUtf8(w->sZurueck), pAend);
        }
        switch (w->eFolge) {
        case TWertFolge::Anzahl:
            // Runs after a refusal too, because the reset count changes the gross area as well.
            BruttoNachFormel(zeilen, iZeile, pAend);
            e.bNeuBerechnen = true;
            break;
        case TWertFolge::NeuBerechnen:
            e.bNeuBerechnen = bGut;
            break;
        case TWertFolge::DaemmAnteil:
            // Only fills a gap: a percentage already entered is kept.
            if (bGut && zeilen.at(iZeile).Text(SpProzent).isEmpty())
                SetzeZelle(zeilen, iZeile, SpProzent, QStringLiteral("100"), pAend);
            break;
        case TWertFolge::Nichts:
            break;
        }
    } else if (iSpalte == SpFaktor) {
        BruttoNachFormel(zeilen, iZeile, pAend);
        e.bNeuBerechnen = true;
    } else if (iSpalte == SpBezeichnung && zeilen.at(iZeile).Text(SpBezeichnung).size() > iMaxBezeichnung) {
        SetzeZelle(zeilen, iZeile, SpBezeichnung, zeilen.at(iZeile).Text(SpBezeichnung).left(iMaxBezeichnung), pAend);
        e.bBezeichnungGekuerzt = true;
    }
    UWerteAuffrischen(zeilen, iZeile, TUWertAnlass::Zellausgang, pAend);
    return e;
}

bool FrageROHKFaellig(const TFlaechenZeile& z, double dNettoVorher) {
    return z.KZ() == QLatin1String("FA") && dNettoVorher < 0.1;
}

TEditorausgang Editorausgang(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, TZellAenderungen* pAend) {
    TEditorausgang e;
    // Read before anything is written, since the question depends on the net area from before this
    // edit.
    const double dNettoVorher = zeilen.at(iZeile).Zahl(SpNetto);
    switch (iSpalte) {
    case SpBreite:
    case SpHoehe:
        BruttoNachFormel(zeilen, iZeile, pAend);
        e.bNeuBerechnen = true;
        // Width alone never asks. A window with net area 0 asks once its height is left, one with
        // 1.8 m² does not.
        e.bFrageROHK = iSpalte == SpHoehe && FrageROHKFaellig(zeilen.at(iZeile), dNettoVorher);
        break;
    case SpBrutto:
        e.bNeuBerechnen = true;
        e.bFrageROHK = FrageROHKFaellig(zeilen.at(iZeile), dNettoVorher);
        break;
    case SpNetto:
    case SpUWert:
    case SpHR:
    case SpKZ:
        e.bNeuBerechnen = true;
        break;
    default:
        break;
    }
    return e;
}
