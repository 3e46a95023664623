#include "editor/frame/Bilder.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

QPixmap LadeBildNachName(const QString& sAlias, const QString& sName) {
    QPixmap bild;
    try {
        platform::db::Query q(sAlias, QStringLiteral("SELECT Bild FROM QOR_Bilder WHERE Name = :Name"));
        q.bind(QStringLiteral(":Name"), sName);
        q.open();
        if (!q.isEmpty())
            bild.loadFromData(q.fieldValue(QStringLiteral("Bild")).toByteArray());
    } catch (const platform::db::DbError&) {
        // A window without its picture still shows its text.
    }
    return bild;
}
