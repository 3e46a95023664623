// Own components built layer by layer: the menu "Detailiert" hands them to the component editor
// zyr.so, loaded by full path from the program folder for each action and unloaded again.
#include "catalogue/TDlgBtAuswahlGesamt.h"

#include "catalogue/OstrelLog.h"
#include "outside/zyr/Zyr.h"
#include "outside/zyr/ZyrUebergabe.h"

#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QLabel>

namespace {

const QString sBibliothek = QStringLiteral("zyr.so");

void FehlerBox(const QString& sText) {
    platform::showMessage(sText, QStringLiteral("Fehler"), platform::Buttons::Ok);
}

// A code the library returned into the record; false for none, and for one that would be cut
// (a cut code could name another component).
bool SetzeCode(char* p, const QString& sCode) {
    // SchreibeText answers false when the text does not fit its field, so success here means the
    // record holds the whole code.
    return !sCode.isEmpty() && zyr::SchreibeText(p, zyr::kCode, sCode);
}

// A code the library returned: copied at once, while the library is still loaded.
QString KopiereCode(const char* p) {
    // Null becomes an empty string, the same as an empty code, so the callers need only one test
    // for a failed call.
    return p ? zyr::LiesText(p, {0, 64}) : QString();
}

} // namespace

void TDlgBtAuswahlGesamt::ZyrLog(const QString& sText) const {
    WriteLog(sText, LogDateiName());
}

// Row 0 does not count as a component. With rows() = 4 the rows 1 to 3 give a code; a current row
// of -1, 0 or 4 gives an empty string.
QString TDlgBtAuswahlGesamt::AktuellerCode(const platform::Grid* pGrid) const {
    const int iRow = pGrid->currentGridRow();
    return iRow >= 1 && iRow < pGrid->rows() ? pGrid->cell(cCode, iRow) : QString();
}

// Prepares the record that the menu actions pass to the library. The buffer is created once and
// then reused, so kSanCode and the three flags are reset here; otherwise a print request from an
// earlier action would still be set in the next one. False means that the row's code does not fit
// although the action needs one, and the user has been told. True does not prove that a row is
// selected: the code can be empty, which Bearbeiten, Kopieren and Löschen test themselves.
bool TDlgBtAuswahlGesamt::FillZyrUebergabe(bool bCodeNoetig) {
    if (!pZyrUebergabe)
        pZyrUebergabe = std::make_unique<QByteArray>(zyr::kUebergabeBytes, '\0');
    char* p = pZyrUebergabe->data();
    const QString sZeilenCode = AktuellerCode(GrdBtAuswahl_EB);
    const bool bCodePasst = zyr::SchreibeText(p, zyr::kCode, sZeilenCode);
    zyr::SchreibeText(p, zyr::kSanCode, QString());
    // Type and typology are only described to the editor: a longer text is cut to its field.
    zyr::SchreibeText(p, zyr::kBauteil, sBauteil);
    zyr::SchreibeText(p, zyr::kTypologie, sTypologie2);
    for (int i : {zyr::kNurAnzeigen, zyr::kDrucken, zyr::kSanDrucken})
        zyr::SchreibeFlag(p, i, false);
    if (bCodePasst)
        return true;
    // A cut code could name another component: the editor gets none.
    zyr::SchreibeText(p, zyr::kCode, QString());
    if (!bCodeNoetig)
        return true;
    platform::showMessage(QStringLiteral("Der Code \"%1\" des Bauteils passt nicht in die Übergabe an den "
                                         "Bauteileditor (höchstens %2 Zeichen).\n\nDas Bauteil wird nicht "
                                         "verändert.")
                              .arg(sZeilenCode)
                              .arg(zyr::kCode.iLaenge - 1),
                          QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

// Runs one action between loading and unloading the library. The names in exporte are looked up
// before aufrufe starts, so a library lacking one of them is refused before any of its functions
// is called. Gelaufen only says that aufrufe was run, not that its calls succeeded; callers carry
// that out in variables captured by reference. FillZyrUebergabe must have run before, as
// pZyrUebergabe is dereferenced for the log.
TDlgBtAuswahlGesamt::TZyrLauf TDlgBtAuswahlGesamt::ZyrAktion(const QString& sAktion,
                                                           const QList<const char*>& exporte,
                                                           const std::function<void(platform::Library&)>& aufrufe) {
    ZyrLog(QStringLiteral("Aufruf zyr.so aus Ostrel.so: ") + sAktion);
    ZyrLog(ZyrUebergabeText(*pZyrUebergabe));
    TZyrLauf lauf = TZyrLauf::NichtGeladen;
    {
        platform::Library bibliothek;
        if (bibliothek.loadFromProgramFolder(sBibliothek)) {
            // Points to an object on the stack, so it is valid only inside this block and is
            // cleared right after the unload.
            hZyrDll = &bibliothek;
            lauf = TZyrLauf::Gelaufen;
            for (const char* pName : exporte)
                if (!bibliothek.symbol(pName)) {
                    // The loader's own text, in a box of its own.
                    platform::showMessage(bibliothek.errorText(), QStringLiteral("GetLastError"),
                                          platform::Buttons::Ok, platform::Icon::Information);
                    lauf = TZyrLauf::ExportFehlt;
                    break;
                }
            if (lauf == TZyrLauf::Gelaufen)
                aufrufe(bibliothek);
            // After this, pointers returned by the library are dead; only copies such as those of
            // KopiereCode may leave aufrufe.
            bibliothek.unload();
            hZyrDll = nullptr;
        }
    }
    ZyrLog(QStringLiteral("Ende Aufruf zyr.so aus Ostrel.so: ") + sAktion);
    return lauf;
}

void TDlgBtAuswahlGesamt::ZeigeEigenenTab() {
    if (!platform::isActivePage(TsEigeneBauteile) && platform::isTabVisible(TsEigeneBauteile))
        platform::activatePage(TsEigeneBauteile);
}

// Creates the component and opens the editor on it within one load of the library. sNeu stays
// empty if the library did not load, an export is missing or no usable code came back; the grid is
// then left as it is.
void TDlgBtAuswahlGesamt::EigBtNeuanlegenClick() {
    FillZyrUebergabe(false); // the current row's code is only a hint for a new component
    char* p = pZyrUebergabe->data();
    QString sNeu;
    ZyrAktion(QStringLiteral("Neu"), {"_ShowDialog", "_BtAnlegen"}, [&](platform::Library& bib) {
        ZyrLog(QStringLiteral("Start der Methode Neu"));
        sNeu = KopiereCode(bib.function<ZyrCodeFn>("_BtAnlegen")(p));
        // Replaces the current row's hint in the record, because _ShowDialog is given the same
        // record and must find the new component there.
        if (!SetzeCode(p, sNeu)) {
            sNeu.clear();
            FehlerBox(QStringLiteral("Fehler beim Anlegen."));
            return;
        }
        ZyrLog(QStringLiteral("Start der Methode Show"));
        bib.function<ZyrShowDialogFn>("_ShowDialog")(p);
    });
    if (sNeu.isEmpty())
        return;
    ZeigeEigenenTab();
    LadeGridEigene();
    SelectBauteil(sNeu);
}

// Opens the component itself only if _BtCountRefCount gives 0. Any other result leads to the
// question about a copy; answering no leaves the component and the grid unchanged.
void TDlgBtAuswahlGesamt::MmiEigBtBearbeitenClick() {
    if (!FillZyrUebergabe())
        return;
    char* p = pZyrUebergabe->data();
    if (zyr::LiesText(p, zyr::kCode).isEmpty())
        return;
    bool bErfolg = false;
    // Also names the exports used only on the copy path, so that path cannot stop halfway for want
    // of one.
    ZyrAktion(QStringLiteral("Bearbeiten"), {"_BtKopieren", "_BtAusblenden", "_BtCountRefCount", "_ShowDialog"},
              [&](platform::Library& bib) {
                  ZyrLog(QStringLiteral("Start der Methode CountRefCount"));
                  const int n = bib.function<ZyrCountFn>("_BtCountRefCount")(p);
                  if (n == 0) {
                      ZyrLog(QStringLiteral("Start der Methode Show"));
                      bib.function<ZyrShowDialogFn>("_ShowDialog")(p);
                      bErfolg = true;
                      return;
                  }
                  if (platform::showMessage(
                          QStringLiteral("Das ausgewählte Bauteil wird bereits verwendet und kann\nnicht verändert "
                                         "werden.\nSoll jetzt eine Kopie angelegt werden, die Sie dann bearbeiten "
                                         "können?"),
                          QStringLiteral("Frage zum Bauteil"), platform::Buttons::YesNo,
                          platform::Icon::Question) != platform::Answer::Yes)
                      return;
                  // The copy first: the component in use is hidden only once its copy exists.
                  ZyrLog(QStringLiteral("Start der Methode Kopie"));
                  const QString sKopie = KopiereCode(bib.function<ZyrCodeFn>("_BtKopieren")(p));
                  // The length is tested here and not left to SetzeCode, since the record must
                  // keep the original code until _BtAusblenden has been called with it. A code
                  // that would not fit is refused while nothing has been hidden yet.
                  if (sKopie.isEmpty() || sKopie.size() >= zyr::kCode.iLaenge) {
                      FehlerBox(QStringLiteral("Fehler beim Kopieren."));
                      return;
                  }
                  ZyrLog(QStringLiteral("Start der Methode Ausblenden"));
                  bib.function<ZyrFlagFn>("_BtAusblenden")(p);
                  // From here the record stands for the copy: the editor opens it, and its code is
                  // the one selected in the grid afterwards.
                  SetzeCode(p, sKopie);
                  ZyrLog(QStringLiteral("Start der Methode Show"));
                  bib.function<ZyrShowDialogFn>("_ShowDialog")(p);
                  bErfolg = true;
              });
    if (!bErfolg)
        return;
    LadeGridEigene();
    SelectBauteil(zyr::LiesText(p, zyr::kCode));
}

// False only for a missing export. A library that could not be loaded gives true as well, so the
// callers then still refill the grid.
bool TDlgBtAuswahlGesamt::ShowZyrBauteil() {
    char* p = pZyrUebergabe->data();
    return ZyrAktion(QStringLiteral("Show"), {"_ShowDialog"}, [&](platform::Library& bib) {
               ZyrLog(QStringLiteral("Start der Methode Show"));
               bib.function<ZyrShowDialogFn>("_ShowDialog")(p);
           }) != TZyrLauf::ExportFehlt;
}

// Loads the library twice: once to copy, once in ShowZyrBauteil to edit the copy. In between,
// SetzeCode moves the record on to the copy's code; without it the editor would be given the
// original.
void TDlgBtAuswahlGesamt::MmiEigBtKopierenClick() {
    if (!FillZyrUebergabe())
        return;
    char* p = pZyrUebergabe->data();
    QString sKopie;
    ZyrAktion(QStringLiteral("Kopie"), {"_BtKopieren"}, [&](platform::Library& bib) {
        if (zyr::LiesText(p, zyr::kCode).isEmpty())
            return;
        ZyrLog(QStringLiteral("Start der Methode Kopieren"));
        sKopie = KopiereCode(bib.function<ZyrCodeFn>("_BtKopieren")(p));
    });
    // One test for several failures: sKopie is empty when no component was selected, the library
    // or its export was missing or the copy failed, and SetzeCode also refuses a code too long for
    // the field.
    if (!SetzeCode(p, sKopie)) {
        FehlerBox(QStringLiteral("Fehler beim Kopieren!"));
        return;
    }
    if (!ShowZyrBauteil())
        return;
    LadeGridEigene();
    SelectBauteil(sKopie);
}

// Only switches flags on, so FillZyrUebergabe has to run before each call to clear those of the
// last one.
void TDlgBtAuswahlGesamt::ZeigeZyrBauteil(std::initializer_list<int> flags) {
    for (int i : flags)
        zyr::SchreibeFlag(pZyrUebergabe->data(), i, true);
    if (!ShowZyrBauteil())
        return;
    LadeGridEigene();
    SelectBauteil(zyr::LiesText(pZyrUebergabe->data(), zyr::kCode));
}

void TDlgBtAuswahlGesamt::MmiEigBtAnzeigenClick() {
    if (FillZyrUebergabe())
        ZeigeZyrBauteil({zyr::kNurAnzeigen});
}

void TDlgBtAuswahlGesamt::MmiEigBtDruckenClick() {
    if (FillZyrUebergabe())
        ZeigeZyrBauteil({zyr::kNurAnzeigen, zyr::kDrucken});
}

// Takes the variant to print from the colour of the four digit labels; the first red one counts.
// With LblSan3 red, iZiffer becomes 3, slSanCodes must hold at least 3 entries, and entry 2 is
// sent.
void TDlgBtAuswahlGesamt::MmiEigBtSanDruckenClick() {
    if (!FillZyrUebergabe())
        return;
    char* p = pZyrUebergabe->data();
    int iZiffer = 0;
    const QList<QLabel*> ziffern{LblSan1, LblSan2, LblSan3, LblSan4};
    for (int i = 0; i < ziffern.size() && iZiffer == 0; ++i)
        if (platform::fontColor(ziffern.at(i)) == QColor(Qt::red))
            iZiffer = i + 1;
    if (iZiffer == 0 || !slSanCodes || slSanCodes->size() < iZiffer) {
        platform::showMessage(QStringLiteral("Bitte klicken Sie rechts in der Maske auf eine der Ziffern\nSanierung: "
                                             "1 2 3 4, so dass die Ziffer rot angezeigt wird.\nDiese "
                                             "Sanierungsvariante wird dann gedruckt."),
                              QStringLiteral("Hinweis für Sanierung drucken"), platform::Buttons::Ok,
                              platform::Icon::Information);
        return;
    }
    // Has to follow FillZyrUebergabe, which empties this field.
    zyr::SchreibeText(p, zyr::kSanCode, slSanCodes->at(iZiffer - 1));
    ZeigeZyrBauteil({zyr::kNurAnzeigen, zyr::kDrucken, zyr::kSanDrucken});
}

// A component with count 0 is deleted, one with a count above 0 is only hidden; a negative count
// does neither and ends in the error message.
void TDlgBtAuswahlGesamt::MmiEigBtLoeschenClick() {
    if (!FillZyrUebergabe())
        return;
    char* p = pZyrUebergabe->data();
    bool bErfolg = true;
    if (!zyr::LiesText(p, zyr::kCode).isEmpty()) {
        ZyrAktion(QStringLiteral("Löschen"), {"_BtLoeschen", "_BtAusblenden", "_BtCountRefCount"},
                  [&](platform::Library& bib) {
                      ZyrLog(QStringLiteral("Start der Methode CountRefCount"));
                      const int n = bib.function<ZyrCountFn>("_BtCountRefCount")(p);
                      bool bOk = false;
                      if (n == 0) {
                          ZyrLog(QStringLiteral("Start der Methode Delete"));
                          bOk = bib.function<ZyrFlagFn>("_BtLoeschen")(p) != 0;
                      } else if (n > 0) {
                          ZyrLog(QStringLiteral("Start der Methode Ausblenden"));
                          bOk = bib.function<ZyrFlagFn>("_BtAusblenden")(p) != 0;
                      }
                      bErfolg = bOk;
                      if (!bOk) {
                          FehlerBox(QStringLiteral("Fehler beim Löschen!"));
                          return;
                      }
                      platform::showMessage(n == 0 ? QStringLiteral("Bauteil wurde gelöscht.")
                                                   : QStringLiteral("Bauteil wurde ausgeblendet."),
                                            QStringLiteral("Hinweis"), platform::Buttons::Ok,
                                            platform::Icon::Information);
                  });
    }
    if (!bErfolg)
        return;
    LadeGridEigene();
    SelectBauteil(QString());
}
