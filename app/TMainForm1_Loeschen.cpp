// Deleting a project: its rows in the eight project tables, all or none.

#include "app/TMainForm1.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "common/ProjektTabellen.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <QLabel>
#include <QTreeWidget>

void TMainForm1::LoescheProjektZeilen(const QString& sTabelle, const QString& sID,
                                      const QString& sSchluessel) {
    using namespace platform::db;
    Query q(sAliasTemp, sqlText("DELETE FROM", SqlName{plainTableName(sTabelle)}, "WHERE",
                                SqlName{sSchluessel}, "= :qor_id"));
    q.bind(QStringLiteral(":qor_id"), sID);
    q.execSql();
}

bool TMainForm1::LoescheProjekt(const QString& sID) {
    // One transaction: a failing table leaves the project whole (and its node in the tree).
    return platform::db::runInTransaction(sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff !")}, [&] {
        for (const TProjektTabelle& t : ProjektTabellenLoeschen)
            LoescheProjektZeilen(t.sTabelle, sID, t.sSchluessel);
    });
}

void TMainForm1::BtnDeleteClick() {
    QTreeWidgetItem* pKnoten = Tree1->currentItem();
    if (!pKnoten || pKnoten->text(0) == QLatin1String("Projekte") || !pKnoten->parent())
        return;
    const QString sID = KnotenID(pKnoten);
    if (sID.isEmpty())
        return;
    // A copied or imported project has the same name as the project it came from: the question
    // names the project by its ID as well.
    if (platform::showMessage(QStringLiteral("Wollen Sie diesen Eintrag löschen ?\n\nProjekt: ") +
                                  pKnoten->text(0) + QStringLiteral("\nProjekt-ID: ") + sID,
                              QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                              platform::Icon::Question) != platform::Answer::Yes)
        return;

    if (!LoescheProjekt(sID))
        return;

    delete pKnoten;
    Tree1->expandAll();
    Tree1Click();
    LabAnz->setText(QString::number(AnzahlProjekte()));
}
