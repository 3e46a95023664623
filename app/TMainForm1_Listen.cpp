// Hiding projects from the tree, the list of recently opened projects, the project search and the
// documents tab of the selected project.

#include "app/TMainForm1.h"

#include "app/FormEreignisse.h"
#include "common/ProjektDokumente.h"
#include "app/TFrmAusblenden.h"
#include "app/TFrmSuche.h"
#include "app/TFrmZulGeoeffnet.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The dialog's position centred over the window (halves cut toward zero).
QPoint Mittig(const QWidget& fenster, const QWidget& dialog) {
    return {fenster.x() + (fenster.width() - dialog.width()) / 2,
            fenster.y() + (fenster.height() - dialog.height()) / 2};
}

} // namespace

void TMainForm1::VerbindeListen() {
    connect(Ausblenden, &QAction::triggered, this, &TMainForm1::AusblendenClick);
    connect(BtnSuche, &QToolButton::clicked, this, &TMainForm1::BtnSucheClick);
    BeiKlick(Label32, [this] { Label32Click(); });
    connect(PGProjekt, &QTabWidget::currentChanged, this, [this] {
        if (PGProjekt->currentWidget() == TSDok)
            TSDokEnter();
    });
    connect(GrdDok, &platform::Grid::cellDoubleClicked, this, &TMainForm1::GrdDokDblClick);
}

void TMainForm1::AusblendenClick() {
    // What is typed belongs to the shown project, which the rebuilt tree may replace.
    SpeichereOffeneEingabe();
    {
        TFrmAusblenden dlg(this);
        dlg.move(Mittig(*this, dlg));
        dlg.InitListen(pBib.get(), sAliasTemp);
        platform::execModal(dlg);
    }
    // However the dialog was left: the tree anew, its first project shown.
    QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0);
    qDeleteAll(pWurzel->takeChildren());
    ProjektListeLaden();
    if (pWurzel->childCount() > 0) {
        Tree1->setCurrentItem(pWurzel->child(0));
        Tree1Click();
    } else {
        Tree1->setCurrentItem(nullptr);
        ZeigeDokumente(QString());
    }
    LabAnz->setText(QString::number(AnzahlProjekte()));
}

void TMainForm1::Label32Click() {
    SpeichereOffeneEingabe();
    TFrmZulGeoeffnet dlg(this);
    const QPoint pos = Mittig(*this, dlg);
    dlg.InitListe(pBib.get(), sAliasTemp, pos.y(), pos.x());
    platform::execModal(dlg);
    if (dlg.iAuswahl == 1)
        OeffneProjektAusListe(dlg.sAuswahlID, dlg.sAuswahlName);
}

void TMainForm1::BtnSucheClick() {
    SpeichereOffeneEingabe();
    TFrmSuche dlg(this);
    const QPoint pos = Mittig(*this, dlg);
    dlg.SucheVorbereiten(pBib.get(), sAliasTemp, pos.x(), pos.y(), sAktiveDB, sInaktiveDB, sAliasInakt);
    platform::execModal(dlg);
    if (dlg.iAuswahl == 1)
        OeffneProjektAusListe(dlg.sProjektID, dlg.sProjektName);
}

int TMainForm1::LadeDokumente(const QString& sID) {
    GrdDok->setRows(1);
    const QList<TDokumentEintrag> dokumente = ListeDokumente(sID);
    GrdDok->setRows(int(dokumente.size()) + 1);
    for (int i = 0; i < dokumente.size(); ++i)
        GrdDok->setCell(0, i + 1, dokumente.at(i).sDatei);
    return int(dokumente.size());
}

void TMainForm1::ZeigeDokumente(const QString& sID) {
    iAnzahlDokumente = LadeDokumente(sID);
    PGProjekt->setTabText(PGProjekt->indexOf(TSDok), QStringLiteral("Dokumente (") +
                                                         QString::number(iAnzahlDokumente) +
                                                         QLatin1Char(')'));
}

void TMainForm1::TSDokEnter() {
    QTreeWidgetItem* pKnoten = Tree1->currentItem();
    // The root shows what was shown; without any project node the list is empty.
    if (pKnoten && pKnoten->text(0) == QLatin1String("Projekte"))
        return;
    ZeigeDokumente(KnotenID(pKnoten));
}

void TMainForm1::GrdDokDblClick() {
    const int iZeile = GrdDok->currentGridRow();
    if (iZeile < 1 || GrdDok->cell(0, iZeile).isEmpty())
        return;
    TBib::DateiOeffnen(QDir(PDFArchivOrdner()).filePath(GrdDok->cell(0, iZeile)));
}
