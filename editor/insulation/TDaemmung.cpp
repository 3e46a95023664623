/*
 * Builds the insulation page and decides whether the project counts as actual state or as
 * renovated. The constructor creates the widgets and connects the buttons and the page's show
 * event to their handlers. After that the editor's hooks take over: Erstellen fixes the alias of
 * the insulation tables, NachLaden derives the variant from the stored measures and puts it into
 * the model, and TimerSchritt shows the model's variant in the label. The label therefore never
 * reads the tables itself and is only as current as the model.
 */
#include "editor/insulation/TDaemmung.h"
#include "schema/Spalten.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/insulation/TFrameDmMn.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Widgets.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace DM = Spalten::QOR_Daemmen;

TDaemmung::TDaemmung(TEditorKontext& k) : TTeilsystem(k) {
    // Must come first: the connection below uses MemoDaemmInfo as its context object, which is
    // null until the page is built.
    AufbauSeiten();
    // The project passes of the rooms log their progress here.
    QObject::connect(&frm.Modell(), &TEditorModell::ProtokollZeile, MemoDaemmInfo,
                     [this](const QString& s) { Protokolliere(s); });
}

TDaemmung::~TDaemmung() = default;

// Creates the controls from left to right and connects them last, when every pointer the handlers
// use is set. The lambdas capture this, so the object has to live as long as the buttons can emit.
void TDaemmung::AufbauSeiten() {
    QWidget* seite = frm.TabDaemmen;
    auto* zeile = new QHBoxLayout;
    Label255 = Element<QLabel>(seite, "Label255", QStringLiteral("Variante:"));
    LabVariante = Element<QLabel>(seite, "LabVariante", QStringLiteral("Ist-Zustand"));
    zeile->addWidget(Label255);
    zeile->addWidget(LabVariante);
    zeile->addStretch(1);
    SeitenLayout(seite)->addLayout(zeile);

    auto* inhalt = new QHBoxLayout;
    // The frame is taller than a small window: it scrolls, the page's own controls stay in view.
    auto* rollen = new QScrollArea(seite);
    rollen->setObjectName(QStringLiteral("ScrollDmMn"));
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    FrameDmMn1 = new TFrameDmMn(rollen);
    // The scroll area takes ownership of the frame, so FrameDmMn1 is a plain pointer that must not
    // be deleted here.
    rollen->setWidget(FrameDmMn1);
    // Stretch 1 gives the frame the spare width, while the controls on the right are capped at 250
    // pixels below.
    inhalt->addWidget(rollen, 1);

    auto* rechts = new QVBoxLayout;
    GroupBox13 = Element<QGroupBox>(seite, "GroupBox13", QStringLiteral("Information"));
    auto* info = new QVBoxLayout(GroupBox13);
    MemoDaemmInfo = Element<QPlainTextEdit>(GroupBox13, "MemoDaemmInfo");
    // Blocks typing only; appendPlainText from the code still works.
    MemoDaemmInfo->setReadOnly(true);
    MemoDaemmInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setFontColor(MemoDaemmInfo, QColor(128, 128, 128));
    info->addWidget(MemoDaemmInfo);
    rechts->addWidget(GroupBox13, 1);

    auto* panel34 = Element<QFrame>(seite, "Panel34");
    panel34->setFrameShape(QFrame::StyledPanel);
    auto* last = new QHBoxLayout(panel34);
    auto* l256 = Element<QLabel>(panel34, "Label256", QStringLiteral("Gebäudeheizlast:"));
    // Placeholder until ZeigeGebaeudeheizlast writes the computed load.
    LabGHzLGesamt = Element<QLabel>(panel34, "LabGHzLGesamt", QStringLiteral("XXX"));
    auto* l258 = Element<QLabel>(panel34, "Label258", QStringLiteral("kW"));
    last->addStretch(1);
    for (QLabel* l : {l256, LabGHzLGesamt, l258}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        last->addWidget(l);
    }
    last->addStretch(1);
    rechts->addWidget(panel34);

    BtnDaemmen = Element<QPushButton>(seite, "BtnDaemmen", QStringLiteral("Dämmung anwenden"));
    BtnEntfernen = Element<QPushButton>(seite, "BtnEntfernen", QStringLiteral("Dämmung entfernen"));
    BtnRaumTemp = Element<QPushButton>(seite, "BtnRaumTemp", QStringLiteral("Raumtemperatur bearbeiten"));
    BtnMassnR = Element<QPushButton>(seite, "BtnMassnR", QStringLiteral("Maßnahmen-Report"));
    BtnMassnR->setToolTip(QStringLiteral("Drucken"));
    for (QPushButton* b : {BtnDaemmen, BtnEntfernen, BtnRaumTemp, BtnMassnR})
        rechts->addWidget(b);
    GroupBox13->setMaximumWidth(250);
    for (QPushButton* b : {BtnDaemmen, BtnEntfernen, BtnRaumTemp, BtnMassnR})
        b->setMaximumWidth(250);
    panel34->setMaximumWidth(250);
    inhalt->addLayout(rechts);
    SeitenLayout(seite)->addLayout(inhalt, 1);

    QObject::connect(BtnDaemmen, &QPushButton::clicked, BtnDaemmen, [this] { BtnDaemmenClick(); });
    QObject::connect(BtnEntfernen, &QPushButton::clicked, BtnEntfernen, [this] { BtnEntfernenClick(); });
    QObject::connect(BtnRaumTemp, &QPushButton::clicked, BtnRaumTemp, [this] { BtnRaumTempClick(); });
    QObject::connect(BtnMassnR, &QPushButton::clicked, BtnMassnR, [this] { BtnMassnRClick(); });
    // Loading is tied to showing the page, so the constructor needs no project data.
    platform::onShow(seite, [this] { TabDaemmenShow(); });
}

void TDaemmung::Protokolliere(const QString& sZeile) {
    MemoDaemmInfo->appendPlainText(sZeile);
}

// Picks the source of the insulation tables: the program's own folder if it exists, otherwise an
// alias that may be undeclared. InitWdmKopf therefore asks aliasExists before it reads the costs.
void TDaemmung::SetzeAliasWdm() {
    const QString sOrdner = platform::programPath(QStringLiteral("database_wdm"));
    if (QFileInfo(sOrdner).isDir()) {
        sAliasWdm = QStringLiteral("wdm");
        // Drops an earlier declaration first, so a repeated call starts afresh with the present
        // folder.
        platform::db::removeAlias(sAliasWdm);
        platform::db::declareAlias(sAliasWdm, sOrdner);
    } else {
        // The sibling installation's main alias, which is not created here.
        sAliasWdm = QStringLiteral("nuvtal_main");
    }
}

// The project shows its actual state while no stored measure has a thickness or a renovated
// U-value. The values are decimal-comma texts, so they are compared here, not in SQL.
bool TDaemmung::PruefeIstzustand() {
    // True is the starting value, so a project without stored measures counts as actual state. A
    // database error is shown but not returned, and the result is then just what was found up to
    // that point; NeuBerechnen compares dbErrorsShown before and after the call to notice this.
    bool bIst = true;
    platform::db::runShowingErrors({QStringLiteral("Fehler bei Funktion PruefeIstzustand !")}, [&] {
        platform::db::Query q(frm.sAliasTemp,
                              platform::db::sqlText("SELECT", DM::Daemmstaerke, ",", DM::USan, "FROM",
                                                    DM::Tabelle, "WHERE", DM::PNr, "= :PNr"));
        q.bind(QStringLiteral(":PNr"), frm.Modell().ProjektID());
        q.open();
        // One row with either value above 0 is enough: thickness "0" with U "0,95", as for new
        // windows, already makes it a renovation. Later rows cannot turn the result back.
        for (; !q.eof(); q.next())
            if (TBib::Text2Zahl(q.fieldText(DM::USan)) > 0 ||
                TBib::Text2Zahl(q.fieldText(DM::Daemmstaerke)) > 0)
                bIst = false;
    });
    return bIst;
}

void TDaemmung::Erstellen() {
    SetzeAliasWdm();
}

// The start check: does the project show its actual state or an insulation variant?
void TDaemmung::NachLaden() {
    // Has to precede the timer step that sets the label, since that step asks only the model.
    frm.Modell().SetzeIstzustand(PruefeIstzustand());
}

// Step 9: the variant label.
void TDaemmung::TimerSchritt(int iSchritt, TTimerTick&) {
    // Other steps pass through without effect. Green marks the actual state and yellow the
    // renovation.
    if (iSchritt != 9)
        return;
    if (frm.Modell().Istzustand()) {
        LabVariante->setText(QStringLiteral("Ist-Zustand"));
        platform::setColor(LabVariante, QColor(0, 255, 0));
    } else {
        LabVariante->setText(QStringLiteral("Sanierung"));
        platform::setColor(LabVariante, QColor(255, 255, 0));
    }
}
