#include "editor/documents/Adresszeilen.h"

QString VerbindeTeile(const QStringList& teile, const QString& sTrenner) {
    QStringList l;
    for (const QString& t : teile)
        if (const QString s = t.trimmed(); !s.isEmpty())
            l << s;
    return l.join(sTrenner);
}

QString NameVorname(const QString& sName, const QString& sVorname) {
    return VerbindeTeile({sName, sVorname}, QStringLiteral(", "));
}

QString PlzOrt(const QString& sPLZ, const QString& sOrt) {
    return VerbindeTeile({sPLZ, sOrt}, QStringLiteral(" "));
}

QString AntragstellerName(const TQOR_DatenZeile& p) {
    return NameVorname(p.sNameEig, p.sVornameEig);
}

QString AntragstellerAnschrift(const TQOR_DatenZeile& p) {
    return VerbindeTeile({PlzOrt(p.sPLZEig, p.sOrtEig), p.sStrasseEig}, QStringLiteral(",  "));
}
