/*
 * Joins name and address parts through VerbindeTeile, which alone trims and drops blanks; the
 * others choose parts and separator.
 */
#include "common/Adresszeile.h"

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

QString AdressZeile(const QString& sStrasse, const QString& sPlz, const QString& sOrt) {
    // Postcode and place are joined first, so if both are blank they drop out as one part.
    return VerbindeTeile({sStrasse, PlzOrt(sPlz, sOrt)}, QStringLiteral(", "));
}
