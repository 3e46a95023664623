// The project tree: one node per shown project, renaming in place, the current project, and the
// project last opened in the editor (Qor_P.ini and the stamps of its row).

#include "app/TMainForm1.h"

#include "common/ProjektSatz.h"
#include "common/Projekttext.h"
#include "common/TBib.h"

#include "app/Historie.h"

#include "platform/sys/Clock.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "schema/Spalten.h"
#include "common/TQorEinstellungen.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <exception>

namespace {

const QString sWurzelText = QStringLiteral("Projekte");

// Image numbers of the tree's pictures, kept beside the icon so that they can be asked for.
constexpr int iRolleBild = Qt::UserRole + 1;
constexpr int iRolleBildGewaehlt = Qt::UserRole + 2;

QIcon BildNummer(int iBild) {
    QStyle* pStil = QApplication::style();
    switch (iBild) {
    case 0:
        return pStil->standardIcon(QStyle::SP_FileDialogContentsView);
    case 1:
        return pStil->standardIcon(QStyle::SP_FileIcon);
    case 2:
        return pStil->standardIcon(QStyle::SP_DirOpenIcon);
    default:
        return pStil->standardIcon(QStyle::SP_DirClosedIcon);
    }
}

// A node's picture, and another one while it is selected.
void SetzeBild(QTreeWidgetItem* pKnoten, int iBild, int iBildGewaehlt) {
    QIcon icon;
    for (const QSize& groesse : {QSize(16, 16), QSize(32, 32)}) {
        icon.addPixmap(BildNummer(iBild).pixmap(groesse), QIcon::Normal);
        icon.addPixmap(BildNummer(iBildGewaehlt).pixmap(groesse), QIcon::Selected);
    }
    pKnoten->setIcon(0, icon);
    pKnoten->setData(0, iRolleBild, iBild);
    pKnoten->setData(0, iRolleBildGewaehlt, iBildGewaehlt);
}

// Nodes compare by their text, letters without regard to case.
class TProjektKnoten : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& anderer) const override {
        const QString a = text(0);
        const QString b = anderer.text(0);
        const int c = QString::localeAwareCompare(a.toLower(), b.toLower());
        return c != 0 ? c < 0 : QString::localeAwareCompare(a, b) < 0;
    }
};

// Renaming in place: the window decides whether a node may be edited and stores the new text.
class TKnotenDelegate : public QStyledItemDelegate {
public:
    TKnotenDelegate(TMainForm1* pFenster, QTreeWidget* pBaum_, QPushButton* pStart_)
        : QStyledItemDelegate(pBaum_), pForm(pFenster), pBaum(pBaum_), pStart(pStart_) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QTreeWidgetItem* pKnoten = pBaum->itemFromIndex(index);
        if (!pKnoten || !pForm->Tree1Editing(pKnoten))
            return nullptr;
        QWidget* pEditor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* pEdit = qobject_cast<QLineEdit*>(pEditor))
            TBib::SetzeLaenge(pEdit, TMainForm1::iProjektnameMax);
        return pEditor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        auto* pEdit = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* pKnoten = pBaum->itemFromIndex(index);
        if (pEdit && pKnoten)
            pForm->Tree1Edited(pKnoten, pEdit->text());
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // Also after an edit given up with Escape, Enter opens the project again.
        pStart->setDefault(true);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    TMainForm1* pForm;
    QTreeWidget* pBaum;
    QPushButton* pStart;
};

// Mouse movement over the label and the tree, and Enter in the tree (the default button).
class TBaumEreignisse : public QObject {
public:
    TBaumEreignisse(TMainForm1* pFenster, QTreeWidget* pBaum_, QLabel* pLabel_, QPushButton* pStart_)
        : QObject(pFenster), pForm(pFenster), pBaum(pBaum_), pLabel(pLabel_), pStart(pStart_) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            if (watched == pLabel)
                pForm->Label32MouseMove();
            else
                pForm->Tree1MouseMove();
        } else if (event->type() == QEvent::KeyPress && watched == pBaum) {
            const int iTaste = static_cast<QKeyEvent*>(event)->key();
            // While a node is edited, its editor has the keys, not the tree.
            if ((iTaste == Qt::Key_Return || iTaste == Qt::Key_Enter) && pStart->isDefault()) {
                pForm->Tree1DblClick();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TMainForm1* pForm;
    QTreeWidget* pBaum;
    QLabel* pLabel;
    QPushButton* pStart;
};

} // namespace

void TMainForm1::VerbindeProjektbaum() {
    Tree1->setItemDelegate(new TKnotenDelegate(this, Tree1, BtnStart));
    Tree1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    Tree1->header()->setSortIndicator(0, Qt::AscendingOrder);
    QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0);
    pWurzel->setFlags(pWurzel->flags() | Qt::ItemIsEditable);
    SetzeBild(pWurzel, 2, 2);
    BtnStart->setDefault(true);

    auto* pEreignisse = new TBaumEreignisse(this, Tree1, Label32, BtnStart);
    Label32->setMouseTracking(true);
    Label32->installEventFilter(pEreignisse);
    Tree1->viewport()->setMouseTracking(true);
    Tree1->viewport()->installEventFilter(pEreignisse);
    Tree1->installEventFilter(pEreignisse);

    connect(Tree1, &QTreeWidget::itemCollapsed, this, &TMainForm1::Tree1Collapsed);
    connect(Tree1, &QTreeWidget::itemExpanded, this, &TMainForm1::Tree1Expanded);
    // The editor opens once the double click is handled: the view then has dropped the rename its
    // first click started, which would otherwise come up while the editor runs.
    connect(Tree1, &QTreeWidget::itemDoubleClicked, this, [this] { Tree1DblClick(); }, Qt::QueuedConnection);
    connect(BtnStart, &QPushButton::clicked, this, &TMainForm1::Tree1DblClick);
}

void TMainForm1::ProjektListeLaden() {
    int iAnzahl = 0;
    const bool bGelesen = platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff !")}, [&] {
        namespace D = Spalten::QOR_Daten;
        platform::db::Query q(
            sAliasTemp, platform::db::sqlText("SELECT", D::ID, ",", D::Projektname, "FROM", D::Tabelle,
                                              "WHERE", D::Ausblenden, "= :Leer OR", D::Ausblenden,
                                              "IS NULL ORDER BY", D::Projektname, platform::db::IgnoringCase, ",", D::ID));
        q.bind(QStringLiteral(":Leer"), QString());
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            ProjektKnotenEinfuegen(q.fieldText(D::ID), q.fieldText(D::Projektname));
            ++iAnzahl;
        }
    });
    if (!bGelesen)
        return;
    PnlStatus->setText(QLatin1Char(' ') + QString::number(iAnzahl) + QStringLiteral(" Projekte geladen."));
}

QTreeWidgetItem* TMainForm1::ProjektKnotenEinfuegen(QString sID, QString sName) {
    QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0);
    auto* pKnoten = new TProjektKnoten(QStringList{sName});
    pKnoten->setFlags(pKnoten->flags() | Qt::ItemIsEditable);
    pKnoten->setData(0, Qt::UserRole, sID);
    SetzeBild(pKnoten, 1, 0);
    pWurzel->addChild(pKnoten);
    return pKnoten;
}

QString TMainForm1::KnotenID(const QTreeWidgetItem* pKnoten) {
    if (!pKnoten || pKnoten->text(0) == sWurzelText)
        return {};
    return pKnoten->data(0, Qt::UserRole).toString();
}

void TMainForm1::Tree1Click() {
    ZeigeExportStatus(false);
    try {
        QTreeWidgetItem* pKnoten = Tree1->currentItem();
        if (!pKnoten)
            throw std::runtime_error("kein Knoten");
        if (pKnoten->text(0) == sWurzelText)
            return;
        pIoDataMev->SetzeProjektID(KnotenID(pKnoten));
        ProjektDatenLaden();
        ZeigeDokumente(KnotenID(pKnoten));
        PnlStatus->setText(sHinweisProjektOeffnen);
    } catch (const std::exception&) {
        platform::showMessage(QStringLiteral("Keine ID"), QStringLiteral("Fehler"));
    }
}

bool TMainForm1::Tree1Editing(QTreeWidgetItem* pKnoten) {
    if (!pKnoten || pKnoten->text(0) == sWurzelText)
        return false;
    // Enter ends the editing instead of opening the project.
    BtnStart->setDefault(false);
    return true;
}

void TMainForm1::Tree1Edited(QTreeWidgetItem* pKnoten, const QString& sText) {
    BtnStart->setDefault(true);
    const QString sID = KnotenID(pKnoten);
    // A name left as it was is stored already, also one longer than a new name may be.
    if (pKnoten && sText == pKnoten->text(0))
        return;
    const QString sName = EinzeiligerText(sText).left(iProjektnameMax);
    // The tree shows what is stored: an unchanged name writes nothing, a refused or unsaved one
    // leaves the node as it was.
    if (sID.isEmpty() || sName == pKnoten->text(0) || !PruefeProjektname(sName) ||
        !ProjektNameSpeichern(sName, sID))
        return;
    // The node may not be the shown project (keys like End select without showing): the name
    // field then keeps the shown project's name, which its next save writes.
    if (sID == sAngezeigteID) {
        const bool bVorher = bDatenLaden;
        bDatenLaden = true;
        EdPName->setText(sName);
        bDatenLaden = bVorher;
    }
    pKnoten->setText(0, sName);
    SortiereKnoten(pKnoten->parent());
}

void TMainForm1::SortiereKnoten(QTreeWidgetItem* pEltern) {
    if (!pEltern)
        return;
    QTreeWidgetItem* pAktuell = Tree1->currentItem();
    pEltern->sortChildren(0, Qt::AscendingOrder);
    if (pAktuell && Tree1->currentItem() != pAktuell)
        Tree1->setCurrentItem(pAktuell);
}

void TMainForm1::Tree1Collapsed(QTreeWidgetItem* pKnoten) {
    if (pKnoten && pKnoten->text(0) == sWurzelText)
        SetzeBild(pKnoten, 4, 4);
}

void TMainForm1::Tree1Expanded(QTreeWidgetItem* pKnoten) {
    if (pKnoten && pKnoten->text(0) == sWurzelText)
        SetzeBild(pKnoten, 2, 2);
}

void TMainForm1::Label32MouseMove() {
    platform::setColor(Label32, QColor(Qt::cyan));
}

void TMainForm1::Tree1MouseMove() {
    platform::setColor(Label32, QColor(Qt::white));
}

void TMainForm1::MerkeLetztesProjekt() {
    TQorEinstellungen ini;
    // A file that exists but cannot be read is left alone: the other keys would be lost.
    if (!ini.Laden() && QFileInfo::exists(ini.Pfad()))
        return;
    const auto setze = [&ini](const QString& sName, const QString& sWert) {
        if (sWert.isEmpty())
            ini.EntferneWert(sName);
        else
            ini.SetzeWert(sName, sWert);
    };
    setze(QStringLiteral("TimeStamp"), TBib::DateTimeToStr(platform::now()));
    setze(QStringLiteral("ProjektID"), pIoDataMev->LeseProjektID());
    setze(QStringLiteral("ProjektName"), pIoDataMev->LeseProjektName());
    ini.Speichern();
}

QString TMainForm1::LeseLetztesProjekt() const {
    TQorEinstellungen ini;
    if (!ini.Laden())
        return {};
    return ini.Wert(QStringLiteral("ProjektID"));
}

void TMainForm1::SetzeZuletztBearbeitet(const QString& sID) {
    // Without exactly one row there is nothing to stamp (never a new row without an ID).
    if (sID.isEmpty())
        return;
    RueckkehrSchritt(QStringLiteral("Fehler beim Speichern in DB !"), QStringLiteral("DB-Fehler"), [&] {
        namespace D = Spalten::QOR_Daten;
        TQOR_DatenZeile p;
        p.sID = sID;
        p.sTmStmp = TBib::NeueID();
        p.sZulBearb = ZulBearbText(platform::now());
        SchreibeProjektSatz(sAliasTemp, p, {D::TmStmp, D::ZulBearb});
    });
}

int TMainForm1::AnzahlProjekte() const {
    int iAnzahl = 0;
    for (int i = 0; i < Tree1->topLevelItemCount(); ++i)
        iAnzahl += 1 + Tree1->topLevelItem(i)->childCount();
    return std::max(0, iAnzahl - 1);
}
